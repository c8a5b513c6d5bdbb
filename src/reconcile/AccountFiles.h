#pragma once
// The check file of an account, opened for the reconcile without making it.

#include "store/DataFiles.h"

namespace tw {

// Makes the account the active one and opens its files. Raises
// ReconcileError when the account has no check file or group file, or the
// check file is none.
void OpenAccount(DataFiles& files, int account);

// Whether the account has a check file on the data drive.
bool HasCheckFile(DataFiles& files, int account);

}  // namespace tw

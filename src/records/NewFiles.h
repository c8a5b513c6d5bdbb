#pragma once
// Erasing the data set on the data drive and starting a new one: each file
// of the new set holds only its header. Every operation works on the data
// drive of `files` and raises the error code of a failing disk operation.

#include "records/DataFiles.h"

namespace tw {

// Every data file; the files open in the slots are closed first, since
// nothing may stay open on a file about to be deleted.
void DeleteDataFiles(DataFiles& files);
// Every settings file (account.tw among them, and config.tw and CHAIN.tw
// when the data drive is the current drive).
void DeleteSettingsFiles(DataFiles& files);

// Account k's group file without names and check file without entries.
void StartAccountFiles(DataFiles& files, int k);
// INVCAT.DAT without names and INVEST.DAT without entries.
void StartInvestFiles(DataFiles& files);
// unpaid.dat without bills.
void StartUnpaidFile(DataFiles& files);

}  // namespace tw

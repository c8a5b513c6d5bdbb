#include "reconcile/AccountFiles.h"

#include "reconcile/StatementsFile.h"

namespace tw {

bool HasCheckFile(DataFiles& files, int account) {
  return files.disk().Exists(files.data_drive + CheckFileName(account));
}

void OpenAccount(DataFiles& files, int account) {
  // Opening would make the files of an account that has none.
  if (!HasCheckFile(files, account) ||
      !files.disk().Exists(files.data_drive + GroupFileName(account)))
    throw ReconcileError("account " + std::to_string(account) + " has no " +
                         CheckFileName(account) + " or " + GroupFileName(account) +
                         ": start new data files first");
  files.SetAccountFiles(account);
  files.OpenAccountFiles();
  if (files.header.next_record < kFirstEntryRecord)
    throw ReconcileError(files.wanted_check_file + " is no check file");
}

}  // namespace tw

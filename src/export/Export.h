#pragma once
// The export of a data directory: the journal that hledger and ledger read
// with the program's balances, the unpaid bills and the budgets beside it as
// hledger periodic rules, and every data file as CSV in the format of
// `tallywix dump`. The export reads the data files and never writes one.
//
// The command `tallywix export` and the companion's export screen both call
// ExportDataSet and show ReportLines of what it returns.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "export/LeftOut.h"
#include "store/SaveLock.h"
#include "store/SystemCalls.h"

namespace tw {

struct ExportOptions {
  std::filesystem::path journal;  // "": DefaultJournalPath; the bills file goes beside it
  std::filesystem::path csv_dir;  // "": DefaultCsvDir; made when missing
  bool journal_wanted = true;     // the journal and the bills file
  bool csv_wanted = true;
  // The system calls that read the data files and write the output (the
  // real ones when null).
  std::shared_ptr<SystemCalls> calls;
  // How long a save in progress is waited for (empty: kLockWaitSeconds).
  LockWait lock_wait;
};

struct ExportResult {
  // The journal, the bills file, the budgets file, then the CSV files.
  std::vector<std::filesystem::path> written;
  std::vector<LeftOutEntry> left_out;  // entries that are in no file written
  std::vector<std::string> notes;      // about the data files: missing, cut short
};

// The data set is read as it stands between two saves (SaveLock.h). Raises
// DeviceError when the directory holds no data file, a data file cannot be
// read, a save does not end in time or a kill left one unfinished, an output
// is named like a data file (*.dat, *.tw) or cannot be written. Each file is
// replaced whole or not at all; the ones written before a failure stay.
ExportResult ExportDataSet(const std::filesystem::path& data_dir,
                           const ExportOptions& options = {});

std::filesystem::path DefaultJournalPath(const std::filesystem::path& data_dir);
// "books.journal" gives "books.bills.journal".
std::filesystem::path BillsPathFor(const std::filesystem::path& journal);
// "books.journal" gives "books.budget.journal", written when the data set
// has budgets.
std::filesystem::path BudgetPathFor(const std::filesystem::path& journal);
std::filesystem::path DefaultCsvDir(const std::filesystem::path& data_dir);

// What an export did, a line each: the files written, the entries left out
// and the notes.
std::vector<std::string> ReportLines(const ExportResult& result);

}  // namespace tw

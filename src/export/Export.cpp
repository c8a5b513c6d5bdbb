#include "export/Export.h"

#include "export/BudgetJournal.h"
#include "export/CsvFiles.h"
#include "export/JournalFiles.h"
#include "export/OutputFile.h"
#include "records/DataSet.h"
#include "store/Disk.h"
#include "store/FileNames.h"
#include "store/SaveLock.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

// An output never takes the name of a data or settings file, wherever it goes.
void RefuseDataFileName(const std::filesystem::path& path) {
  std::string name = path.filename().string();
  if (MatchesPattern(kDataFilesPattern, name) || MatchesPattern(kSettingsFilesPattern, name))
    RaiseError(err::kBadFileName, "will not write " + path.string() + ": a data file's name");
}

// A budget file that cannot be read is a note, and no budgets file is written.
void WriteBudgets(const StoredData& data, const LedgerAccounts& accounts, const JournalNames& names,
                  const std::filesystem::path& path, SystemCalls& calls, ExportResult& result) {
  RefuseDataFileName(path);
  BudgetBook book;
  try {
    book = DecodeBudgetFile(data.budgets.bytes);
  } catch (const BudgetError& e) {
    result.notes.push_back(std::string(e.what()) + "; no budgets journal written");
    return;
  }
  WriteReplacing(calls, path,
                 BudgetFileText(BudgetRules(book, accounts), names.data_dir, names.journal,
                                path.filename().string()));
  result.written.push_back(path);
}

void WriteJournal(const StoredData& data, const std::filesystem::path& data_dir,
                  const std::filesystem::path& journal, SystemCalls& calls, ExportResult& result) {
  std::filesystem::path bills = BillsPathFor(journal);
  RefuseDataFileName(journal);
  RefuseDataFileName(bills);
  LedgerAccounts accounts(data);
  JournalEntries entries = MakeJournalEntries(data, accounts);
  JournalNames names{data_dir.string(), journal.filename().string(), bills.filename().string()};
  WriteReplacing(calls, journal, JournalFileText(entries, data.notes, names));
  result.written.push_back(journal);
  WriteReplacing(calls, bills, BillsFileText(entries, names));
  result.written.push_back(bills);
  result.left_out = std::move(entries.left_out);
  if (data.budgets.present)
    WriteBudgets(data, accounts, names, BudgetPathFor(journal), calls, result);
}

}  // namespace

std::filesystem::path DefaultJournalPath(const std::filesystem::path& data_dir) {
  return data_dir / "tallywix.journal";
}

namespace {

// "books.journal" with `part` before its extension.
std::filesystem::path Beside(const std::filesystem::path& journal, const std::string& part) {
  std::filesystem::path beside = journal;
  return beside.replace_filename(journal.stem().string() + part + journal.extension().string());
}

}  // namespace

std::filesystem::path BillsPathFor(const std::filesystem::path& journal) {
  return Beside(journal, ".bills");
}

std::filesystem::path BudgetPathFor(const std::filesystem::path& journal) {
  return Beside(journal, ".budget");
}

std::filesystem::path DefaultCsvDir(const std::filesystem::path& data_dir) {
  return data_dir / "csv";
}

namespace {

ExportResult ExportReadData(const std::filesystem::path& data_dir, const ExportOptions& options,
                            const std::shared_ptr<SystemCalls>& calls) {
  Disk disk(Drives{data_dir, {}}, calls);
  StoredData data = ReadStoredData(disk);
  if (!data.AnyPresent())
    RaiseError(err::kFileNotFound, "no Tallywix data files in " + data_dir.string());

  ExportResult result;
  result.notes = data.notes;
  if (options.journal_wanted) {
    std::filesystem::path journal =
        options.journal.empty() ? DefaultJournalPath(data_dir) : options.journal;
    WriteJournal(data, data_dir, journal, *calls, result);
  }
  if (options.csv_wanted) {
    std::filesystem::path csv_dir =
        options.csv_dir.empty() ? DefaultCsvDir(data_dir) : options.csv_dir;
    for (auto& path : WriteCsvFiles(disk, data, csv_dir, calls))
      result.written.push_back(std::move(path));
  }
  return result;
}

}  // namespace

ExportResult ExportDataSet(const std::filesystem::path& data_dir, const ExportOptions& options) {
  std::shared_ptr<SystemCalls> calls = options.calls ? options.calls : MakeRealSystemCalls();
  std::error_code ec;
  if (!std::filesystem::is_directory(data_dir, ec))
    RaiseError(err::kFileNotFound, "no such directory: " + data_dir.string());
  // The journal and the CSV files come from one state of the data set, as
  // it stands between two saves.
  ExportResult result;
  ReadBetweenSaves(*calls, data_dir, options.lock_wait,
                   [&] { result = ExportReadData(data_dir, options, calls); });
  return result;
}

std::vector<std::string> ReportLines(const ExportResult& result) {
  std::vector<std::string> lines;
  for (const auto& path : result.written) lines.push_back("wrote " + path.string());
  for (const LeftOutEntry& entry : result.left_out)
    lines.push_back("left out " + DescribeLeftOut(entry));
  for (const std::string& note : result.notes) lines.push_back("note: " + note);
  return lines;
}

}  // namespace tw

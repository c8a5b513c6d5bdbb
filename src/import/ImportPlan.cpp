#include "import/ImportPlan.h"

#include <algorithm>
#include <string>

#include "import/Duplicates.h"
#include "import/Mapping.h"
#include "records/EntryTypes.h"
#include "store/Save.h"
#include "text/DateKey.h"

namespace tw {
namespace {

constexpr int kLargestRecord = 32767;  // NextRecord is a 16-bit integer

std::vector<EntryRecord> ReadEntries(DataFiles& files) {
  std::vector<EntryRecord> entries;
  for (int record = kFirstEntryRecord; record < files.header.next_record; ++record) {
    files.ReadEntry(record);
    entries.push_back(files.current_entry);
  }
  return entries;
}

void CheckGroups(const std::vector<EntryRecord>& entries, int account, int groups) {
  for (const EntryRecord& entry : entries) {
    if (entry.group_number <= groups) continue;
    throw ImportError("purchase group " + std::to_string(entry.group_number) + ": account " +
                      std::to_string(account) + " has " + std::to_string(groups) +
                      (groups == 1 ? " group" : " groups"));
  }
}

// The balance as ApplyToBalance leaves it after each entry.
double BalanceAfter(double balance, const std::vector<EntryRecord>& entries) {
  for (const EntryRecord& entry : entries) balance += BalanceChange(entry);
  return balance;
}

}  // namespace

ImportPlan PlanImport(DataFiles& files, Statement statement, int default_group) {
  ImportPlan plan;
  plan.account = files.ActiveAccountNumber();
  std::string check_file = files.wanted_check_file;
  // Opening would make the files of an account that has none.
  Disk& disk = files.disk();
  if (!disk.Exists(files.data_drive + check_file) ||
      !disk.Exists(files.data_drive + files.wanted_group_file))
    throw ImportError("account " + std::to_string(plan.account) + " has no " + check_file + " or " +
                      files.wanted_group_file + ": start new data files first");
  files.OpenAccountFiles();
  if (files.header.next_record < kFirstEntryRecord)
    throw ImportError(check_file + " is no check file: start new data files first");
  plan.next_record = files.header.next_record;
  plan.balance_before = files.header.balance;
  std::int16_t last_check = files.current_entry.check_number;
  int groups = std::max(0, files.next_name_record - kFirstNameRecord);

  std::vector<EntryRecord> existing = ReadEntries(files);
  files.OpenAccountFiles();  // reading moved the check number; the header's comes back

  std::vector<const StatementLine*> lines;
  for (const StatementLine& line : statement.lines) lines.push_back(&line);
  std::stable_sort(lines.begin(), lines.end(), [](const StatementLine* a, const StatementLine* b) {
    return DateKey(a->date.month, a->date.day, a->date.year) <
           DateKey(b->date.month, b->date.day, b->date.year);
  });
  std::vector<EntryRecord> incoming;
  plan.last_check_number = last_check;
  for (const StatementLine* line : lines) {
    incoming.push_back(ToEntry(*line, last_check, default_group));
    plan.last_check_number = std::max<std::int16_t>(
        plan.last_check_number, static_cast<std::int16_t>(CheckNumberOf(*line)));
  }
  std::vector<bool> there = AlreadyInFile(existing, incoming);
  for (std::size_t i = 0; i < incoming.size(); ++i)
    (there[i] ? plan.already_there : plan.added).push_back(incoming[i]);

  CheckGroups(plan.added, plan.account, groups);
  if (plan.next_record + static_cast<int>(plan.added.size()) > kLargestRecord)
    throw ImportError(check_file + " has room for " +
                      std::to_string(kLargestRecord - plan.next_record) + " more entries, not " +
                      std::to_string(plan.added.size()));
  plan.balance_after = BalanceAfter(plan.balance_before, plan.added);
  plan.statement = std::move(statement);
  return plan;
}

bool MayApply(const ImportPlan& plan, bool skip_bad) {
  return plan.statement.bad.empty() || skip_bad;
}

void ApplyImport(DataFiles& files, const ImportPlan& plan) {
  files.OpenAccountFiles();
  if (files.header.next_record != plan.next_record || files.header.balance != plan.balance_before)
    throw ImportError(files.wanted_check_file + " changed since the import was planned");
  if (plan.added.empty()) return;
  SaveWhole(files, {"import"}, [&] {
    for (const EntryRecord& entry : plan.added) {
      files.current_entry = entry;
      files.AppendEntry();
      files.ApplyToBalance();
    }
    files.current_entry.check_number = plan.last_check_number;
    files.WriteHeader();
  });
}

}  // namespace tw

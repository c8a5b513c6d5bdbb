#include "import/ImportPlan.h"

#include <algorithm>
#include <string>

#include "import/AccountGroups.h"
#include "import/Duplicates.h"
#include "import/Mapping.h"
#include "reconcile/ImportRecord.h"
#include "records/EntryTypes.h"
#include "store/Save.h"
#include "text/DateKey.h"

namespace tw {
namespace {

constexpr int kLargestRecord = 32767;  // NextRecord is a 16-bit integer

std::vector<FiledEntry> ReadEntries(DataFiles& files) {
  std::vector<FiledEntry> entries;
  entries.reserve(
      static_cast<std::size_t>(std::max(0, files.header.next_record - kFirstEntryRecord)));
  for (int record = kFirstEntryRecord; record < files.header.next_record; ++record) {
    files.ReadEntry(record);
    entries.push_back(FiledEntryOf(files.current_entry));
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

std::vector<std::string> ReadGroupNames(DataFiles& files, int groups) {
  std::vector<std::string> names;
  for (int record = kFirstNameRecord; record < kFirstNameRecord + groups; ++record)
    names.push_back(files.ReadName(record));
  return names;
}

// The groups the lines' accounts name among the account's `groups`.
// Returns, for each line, the account of money out that names no group (""
// for the others).
std::vector<std::string> GroupByAccounts(DataFiles& files, int groups,
                                         std::vector<StatementLine>& lines) {
  std::vector<std::string> ungrouped(lines.size());
  if (std::none_of(lines.begin(), lines.end(),
                   [](const StatementLine& line) { return !line.account.empty(); }))
    return ungrouped;
  const AccountGroups named(ReadGroupNames(files, groups));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    StatementLine& line = lines[i];
    if (line.group || line.account.empty() || line.cents >= 0) continue;
    std::optional<int> group = named.GroupOf(line.account);
    if (!group) {
      ungrouped[i] = line.account;
    } else if (*group > 0) {
      line.group = group;
    }
  }
  return ungrouped;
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

  std::vector<std::string> ungrouped = GroupByAccounts(files, groups, statement.lines);
  std::vector<FiledEntry> existing = ReadEntries(files);
  files.OpenAccountFiles();  // reading moved the check number; the header's comes back

  std::vector<std::size_t> order(statement.lines.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto key = [&](std::size_t i) {
    const StatementDate& date = statement.lines[i].date;
    return DateKey(date.month, date.day, date.year);
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  std::vector<EntryRecord> incoming;
  plan.last_check_number = last_check;
  for (std::size_t i : order) {
    const StatementLine& line = statement.lines[i];
    incoming.push_back(ToEntry(line, last_check, default_group));
    plan.last_check_number = std::max<std::int16_t>(plan.last_check_number,
                                                    static_cast<std::int16_t>(CheckNumberOf(line)));
  }
  std::vector<bool> there = AlreadyInFile(existing, incoming);
  for (std::size_t n = 0; n < incoming.size(); ++n) {
    (there[n] ? plan.already_there : plan.added).push_back(incoming[n]);
    if (!there[n]) plan.ungrouped.push_back(ungrouped[order[n]]);
  }

  CheckGroups(plan.added, plan.account, groups);
  if (plan.next_record + static_cast<int>(plan.added.size()) > kLastRecord)
    throw ImportError(check_file + " has room for " +
                      std::to_string(kLastRecord - plan.next_record) + " more entries, not " +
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
  SaveWhole(files, [&] {
    RecordImportedStatement(files, plan.account, std::nullopt, plan.statement.ending_balance,
                            plan.added, plan.already_there);
    if (plan.added.empty()) return;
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

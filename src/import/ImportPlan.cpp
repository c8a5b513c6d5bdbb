/*
 * Works out what importing a statement would do to an account's check file, and later does it.
 * PlanImport turns the lines into entries in date order, gives them purchase groups and divides
 * them into new, already filed and possibly filed, without appending any. A caller may then choose
 * among the possible ones in add_possible and call Refigure; ApplyImport writes what EntriesToAdd
 * picks, after comparing the files with what the plan saw. The functions share the open files,
 * header and current_entry of DataFiles, which opening and reading change, so the order of these
 * steps matters.
 */
#include "import/ImportPlan.h"

#include <algorithm>
#include <string>

#include "import/AccountGroups.h"
#include "import/Duplicates.h"
#include "import/LearnedGroups.h"
#include "import/Mapping.h"
#include "reconcile/ImportRecord.h"
#include "records/BillDates.h"
#include "records/EntryTypes.h"
#include "store/Save.h"
#include "text/DateKey.h"

namespace tw {
namespace {

constexpr int kLargestRecord = 32767;  // NextRecord is a 16-bit integer

// The check file's entries as the matching holds them, each seen by the
// learning on the way.
std::vector<FiledEntry> ReadEntries(DataFiles& files, LearnedGroups& learned) {
  std::vector<FiledEntry> entries;
  entries.reserve(
      static_cast<std::size_t>(std::max(0, files.header.next_record - kFirstEntryRecord)));
  // Each record gets its place, money or not, because MatchOf turns an index back into a record by
  // adding kFirstEntryRecord.
  for (int record = kFirstEntryRecord; record < files.header.next_record; ++record) {
    files.ReadEntry(record);
    entries.push_back(FiledEntryOf(files.current_entry));
    learned.See(files.current_entry, record);
  }
  return entries;
}

// The open bills of `account` in the unpaid-bills file (none when the data
// set has no such file). Leaves the file in slot 2.
std::vector<OpenBill> ReadBills(DataFiles& files, int account) {
  std::vector<OpenBill> bills;
  if (!files.disk().Exists(files.data_drive + kUnpaidFile)) return bills;
  files.OpenUnpaidFile();
  // The header is now that of the unpaid file. A bill's number is its record less one, and
  // BillsToMove and ApplyImport add the one back. In this file group_number holds the account.
  for (int record = kFirstEntryRecord; record < files.header.next_record; ++record) {
    files.ReadEntry(record);
    const EntryRecord& bill = files.current_entry;
    if (bill.type == entry_type::kUnpaidBill && bill.group_number == account)
      bills.push_back({record - 1, bill});
  }
  return bills;
}

FiledMatch MatchOf(DataFiles& files, int index) {
  const int record = kFirstEntryRecord + index;
  files.ReadEntry(record);
  return {record, files.current_entry};
}

void CheckGroups(const std::vector<EntryRecord>& entries, int account, int groups) {
  for (const EntryRecord& entry : entries) {
    // Group 0, meaning none, passes whatever the account has; with 12 groups, 13 is the first
    // refused.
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
std::vector<std::string> GroupByAccounts(const std::vector<std::string>& names,
                                         std::vector<StatementLine>& lines) {
  std::vector<std::string> ungrouped(lines.size());
  if (std::none_of(lines.begin(), lines.end(),
                   [](const StatementLine& line) { return !line.account.empty(); }))
    return ungrouped;
  const AccountGroups named(names);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    StatementLine& line = lines[i];
    if (line.group || line.account.empty() || line.cents >= 0) continue;
    std::optional<int> group = named.GroupOf(line.account);
    // No answer is reported as ungrouped, and a number above 0 becomes the line's group; an answer
    // of 0 does neither.
    if (!group) {
      ungrouped[i] = line.account;
    } else if (*group > 0) {
      line.group = group;
    }
  }
  return ungrouped;
}

void CheckRoom(const ImportPlan& plan, std::size_t entries) {
  // next_record may end at kLastRecord but not past it: when it stands at kLastRecord - 2, two
  // entries fit and three are refused.
  if (plan.next_record + static_cast<int>(entries) > kLastRecord)
    throw ImportError(CheckFileName(plan.account) + " has room for " +
                      std::to_string(kLastRecord - plan.next_record) + " more entries, not " +
                      std::to_string(entries));
}

// The balance as ApplyToBalance leaves it after each entry.
double BalanceAfter(double balance, const std::vector<EntryRecord>& entries) {
  // Added one at a time in the order they are written, as a sum of doubles can depend on its
  // order.
  for (const EntryRecord& entry : entries) balance += BalanceChange(entry);
  return balance;
}

// The bills the plan still pays, each checked to be in unpaid.dat as the
// plan read it. Leaves the check file in slot 2.
std::vector<OpenBill> BillsToMove(DataFiles& files, const ImportPlan& plan) {
  std::vector<OpenBill> paid;
  for (const OpenBill& bill : plan.bills)
    if (std::find(plan.pays_bill.begin(), plan.pays_bill.end(), bill.number) !=
        plan.pays_bill.end())
      paid.push_back(bill);
  if (paid.empty()) return paid;
  files.OpenUnpaidFile();
  for (const OpenBill& bill : paid) {
    // The record number is tested first, so that nothing past the file's last record is read; then
    // the stored bytes must equal the encoding of the planned bill.
    const bool unchanged = bill.number + 1 < files.header.next_record &&
                           files.ReadEntryBytes(bill.number + 1) == EncodeEntry(bill.bill);
    if (!unchanged) {
      files.OpenAccountFiles();
      throw ImportError(std::string(kUnpaidFile) + " changed since the import was planned");
    }
  }
  files.OpenAccountFiles();
  return paid;
}

}  // namespace

ImportPlan PlanImport(DataFiles& files, Statement statement, int default_group) {
  return PlanImport(files, std::move(statement), PlanChoices{.default_group = default_group});
}

ImportPlan PlanImport(DataFiles& files, Statement statement, const PlanChoices& choices) {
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
  // Opening leaves the file's last check number in current_entry. It is kept now because
  // ReadEntries overwrites current_entry.
  std::int16_t last_check = files.current_entry.check_number;
  int groups = std::max(0, files.next_name_record - kFirstNameRecord);
  const std::vector<std::string> names = ReadGroupNames(files, groups);
  plan.groups = groups;

  std::vector<std::string> ungrouped = GroupByAccounts(names, statement.lines);
  LearnedGroups learned(names);
  std::vector<FiledEntry> existing = ReadEntries(files, learned);

  // Positions are sorted, not lines, so `ungrouped` and the statement keep their own order and
  // order[n] leads from entry n back to its line.
  std::vector<std::size_t> order(statement.lines.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto key = [&](std::size_t i) {
    const StatementDate& date = statement.lines[i].date;
    return DateKey(date.month, date.day, date.year);
  };
  // Being stable, the sort leaves lines of one day in the statement's order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  std::vector<EntryRecord> incoming;
  std::vector<int> learned_from;
  plan.last_check_number = last_check;
  for (std::size_t i : order) {
    const StatementLine& line = statement.lines[i];
    EntryRecord entry = ToEntry(line, last_check, choices.default_group);
    // A rule's group wins over what the account's entries teach.
    LearnedGroup group;
    if (line.cents < 0 && !line.group) group = learned.For(entry.remarks);
    if (group.record != 0) {
      entry.group_number = static_cast<std::int16_t>(group.group);
      ungrouped[i].clear();
    }
    incoming.push_back(entry);
    learned_from.push_back(group.record);
    // Taken over all the lines, those later found in the file included, and never below the file's
    // own number: from 120, checks 118 and 125 give 125.
    plan.last_check_number = std::max<std::int16_t>(plan.last_check_number,
                                                    static_cast<std::int16_t>(CheckNumberOf(line)));
  }
  std::vector<int> matched = MatchesInFile(existing, incoming);
  std::vector<int> like = PossibleDuplicates(existing, incoming, matched, choices.match_days);
  for (std::size_t n = 0; n < incoming.size(); ++n) {
    // Each entry goes to one list only, and the lists beside it are parallel: `matched` goes with
    // already_there, `like` with possible, `ungrouped` and learned_from with added.
    if (matched[n] >= 0) {
      plan.already_there.push_back(incoming[n]);
      plan.matched.push_back(MatchOf(files, matched[n]));
    } else if (like[n] >= 0) {
      plan.possible.push_back(incoming[n]);
      plan.like.push_back(MatchOf(files, like[n]));
    } else {
      plan.added.push_back(incoming[n]);
      plan.ungrouped.push_back(ungrouped[order[n]]);
      plan.learned_from.push_back(learned_from[n]);
    }
  }
  plan.add_possible.assign(plan.possible.size(), false);
  plan.pays_bill.assign(plan.added.size(), 0);
  if (choices.pay_bills) {
    std::vector<OpenBill> bills = ReadBills(files, plan.account);
    // Only the new entries are offered, so a possible one pays no bill, even if it is chosen
    // later.
    plan.pays_bill = BillsPaid(bills, plan.added);
    for (const OpenBill& bill : bills)
      if (std::find(plan.pays_bill.begin(), plan.pays_bill.end(), bill.number) !=
          plan.pays_bill.end())
        plan.bills.push_back(bill);
  }
  files.OpenAccountFiles();  // reading moved the check number; the header's comes back

  // Entries already there are not written again, so their groups go unchecked; possible ones may
  // still be chosen. Room is counted for the new ones alone, and ApplyImport counts again with
  // those chosen.
  CheckGroups(plan.added, plan.account, groups);
  CheckGroups(plan.possible, plan.account, groups);
  CheckRoom(plan, plan.added.size());
  plan.statement = std::move(statement);
  Refigure(plan);
  return plan;
}

std::vector<EntryRecord> EntriesToAdd(const ImportPlan& plan) {
  std::vector<EntryRecord> entries = plan.added;
  // add_possible must be as long as possible. The sorted result no longer lines up with the lists
  // parallel to plan.added, and on one day new entries come before possible ones.
  for (std::size_t i = 0; i < plan.possible.size(); ++i)
    if (plan.add_possible[i]) entries.push_back(plan.possible[i]);
  std::stable_sort(entries.begin(), entries.end(), [](const EntryRecord& a, const EntryRecord& b) {
    return DateKey(a.month, a.day, a.year) < DateKey(b.month, b.day, b.year);
  });
  return entries;
}

void Refigure(ImportPlan& plan) {
  // Starts from balance_before each time, so it can be called again after each change of
  // add_possible.
  plan.balance_after = BalanceAfter(plan.balance_before, EntriesToAdd(plan));
}

std::size_t UnassignedCount(const ImportPlan& plan) {
  std::vector<EntryRecord> entries = EntriesToAdd(plan);
  return static_cast<std::size_t>(
      std::count_if(entries.begin(), entries.end(), [](const EntryRecord& e) {
        return FlowOf(e.type) == MoneyFlow::kOut && e.group_number == 0;
      }));
}

bool MayApply(const ImportPlan& plan, bool skip_bad) {
  // ApplyImport does not ask this itself; its caller has to.
  return plan.statement.bad.empty() || skip_bad;
}

void ApplyImport(DataFiles& files, const ImportPlan& plan) {
  files.OpenAccountFiles();
  // This and the checks of room and bills come before SaveWhole, so a refused import has appended
  // no entry.
  if (files.header.next_record != plan.next_record || files.header.balance != plan.balance_before)
    throw ImportError(files.wanted_check_file + " changed since the import was planned");
  const std::vector<EntryRecord> entries = EntriesToAdd(plan);
  CheckRoom(plan, entries.size());
  const std::vector<OpenBill> paid = BillsToMove(files, plan);
  SaveWhole(files, {"import"}, [&] {
    RecordImportedStatement(files, plan.account, std::nullopt, plan.statement.ending_balance,
                            entries, plan.already_there);
    // The statement is recorded even when it adds no entry.
    if (entries.empty()) return;
    for (const EntryRecord& entry : entries) {
      files.current_entry = entry;
      files.AppendEntry();
      files.ApplyToBalance();
    }
    // current_entry still holds the last entry appended, so its check number is replaced by the
    // account's before the header is written. WriteHeader has to come before OpenUnpaidFile, which
    // puts another header in its place.
    files.current_entry.check_number = plan.last_check_number;
    files.WriteHeader();
    // The bills after the entries and the header, as a payment of pay bills
    // writes them.
    if (paid.empty()) return;
    files.OpenUnpaidFile();
    for (const OpenBill& bill : paid) {
      files.current_entry = BillAfterPayment(bill.bill);
      files.WriteEntry(bill.number + 1);
    }
    files.OpenAccountFiles();
  });
}

}  // namespace tw

#include "export/JournalEntries.h"

#include <algorithm>
#include <optional>

#include "export/CalendarDate.h"
#include "export/JournalAmount.h"
#include "records/EntryTypes.h"

namespace tw {
namespace {

struct Collector {
  const LedgerAccounts& accounts;
  JournalEntries& out;

  void LeaveOut(const std::string& file, const StoredEntry& stored, LeftOutReason reason) {
    out.left_out.push_back({file, stored.number, stored.entry, reason});
  }

  // The entry's calendar date; nullopt (and the entry left out) when it has none.
  std::optional<CalendarDate> DateOf(const std::string& file, const StoredEntry& stored) {
    const EntryRecord& entry = stored.entry;
    std::optional<CalendarDate> date = CalendarDateOf(entry.month, entry.day, entry.year);
    if (!date) LeaveOut(file, stored, LeftOutReason::kNoSuchDate);
    return date;
  }

  // Where the transaction comes from, and the stored date when the day was moved.
  static std::string Origin(const std::string& where, const EntryRecord& entry,
                            const CalendarDate& date) {
    if (date.day == entry.day) return where;
    return where + ", stored date " + StoredDateText(entry.month, entry.day, entry.year);
  }

  // Checking and investment entries; `account` is 0 for the investment file.
  void AddEntries(const StoredEntries& file, int account) {
    for (const StoredEntry& stored : file.entries) {
      const EntryRecord& entry = stored.entry;
      if (entry.type == kDeletedType) {
        LeaveOut(file.file, stored, LeftOutReason::kDeleted);
        continue;
      }
      JournalTransaction transaction;
      bool known = account == 0 ? InvestmentTransaction(entry, accounts, transaction)
                                : CheckingTransaction(account, entry, accounts, transaction);
      if (!known) {
        LeaveOut(file.file, stored, LeftOutReason::kNoSuchType);
        continue;
      }
      std::optional<CalendarDate> date = DateOf(file.file, stored);
      if (!date) continue;
      transaction.head = IsoDate(*date);
      transaction.comment =
          Origin(file.file + " entry " + std::to_string(stored.number), entry, *date);
      out.transactions.push_back(std::move(transaction));
    }
  }

  // A monthly or yearly rule starts on the first of the due month: the
  // tools' periods begin on the first of their months.
  static std::string RuleHead(const EntryRecord& bill, const CalendarDate& due) {
    CalendarDate first{due.year, due.month, 1};
    if (bill.tax_flag == 'M') return "~ monthly from " + IsoDate(first);
    if (bill.tax_flag == 'Y') return "~ every 12 months from " + IsoDate(first);
    return "~ " + IsoDate(due);
  }

  static const char* RecurrenceText(char flag) {
    return flag == 'M' ? "monthly" : flag == 'Y' ? "yearly" : "once";
  }

  void AddBills(const StoredEntries& file) {
    for (const StoredEntry& stored : file.entries) {
      const EntryRecord& bill = stored.entry;
      int account = bill.group_number;
      if (bill.type == kDeletedType) {
        LeaveOut(file.file, stored, LeftOutReason::kDeleted);
      } else if (bill.type != entry_type::kUnpaidBill) {
        LeaveOut(file.file, stored, LeftOutReason::kNoSuchType);
      } else if (account < 1 || account > kAccountCount) {
        LeaveOut(file.file, stored, LeftOutReason::kNoSuchAccount);
      } else if (std::string_view("MYN").find(bill.tax_flag) == std::string_view::npos) {
        LeaveOut(file.file, stored, LeftOutReason::kNoSuchRecurrence);
      } else if (std::optional<CalendarDate> due = DateOf(file.file, stored)) {
        JournalTransaction rule;
        rule.head = RuleHead(bill, *due);
        rule.description = JournalDescription(bill.remarks, "Unpaid bill");
        rule.comment = file.file + " bill " + std::to_string(stored.number) + ", due " +
                       StoredDateText(bill.month, bill.day, bill.year) + ", " +
                       RecurrenceText(bill.tax_flag);
        rule.postings = {{ledger_account::kUnassigned, bill.amount},
                         {accounts.Checking(account), -bill.amount}};
        out.bill_rules.push_back(std::move(rule));
        if (out.first_due_year == 0 || due->year < out.first_due_year)
          out.first_due_year = due->year;
        out.last_due_year = std::max(out.last_due_year, due->year);
      }
    }
  }
};

// The kept statements, each on its closing date, with the balances it was
// reconciled to; its cleared entries are the transactions marked "*".
std::vector<JournalNote> StatementNotes(const StoredStatements& statements,
                                        const LedgerAccounts& accounts) {
  std::vector<JournalNote> notes;
  for (const StatementBlock& s : statements.reconciled) {
    std::optional<CalendarDate> date = CalendarDateOf(s.date.month, s.date.day, s.date.year);
    if (!date || s.account < 1 || s.account > kAccountCount) continue;
    const CalendarDate reconciled{s.reconciled.year, s.reconciled.month, s.reconciled.day};
    notes.push_back(
        {IsoDate(*date), IsoDate(*date) + " statement of " + accounts.Checking(s.account) +
                             ": opening " + JournalAmount(s.opening) + ", ending " +
                             JournalAmount(s.ending) + ", difference " +
                             JournalAmount(s.difference) + ", " + std::to_string(s.entries.size()) +
                             " cleared, reconciled " + IsoDate(reconciled)});
  }
  std::stable_sort(notes.begin(), notes.end(),
                   [](const JournalNote& a, const JournalNote& b) { return a.date < b.date; });
  return notes;
}

}  // namespace

JournalEntries MakeJournalEntries(const StoredData& data, const LedgerAccounts& accounts) {
  JournalEntries entries;
  Collector collector{accounts, entries};
  for (int k = 1; k <= kAccountCount; ++k) collector.AddEntries(data.checks[k], k);
  collector.AddEntries(data.invest, 0);
  collector.AddBills(data.unpaid);
  entries.statements = StatementNotes(data.statements, accounts);
  std::stable_sort(
      entries.transactions.begin(), entries.transactions.end(),
      [](const JournalTransaction& a, const JournalTransaction& b) { return a.head < b.head; });
  return entries;
}

}  // namespace tw

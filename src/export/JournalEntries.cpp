#include "export/JournalEntries.h"

#include <algorithm>
#include <optional>

#include "export/BillRules.h"
#include "export/JournalAmount.h"
#include "records/EntryTypes.h"
#include "text/CalendarDate.h"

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
    // CalendarDateOf changes no part of a date but the day and the century, so comparing days is
    // enough. A stored 2/31/85 becomes the 28th and adds ", stored date 2/31/85".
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
      // The type is judged before the date, so an entry with neither a known type nor a real date
      // is listed once, as kNoSuchType.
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

  // AddBills lets only M, Y and N through, so "once" stands for N.
  static const char* RecurrenceText(char flag) {
    return flag == 'M' ? "monthly" : flag == 'Y' ? "yearly" : "once";
  }

  // Why a bill or an income of `account` repeating by `flag` can be no
  // rule; nullopt when it can.
  static std::optional<LeftOutReason> RuleFault(int account, char flag) {
    if (account < 1 || account > kAccountCount) return LeftOutReason::kNoSuchAccount;
    if (std::string_view("MYN").find(flag) == std::string_view::npos)
      return LeftOutReason::kNoSuchRecurrence;
    return std::nullopt;
  }

  // The rules that place a bill or an income (`stored`, its dates, repeat
  // and amount in a bill's fields) on the forecast's days, money out of the
  // account or into it, each with the description of `rule` and its comment
  // after `what`; or why it is left out.
  void AddRules(const std::string& file, const StoredEntry& stored, int account, bool money_in,
                const std::string& what, JournalTransaction rule) {
    const EntryRecord& dates = stored.entry;
    if (std::optional<LeftOutReason> fault = RuleFault(account, dates.tax_flag)) {
      LeaveOut(file, stored, *fault);
      return;
    }
    const double amount = dates.amount;
    const std::string& checking = accounts.Checking(account);
    rule.postings =
        money_in ? std::vector<Posting>{{checking, amount}, {ledger_account::kDeposits, -amount}}
                 : std::vector<Posting>{{ledger_account::kUnassigned, amount}, {checking, -amount}};
    std::optional<CalendarDate> due = DateOf(file, stored);
    if (!due) return;
    rule.comment = file + " " + what + " " + std::to_string(stored.number) + ", " + rule.comment +
                   StoredDateText(dates.month, dates.day, dates.year) + ", " +
                   RecurrenceText(dates.tax_flag);
    for (const std::string& head : RuleHeads(dates)) {
      rule.head = head;
      out.bill_rules.push_back(rule);
    }
    if (out.first_due_year == 0 || due->year < out.first_due_year) out.first_due_year = due->year;
    out.last_due_year = std::max(out.last_due_year, due->year);
  }

  void AddBills(const StoredEntries& file) {
    for (const StoredEntry& stored : file.entries) {
      const EntryRecord& bill = stored.entry;
      if (bill.type == kDeletedType) {
        LeaveOut(file.file, stored, LeftOutReason::kDeleted);
      } else if (bill.type != entry_type::kUnpaidBill) {
        LeaveOut(file.file, stored, LeftOutReason::kNoSuchType);
      } else {
        JournalTransaction rule;
        rule.description = JournalDescription(bill.remarks, "Unpaid bill");
        rule.comment = "due ";
        AddRules(file.file, stored, bill.group_number, false, "bill", rule);
      }
    }
  }

  // The expected income as rules like the bills', money into the account.
  void AddIncome(const StoredIncomes& file) {
    for (const StoredIncome& stored : file.incomes) {
      const IncomeRecord& income = stored.income;
      // For the left-out list, and the rules' dates: the income in a bill's fields.
      StoredEntry entry{stored.number, {}};
      entry.entry.type = income.deleted ? kDeletedIncomeState : kIncomeState;
      entry.entry.month = income.month;
      entry.entry.day = income.day;
      entry.entry.year = income.year;
      entry.entry.tax_flag = income.repeat;
      entry.entry.amount = income.amount;
      entry.entry.remarks = income.payee;
      if (income.deleted) {
        LeaveOut(file.file, entry, LeftOutReason::kDeleted);
        continue;
      }
      JournalTransaction rule;
      rule.description = JournalDescription(income.payee, "Expected income");
      rule.comment = "from ";
      AddRules(file.file, entry, income.account, true, "income", rule);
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
  collector.AddIncome(data.income);
  entries.statements = StatementNotes(data.statements, accounts);
  std::stable_sort(
      entries.transactions.begin(), entries.transactions.end(),
      [](const JournalTransaction& a, const JournalTransaction& b) { return a.head < b.head; });
  return entries;
}

}  // namespace tw

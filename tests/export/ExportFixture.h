#pragma once
// Data sets to export, made the way the program leaves them, and the figures
// the program's own summaries give for them.

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "export/Export.h"
#include "records/DataSet.h"
#include "records/Records.h"
#include "support/Scenario.h"
#include "support/TempDir.h"
#include "text/DateKey.h"

namespace tw::test {

// A fresh data set in a temporary directory, as Start New Data Files makes it.
struct ExportData {
  ExportData() { StartDataFiles(dir.path()); }

  // account.tw, line k the name of account k (code page 437).
  void AccountNames(const std::vector<std::string>& names) const {
    std::string text;
    for (const std::string& name : names) text += name + "\r\n";
    dir.Write(kAccountNamesFile, text);
  }
  void Groups(int account, const std::vector<std::string>& names) const {
    AddNames(dir / GroupFileName(account), names);
  }
  void Checks(int account, const std::vector<EntryRecord>& entries) const {
    AddEntries(dir / CheckFileName(account), entries);
  }
  void InvestmentNames(const std::vector<std::string>& names) const {
    AddNames(dir / kInvestNamesFile, names);
  }
  void Investments(const std::vector<EntryRecord>& entries) const {
    AddEntries(dir / kInvestFile, entries);
  }
  void Bills(const std::vector<EntryRecord>& entries) const {
    AddEntries(dir / kUnpaidFile, entries);
  }

  ExportResult Export(ExportOptions options = {}) const {
    return ExportDataSet(dir.path(), options);
  }
  std::filesystem::path Journal() const { return DefaultJournalPath(dir.path()); }
  std::filesystem::path BillsJournal() const { return BillsPathFor(Journal()); }

  TempDir dir;
};

inline EntryRecord Verified(EntryRecord entry) {
  entry.verified_flag = 'Y';
  return entry;
}

inline EntryRecord TaxDeductible(EntryRecord entry) {
  entry.tax_flag = 'Y';
  return entry;
}

// A bill of checking account `account`; `recurrence` "M", "Y" or "N".
inline EntryRecord Bill(int month, int day, int year, double amount, const std::string& payee,
                        int account, char recurrence) {
  EntryRecord bill = MakeEntry('U', month, day, year, amount, payee, account);
  bill.tax_flag = recurrence;
  return bill;
}

// ----- The figures of the program's summaries, counted as they count them.

// The register summary's total for the account: deposits and interest add,
// withdrawals and checks subtract; cash purchases and deleted entries count
// nowhere.
inline double RegisterTotal(const std::vector<EntryRecord>& entries) {
  double total = 0;
  for (const EntryRecord& e : entries) {
    if (e.type == 'D' || e.type == 'I') total += e.amount;
    if (e.type == 'W' || e.type == 'C') total -= e.amount;
  }
  return total;
}

// The summary of purchases for one group over a period: checks, cash
// purchases and withdrawals.
inline double PurchaseTotal(const std::vector<EntryRecord>& entries, int group, int from_key = 0,
                            int to_key = INT_MAX) {
  double total = 0;
  for (const EntryRecord& e : entries) {
    int key = DateKey(e.month, e.day, e.year);
    bool purchase = e.type == 'P' || e.type == 'C' || e.type == 'W';
    if (purchase && e.group_number == group && key >= from_key && key <= to_key) total += e.amount;
  }
  return total;
}

// The summary of investments for one account: purchases and rollovers add,
// sales subtract.
inline double InvestedBalance(const std::vector<EntryRecord>& entries, int account) {
  double total = 0;
  for (const EntryRecord& e : entries) {
    if (e.group_number != account) continue;
    if (e.type == 'P' || e.type == 'R') total += e.amount;
    if (e.type == 'S') total -= e.amount;
  }
  return total;
}

// The account report's profit for all time: sales + income - purchases - fees.
inline double Profit(const std::vector<EntryRecord>& entries, int account) {
  double total = 0;
  for (const EntryRecord& e : entries) {
    if (e.group_number != account) continue;
    if (e.type == 'S' || e.type == 'I') total += e.amount;
    if (e.type == 'P' || e.type == 'F') total -= e.amount;
  }
  return total;
}

}  // namespace tw::test

#pragma once
// The entries of the data set as journal transactions and bill rules, with
// the entries that cannot be one.

#include <vector>

#include "export/JournalText.h"
#include "export/LedgerAccounts.h"
#include "export/LeftOut.h"
#include "export/StoredData.h"

namespace tw {

// A comment line of the journal on a date: a kept statement.
struct JournalNote {
  std::string date;  // "2024-03-31"
  std::string text;
};

struct JournalEntries {
  std::vector<JournalTransaction> transactions;  // in date order; file order within a date
  std::vector<JournalNote> statements;  // in date order; file order within a date
  // The bills, then the expected income, as periodic rules: in file order,
  // the rules of one bill or income together.
  std::vector<JournalTransaction> bill_rules;
  std::vector<LeftOutEntry> left_out;  // in file order
  // The years of the earliest and the latest due date (0 without bills or
  // income).
  int first_due_year = 0;
  int last_due_year = 0;
};

JournalEntries MakeJournalEntries(const StoredData& data, const LedgerAccounts& accounts);

// One checking entry ("C", "D", "I", "P", "W") of account `account` on `head`
// (its date), or one investment entry ("F", "I", "P", "R", "S"): the
// postings and texts its type gives. False for a type the file does not have.
bool CheckingTransaction(int account, const EntryRecord& entry, const LedgerAccounts& accounts,
                         JournalTransaction& transaction);
bool InvestmentTransaction(const EntryRecord& entry, const LedgerAccounts& accounts,
                           JournalTransaction& transaction);

}  // namespace tw

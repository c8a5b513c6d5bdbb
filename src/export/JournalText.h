#pragma once
// The text of journal transactions, in the syntax hledger and ledger share.

#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct Posting {
  std::string account;
  double amount = 0;
};

struct JournalTransaction {
  // "1985-01-10", or "~ monthly from 1985-01-01" for a periodic rule.
  std::string head;
  bool cleared = false;           // "*": found on a bank statement
  std::string code;               // the check number, "" for none
  std::string description;        // UTF-8, cleaned (JournalDescription)
  std::string comment;            // after the description on the first line
  std::vector<std::string> tags;  // one comment line each: "tax-deductible: yes"
  std::vector<Posting> postings;
};

// A stored remark (code page 437) as a description: cleaned (CleanText), or `fallback` when nothing
// is left.
std::string JournalDescription(std::string_view cp437, const std::string& fallback);

// The transaction's lines, each ended by a line feed, and a blank line after.
std::string TransactionText(const JournalTransaction& transaction);

// Each line as a comment line ("; " in front).
std::string CommentLines(const std::vector<std::string>& lines);

}  // namespace tw

#pragma once
// A bank statement as its file gives it: the transactions that can become
// entries, the lines that could not be read, and the bank's own ending
// balance. Both readers (CSV and OFX) fill it; the plan maps it to entries.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/CalendarDate.h"

namespace tw {

using StatementDate = CalendarDate;

struct StatementLine {
  int line = 0;  // the CSV line the record starts on; 0 in an OFX file
  StatementDate date;
  std::int64_t cents = 0;    // money in above 0, money out below 0
  std::string payee;         // UTF-8
  std::string check_number;  // digits without leading zeros; "" when none
  std::optional<int> group;  // set by a rule of the rules file
  // The account of the other side of the transaction, as a rules file names
  // it ("Expenses:Food"): the purchase group by its name; "" for none.
  std::string account;
  bool interest = false;  // money in that is interest or a dividend
};

// A line (CSV) or transaction (OFX) that cannot become an entry.
struct BadLine {
  int line = 0;       // 0 in an OFX file
  std::string field;  // "date", "amount"...; "" for the line as a whole
  std::string message;
};

struct Statement {
  std::string file;  // as the user named it
  std::vector<StatementLine> lines;
  std::vector<BadLine> bad;
  int zero_amounts = 0;                        // transactions of 0.00, skipped
  std::optional<std::int64_t> ending_balance;  // cents, when the file gives one
  std::vector<std::string> notes;              // what the reader did that the user should know
};

// "FILE:LINE: FIELD: message" (without the parts a bad line lacks).
std::string Describe(const Statement& statement, const BadLine& bad);
// The same without the file: "line LINE: FIELD: message".
std::string DescribeInFile(const BadLine& bad);

// A statement or rules file that cannot be imported at all: unreadable, of
// no known layout, or naming something that does not exist.
class ImportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A statement the choices do not fit: a CSV file without its columns or
// rules, options of one kind of file given for the other, an OFX account
// type that is none. The command line's mistake rather than the file's;
// `options` says there what would mend it.
class ChoiceError : public ImportError {
 public:
  explicit ChoiceError(const std::string& what, std::string options = "")
      : ImportError(what), options_(std::move(options)) {}
  const std::string& options() const { return options_; }

 private:
  std::string options_;
};

// The largest amount an entry can hold: what the find and change forms show.
inline constexpr std::int64_t kMaxCents = 99999999;

}  // namespace tw

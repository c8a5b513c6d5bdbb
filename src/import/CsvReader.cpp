/*
 * Reads a CSV statement in two passes: SplitRecords cuts the bytes into records, then a
 * RecordReader turns each into a statement line, a count of zero amounts or a bad line with its
 * reason. One refused record does not stop the rest. Balances are gathered along the way, so
 * EndingBalance must run after the last Read. Fields are split as raw bytes and converted to UTF-8
 * only when their column is used.
 */
#include "import/CsvReader.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "import/Amount.h"
#include "import/DateFormat.h"

namespace tw {
namespace {

struct Record {
  int line = 0;  // where it starts
  std::vector<std::string> fields;
  bool unclosed_quote = false;
};

// Splits the text into records. A record ends at a line end outside quotes
// (LF, CR LF or CR).
std::vector<Record> SplitRecords(std::string_view text, char delimiter) {
  // A final line end adds no empty record, because the outer loop stops at the end of the text. A
  // record has at least one field, and "a," at the end of the text has two, the second empty.
  std::vector<Record> records;
  int line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    Record record;
    record.line = line;
    std::string field;
    bool quoted = false, was_quoted = false;
    while (i < text.size()) {
      char c = text[i];
      if (quoted) {
        // A doubled quote must be looked for before a closing one, or the first of the pair would
        // end the quoted part.
        if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          i += 2;
          continue;
        }
        if (c == '"') {
          quoted = false;
        } else {
          // Line ends inside quotes still count, so later records report their true line. CR LF is
          // counted once, at its LF.
          if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
          field += c;
        }
        ++i;
        continue;
      }
      // A quote opens a quoted part only at the start of a field, after nothing but blanks, and
      // once per field. Elsewhere it is plain text: ab"c keeps its quote, and text after a closing
      // quote is added to the field.
      if (c == '"' && !was_quoted && field.find_first_not_of(" \t") == std::string::npos) {
        field.clear();
        quoted = was_quoted = true;
        ++i;
        continue;
      }
      if (c == delimiter) {
        record.fields.push_back(std::move(field));
        // A moved-from string has no promised content, so it is cleared before the next field uses
        // it.
        field.clear();
        was_quoted = false;
        ++i;
        continue;
      }
      if (c == '\n' || c == '\r') {
        i += c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
        ++line;
        break;
      }
      field += c;
      ++i;
    }
    // Still quoted here means that the text ran out, and the record has swallowed everything after
    // the opening quote.
    record.unclosed_quote = quoted;
    record.fields.push_back(std::move(field));
    records.push_back(std::move(record));
  }
  return records;
}

bool Blank(const Record& record) {
  return std::all_of(record.fields.begin(), record.fields.end(), [](const std::string& field) {
    return field.find_first_not_of(" \t") == std::string::npos;
  });
}

std::string Trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A bad line: the reason a field cannot be read.
struct Refusal {
  std::string field;
  std::string message;
};

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// Reads records one at a time into the statement. It holds references to the format and the
// statement, so both must outlive it.
class RecordReader {
 public:
  RecordReader(const CsvFormat& format, Statement& statement)
      : format_(format), statement_(statement) {}

  void Read(const Record& record) {
    if (record.unclosed_quote) return Refuse(record, {"", "a quoted field is not closed"});
    // More fields than columns are accepted and the extra ones ignored. Fewer are refused, which
    // is what lets Column index the fields without a test of its own.
    std::size_t needed = format_.columns.size();
    if (record.fields.size() < needed)
      return Refuse(record, {"", "has " + std::to_string(record.fields.size()) +
                                     " fields; the columns name " + std::to_string(needed)});
    record_ = &record;
    StatementLine line;
    line.line = record.line;
    std::optional<Refusal> refusal = Fill(line);
    if (refusal) return Refuse(record, *refusal);
    // Tested after Fill, so a line with a zero amount makes no entry but its balance still counts
    // towards the ending balance.
    if (line.cents == 0) {
      ++statement_.zero_amounts;
      return;
    }
    statement_.lines.push_back(std::move(line));
  }

  void EndingBalance() {
    if (balances_.empty()) return;
    // The balance after the last transaction: on the latest date, the last
    // line of a file in date order, the first of a file newest first.
    bool newest_first = Key(balances_.front().date) > Key(balances_.back().date);
    // On equal dates a later line replaces the best one unless the file is newest first. For the
    // 1st, 3rd, 3rd the last line is taken; for 3rd, 3rd, 1st the first. When all dates are the
    // same, file order is assumed and the last line wins.
    const Balance* best = nullptr;
    for (const Balance& balance : balances_) {
      if (!best || Key(balance.date) > Key(best->date) ||
          (!newest_first && Key(balance.date) == Key(best->date)))
        best = &balance;
    }
    statement_.ending_balance = best->cents;
  }

 private:
  struct Balance {
    StatementDate date;
    std::int64_t cents;
  };

  static int Key(const StatementDate& date) {
    // Gives a number that sorts as the date does: 5 March 2024 becomes 20240305.
    return date.year * 10000 + date.month * 100 + date.day;
  }

  void Refuse(const Record& record, Refusal refusal) {
    statement_.bad.push_back({record.line, std::move(refusal.field), std::move(refusal.message)});
  }

  // The text of a column in UTF-8; nullopt when the record has no such
  // column, a refusal when it is not text of the file's encoding.
  std::optional<std::string> Column(CsvField field, std::optional<Refusal>& refusal,
                                    const char* name) {
    // CheckColumns lets each used field appear once at most, so the first match is the only one.
    // Its position in the columns is also the field's position in the record.
    auto at = std::find(format_.columns.begin(), format_.columns.end(), field);
    if (at == format_.columns.end()) return std::nullopt;
    const std::string& raw = record_->fields[at - format_.columns.begin()];
    std::optional<std::string> text = ToUtf8(raw, format_.encoding);
    if (!text) {
      refusal = Refusal{name, "not UTF-8 text (name the file's encoding: latin1 or cp1252)"};
      return std::nullopt;
    }
    return Trimmed(*text);
  }

  std::optional<Refusal> Fill(StatementLine& line) {
    // Shared by all the Column calls. If several columns cannot be converted, the last one read is
    // the one reported.
    std::optional<Refusal> refusal;
    std::optional<std::string> date = Column(CsvField::kDate, refusal, "date");
    std::optional<std::string> amount = Column(CsvField::kAmount, refusal, "amount");
    std::optional<std::string> debit = Column(CsvField::kDebit, refusal, "debit");
    std::optional<std::string> credit = Column(CsvField::kCredit, refusal, "credit");
    std::optional<std::string> check = Column(CsvField::kCheck, refusal, "check");
    std::optional<std::string> payee = Column(CsvField::kPayee, refusal, "payee");
    std::optional<std::string> balance = Column(CsvField::kBalance, refusal, "balance");
    // This must come before the date is dereferenced: a checked column list has a date, so it can
    // be empty only when there is a refusal.
    if (refusal) return refusal;
    if ((refusal = ReadDate(*date, line))) return refusal;
    if ((refusal = ReadAmounts(amount, debit, credit, line))) return refusal;
    if (check && (refusal = ReadCheck(*check, line))) return refusal;
    if (payee) line.payee = *payee;
    // An empty balance is passed over, as some lines may carry none. The value is stored only
    // after the date, amounts and check number were accepted, so a refused line leaves no balance
    // behind.
    if (balance && !balance->empty()) {
      std::optional<std::int64_t> cents = ParseAmount(*balance, format_.decimal_mark);
      if (!cents) return Refusal{"balance", Quoted(*balance) + " is not a number"};
      balances_.push_back({line.date, *cents});
    }
    // The loop does not stop at a match, which is how a later rule overrides an earlier one.
    for (const GroupRule& rule : format_.rules)
      if (Matches(rule, line.payee)) line.group = rule.group;
    return std::nullopt;
  }

  std::optional<Refusal> ReadDate(const std::string& text, StatementLine& line) {
    std::optional<StatementDate> date = ParseDate(text, format_.date_format);
    // The form is worked out only for the message; an empty format stands for ISO dates.
    if (!date) {
      std::string form = format_.date_format.empty() ? "YYYY-MM-DD" : format_.date_format;
      return Refusal{"date", Quoted(text) + " is not a date of the form " + form};
    }
    if (!TwoDigitYear(date->year))
      return Refusal{"date", Quoted(text) + ": the year " + std::to_string(date->year) +
                                 " does not fit the two-digit year of the entries "
                                 "(1969-1999, 2001-2068)"};
    line.date = *date;
    return std::nullopt;
  }

  std::optional<Refusal> ReadAmounts(const std::optional<std::string>& amount,
                                     const std::optional<std::string>& debit,
                                     const std::optional<std::string>& credit,
                                     StatementLine& line) {
    std::int64_t cents = 0;
    bool any = false;
    // The amount column carries its sign; a debit column is money out and a
    // credit column money in whatever their sign, for banks write debits
    // either way ("4.50" or "-4.50").
    enum Sign { kAsWritten, kIn, kOut };
    struct Part {
      const std::optional<std::string>& text;
      const char* name;
      Sign sign;
    };
    // An absent or empty column adds nothing. With debit "4.50" and an empty credit the result is
    // -450 cents; credit "10.00" and debit "-4.50" give 1000 - 450 = 550.
    for (const Part& part : {Part{amount, "amount", kAsWritten}, Part{credit, "credit", kIn},
                             Part{debit, "debit", kOut}}) {
      if (!part.text || part.text->empty()) continue;
      std::optional<std::int64_t> value = ParseAmount(*part.text, format_.decimal_mark);
      if (!value) return Refusal{part.name, Quoted(*part.text) + " is not a number"};
      // Each value is checked before it is added, so the sum stays small. An amount that
      // ParseAmount reports as too large is also caught here.
      if (*value > kMaxCents || *value < -kMaxCents)
        return Refusal{part.name,
                       Quoted(*part.text) + " is out of range: an entry holds at most 999,999.99"};
      cents += part.sign == kAsWritten ? *value
               : part.sign == kIn      ? std::llabs(*value)
                                       : -std::llabs(*value);
      any = true;
    }
    // Tells an amount that is not given from one that is zero: "0.00" sets the flag and is counted
    // later as a zero amount, while empty columns make a bad line.
    if (!any) {
      const char* name = amount ? "amount" : "debit";
      return Refusal{name, amount ? "no amount" : "no amount in debit or credit"};
    }
    if (cents > kMaxCents || cents < -kMaxCents)
      return Refusal{"amount",
                     "debit and credit together are out of range: an entry holds at most "
                     "999,999.99"};
    line.cents = cents;
    return std::nullopt;
  }

  static std::optional<Refusal> ReadCheck(const std::string& text, StatementLine& line) {
    std::string digits = text;
    // One leading "#" is allowed and leading zeros are dropped, so "#00123" becomes "123". A field
    // that is empty or all zeros gives an empty check number and no refusal.
    if (!digits.empty() && digits[0] == '#') digits = Trimmed(digits.substr(1));
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return Refusal{"check", Quoted(text) + " is not a check number"};
    std::size_t first = digits.find_first_not_of('0');
    line.check_number = first == std::string::npos ? "" : digits.substr(first);
    return std::nullopt;
  }

  static bool Matches(const GroupRule& rule, const std::string& payee) {
    // Only the first kMostPatternText bytes are searched, which bounds the recursion of the
    // regular expressions. A match further on in a long payee is not found.
    std::string_view searched = std::string_view(payee).substr(0, kMostPatternText);
    return std::any_of(rule.alternatives.begin(), rule.alternatives.end(), [&](const auto& all) {
      return std::all_of(all.begin(), all.end(), [&](const std::regex& pattern) {
        return std::regex_search(searched.begin(), searched.end(), pattern);
      });
    });
  }

  const CsvFormat& format_;
  Statement& statement_;
  // Set by Read before Fill runs, for Column to use; it points at the caller's record.
  const Record* record_ = nullptr;
  std::vector<Balance> balances_;
};

}  // namespace

Statement ReadCsv(std::string_view bytes, const CsvFormat& format, const std::string& file) {
  Statement statement;
  statement.file = file;
  // A byte order mark left in place would become part of the first field, and a quote after it
  // would no longer open a quoted part.
  if (format.encoding == TextEncoding::kUtf8 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
    bytes.remove_prefix(3);
  std::vector<Record> records = SplitRecords(bytes, format.delimiter);
  RecordReader reader(format, statement);
  std::size_t skipped = 0;
  for (const Record& record : records) {
    // Counts records, not physical lines: a header with a line end inside quotes is one, and blank
    // lines among the first records count too.
    if (skipped < static_cast<std::size_t>(format.skip)) {
      ++skipped;
      continue;
    }
    // A row of nothing but separators is blank as well. One with an open quote is still read, so
    // that it is reported.
    if (Blank(record) && !record.unclosed_quote) continue;
    reader.Read(record);
  }
  reader.EndingBalance();
  return statement;
}

}  // namespace tw

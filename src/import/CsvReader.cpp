#include "import/CsvReader.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "import/AccountGroups.h"
#include "import/Amount.h"
#include "import/CsvRecords.h"
#include "import/DateFormat.h"
#include "import/PlainText.h"
#include "import/RecordRules.h"

namespace tw {
namespace {

std::string Trimmed(std::string_view text) {
  return std::string(TrimmedOf(text, " \t"));
}

std::string Lower(std::string_view text) {
  return LowerAscii(text);
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// The separator a file's name implies: a tab for .tsv, ";" for .ssv.
char DelimiterOfName(const std::string& file) {
  std::string lower = Lower(file);
  auto ends_with = [&](std::string_view end) {
    return lower.size() >= end.size() &&
           lower.compare(lower.size() - end.size(), end.size(), end) == 0;
  };
  if (ends_with(".tsv")) return '\t';
  if (ends_with(".ssv")) return ';';
  return ',';
}

// hledger's signs of an amount: a "+" is dropped, parentheses make it
// negative, two negatives cancel ("--5" and "-(5)" are 5, as "-%amount" of
// a negative amount gives), and a sign alone is no amount.
std::string WithSignsSimplified(std::string text) {
  bool negative = false, changed = true;
  while (changed) {
    changed = false;
    text = Trimmed(text);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
      negative ^= text.front() == '-';
      text.erase(0, 1);
      changed = true;
    } else if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
      negative = !negative;
      text = text.substr(1, text.size() - 2);
      changed = true;
    }
  }
  if (text.empty()) return "";
  return negative ? "-" + text : text;
}

// A bad line: the reason a field cannot be read.
struct Refusal {
  std::string field;
  std::string message;
};

// What one record gave: a line (perhaps of 0.00, counted and skipped), and
// the balance after it.
struct ReadLine {
  StatementLine line;
  std::optional<std::int64_t> balance;
};

// The fields of a line the amount comes from: those of the first posting,
// the statement's account.
struct AmountFields {
  LineField amount, in, out;
};
constexpr AmountFields kFirstPosting = {LineField::kAmount1, LineField::kAmount1In,
                                        LineField::kAmount1Out};
constexpr AmountFields kBothPostings = {LineField::kAmount, LineField::kAmountIn,
                                        LineField::kAmountOut};
constexpr AmountFields kSecondPosting = {LineField::kAmount2, LineField::kAmount2In,
                                         LineField::kAmount2Out};

class LineMaker {
 public:
  explicit LineMaker(const CsvFormat& format) : format_(format) {}

  std::optional<Refusal> Make(const RuleOutcome& outcome, ReadLine& read) {
    values_ = &outcome.values;
    StatementLine& line = read.line;
    if (std::optional<Refusal> refusal = ReadDate(line)) return refusal;
    if (std::optional<Refusal> refusal = ReadAmounts(line)) return refusal;
    line.check_number = CheckNumber(Value(LineField::kCode).value_or(""));
    line.payee = Value(LineField::kDescription).value_or("");
    if (std::optional<std::string> balance = Value(LineField::kBalance);
        balance && !balance->empty()) {
      std::optional<std::int64_t> cents =
          ParseAmount(WithSignsSimplified(*balance), format_.decimal_mark);
      if (!cents) return Refusal{"balance", Quoted(*balance) + " is not a number"};
      read.balance = cents;
    }
    line.account = Value(LineField::kAccount2).value_or("");
    line.interest = line.cents > 0 && IsInterestAccount(line.account);
    if (std::optional<std::string> group = Value(LineField::kGroup))
      line.group = std::atoi(group->c_str());
    return std::nullopt;
  }

 private:
  std::optional<std::string> Value(LineField field) const {
    const std::optional<std::string>& value = (*values_)[static_cast<std::size_t>(field)];
    if (!value) return std::nullopt;
    return Trimmed(*value);
  }

  bool Assigned(const AmountFields& fields) const {
    return Value(fields.amount) || Value(fields.in) || Value(fields.out);
  }

  std::optional<Refusal> ReadDate(StatementLine& line) const {
    std::optional<std::string> text = Value(LineField::kDate);
    if (!text) return Refusal{"date", "no date"};
    std::optional<StatementDate> date = ParseDate(*text, format_.date_format);
    if (!date) {
      std::string form = format_.date_format.empty() ? "YYYY-MM-DD" : format_.date_format;
      return Refusal{"date", Quoted(*text) + " is not a date of the form " + form};
    }
    if (!TwoDigitYear(date->year))
      return Refusal{"date", Quoted(*text) + ": the year " + std::to_string(date->year) +
                                 " does not fit the two-digit year of the entries "
                                 "(1969-1999, 2001-2068)"};
    line.date = *date;
    return std::nullopt;
  }

  // The amount of the first posting, hledger's way: amount1 (or its -in
  // and -out) when the rules give one, else amount; else the opposite of
  // the second posting's. A debit (-out) is money out and a credit (-in)
  // money in whatever their sign, for banks write debits either way ("4.50"
  // or "-4.50").
  std::optional<Refusal> ReadAmounts(StatementLine& line) const {
    const AmountFields* fields = Assigned(kFirstPosting)    ? &kFirstPosting
                                 : Assigned(kBothPostings)  ? &kBothPostings
                                 : Assigned(kSecondPosting) ? &kSecondPosting
                                                            : &kBothPostings;
    enum Sign { kAsWritten, kIn, kOut };
    struct Part {
      LineField field;
      const char* name;
      Sign sign;
    };
    std::int64_t cents = 0;
    bool any = false;
    for (const Part& part : {Part{fields->amount, "amount", kAsWritten},
                             Part{fields->in, "credit", kIn}, Part{fields->out, "debit", kOut}}) {
      std::optional<std::string> text = Value(part.field);
      if (!text) continue;
      std::string number = WithSignsSimplified(*text);
      if (number.empty()) continue;
      std::optional<std::int64_t> value = ParseAmount(number, format_.decimal_mark);
      if (!value) return Refusal{part.name, Quoted(*text) + " is not a number"};
      if (*value > kMaxCents || *value < -kMaxCents)
        return Refusal{part.name,
                       Quoted(*text) + " is out of range: an entry holds at most 999,999.99"};
      cents += part.sign == kAsWritten ? *value
               : part.sign == kIn      ? std::llabs(*value)
                                       : -std::llabs(*value);
      any = true;
    }
    if (!any) {
      bool single = Value(fields->amount).has_value();
      return Refusal{single ? "amount" : "debit",
                     single ? "no amount" : "no amount in debit or credit"};
    }
    if (cents > kMaxCents || cents < -kMaxCents)
      return Refusal{"amount",
                     "debit and credit together are out of range: an entry holds at most "
                     "999,999.99"};
    line.cents = fields == &kSecondPosting ? -cents : cents;
    return std::nullopt;
  }

  // A check number: digits, perhaps after "#", without leading zeros; a
  // code that is no number (a transaction id) gives none.
  static std::string CheckNumber(const std::string& text) {
    std::string digits = text;
    if (!digits.empty() && digits[0] == '#') digits = Trimmed(digits.substr(1));
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return "";
    std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "" : digits.substr(first);
  }

  const CsvFormat& format_;
  const std::array<std::optional<std::string>, kLineFields>* values_ = nullptr;
};

bool Blank(const std::vector<std::string>& fields) {
  return std::all_of(fields.begin(), fields.end(), [](const std::string& field) {
    return field.find_first_not_of(" \t") == std::string::npos;
  });
}

// Whether a record is a header naming the columns as the columns or the
// fields list name them, in any case.
bool NamesTheColumns(const std::vector<std::string>& fields,
                     const std::vector<std::string>& names) {
  bool any = false;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty() || names[i] == "_") continue;
    if (i >= fields.size() || Lower(Trimmed(fields[i])) != names[i]) return false;
    any = true;
  }
  return any;
}

// The transactions in the order they happened: a file whose first line is
// later than its last (or said to be newest first) is read backwards, as
// hledger reads it, and then in date order, the lines of a day in that
// order.
void PutInOrder(const CsvFormat& format, std::vector<ReadLine>& lines) {
  if (lines.empty()) return;
  auto key = [](const ReadLine& read) {
    const StatementDate& d = read.line.date;
    return d.year * 10000 + d.month * 100 + d.day;
  };
  if (format.newest_first || key(lines.front()) > key(lines.back()))
    std::reverse(lines.begin(), lines.end());
  if (format.intra_day_reversed) {
    for (auto day = lines.begin(); day != lines.end();) {
      auto next =
          std::find_if(day, lines.end(), [&](const ReadLine& r) { return key(r) != key(*day); });
      std::reverse(day, next);
      day = next;
    }
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [&](const ReadLine& a, const ReadLine& b) { return key(a) < key(b); });
}

class StatementReader {
 public:
  StatementReader(const CsvFormat& format, const std::string& file)
      : format_(format), rules_(format.rules), maker_(format) {
    statement_.file = file;
  }

  Statement Read(std::vector<CsvRecord> records) {
    std::erase_if(records, [](const CsvRecord& r) { return r.empty_line; });
    std::size_t first = 0;
    if (format_.skip) {
      first = std::min(records.size(), static_cast<std::size_t>(*format_.skip));
    } else if (!records.empty() && NamesTheColumns(Utf8Fields(records[0]), format_.rules.names)) {
      statement_.notes.push_back(statement_.file + ":" + std::to_string(records[0].line) +
                                 ": names the columns: skipped as a header");
      first = 1;
    }
    for (std::size_t i = first; i < records.size(); ++i) {
      std::optional<int> skipped = ReadRecord(records[i]);
      if (!skipped) break;
      i += static_cast<std::size_t>(*skipped);
    }
    PutInOrder(format_, lines_);
    for (ReadLine& read : lines_) {
      if (read.balance) statement_.ending_balance = read.balance;
      if (read.line.cents == 0) {
        ++statement_.zero_amounts;
      } else {
        statement_.lines.push_back(std::move(read.line));
      }
    }
    return std::move(statement_);
  }

 private:
  // The record's fields in UTF-8; a field that is not text of the file's
  // encoding is taken as cp1252 here and noted in `bad`.
  std::vector<std::string> Utf8Fields(const CsvRecord& record,
                                      std::vector<std::size_t>* bad = nullptr) const {
    std::vector<std::string> fields;
    fields.reserve(record.fields.size());
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
      std::optional<std::string> text = ToUtf8(record.fields[i], format_.encoding);
      if (!text) {
        if (bad) bad->push_back(i);
        text = ToUtf8(record.fields[i], TextEncoding::kCp1252);
      }
      fields.push_back(std::move(*text));
    }
    return fields;
  }

  // Why a record cannot be read at all: a quote left open, fewer fields
  // than the command line's columns, a named field not of the encoding.
  std::optional<Refusal> Unreadable(const CsvRecord& record) const {
    if (record.unclosed_quote) return Refusal{"", "a quoted field is not closed"};
    std::vector<std::size_t> bad;
    std::vector<std::string> fields = Utf8Fields(record, &bad);
    if (Blank(fields)) return std::nullopt;
    const std::vector<std::string>& names = format_.rules.names;
    if (format_.short_lines_refused && fields.size() < names.size())
      return Refusal{"", "has " + std::to_string(fields.size()) + " fields; the columns name " +
                             std::to_string(names.size())};
    for (std::size_t index : bad)
      if (rules_.Uses(index))
        return Refusal{index < names.size() && !names[index].empty()
                           ? names[index]
                           : "field " + std::to_string(index + 1),
                       "not UTF-8 text (name the file's encoding: latin1 or cp1252)"};
    return std::nullopt;
  }

  // Reads one record; returns how many records after it its rules skip,
  // nullopt when they end the reading.
  std::optional<int> ReadRecord(const CsvRecord& record) {
    if (std::optional<Refusal> refusal = Unreadable(record)) {
      Refuse(record, *refusal);
      return 0;
    }
    std::vector<std::string> fields = Utf8Fields(record);
    if (Blank(fields)) return 0;
    RuleOutcome outcome = rules_.Apply(fields);
    if (outcome.end) return std::nullopt;
    if (outcome.skip > 0) return outcome.skip - 1;
    ReadLine read;
    read.line.line = record.line;
    if (std::optional<Refusal> refusal = maker_.Make(outcome, read)) {
      Refuse(record, *refusal);
    } else {
      lines_.push_back(std::move(read));
    }
    return 0;
  }

  void Refuse(const CsvRecord& record, Refusal refusal) {
    statement_.bad.push_back({record.line, std::move(refusal.field), std::move(refusal.message)});
  }

  const CsvFormat& format_;
  RecordRules rules_;
  LineMaker maker_;
  Statement statement_;
  std::vector<ReadLine> lines_;
};

}  // namespace

Statement ReadCsv(std::string_view bytes, const CsvFormat& format, const std::string& file) {
  if (format.encoding == TextEncoding::kUtf8 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
    bytes.remove_prefix(3);
  char delimiter = format.delimiter.value_or(DelimiterOfName(file));
  return StatementReader(format, file).Read(SplitCsvRecords(bytes, delimiter));
}

}  // namespace tw

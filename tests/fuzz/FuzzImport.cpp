/*
 * Feeds arbitrary bytes to the CSV, rules and OFX readers and holds what comes out to what the
 * rest of the program relies on. The three entries end in the same check of a Statement, which
 * also turns its lines into entries. The CSV entry picks from a fixed set of formats, while the
 * rules entry builds its format from the input, so rules must be read and found complete before a
 * statement is read by them. An ImportError is an accepted answer just where an entry catches it;
 * a broken promise aborts through Check.
 */
#include "fuzz/FuzzImport.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzEntries.h"
#include "import/CsvReader.h"
#include "import/CsvRules.h"
#include "import/DateFormat.h"
#include "import/Encoding.h"
#include "import/Mapping.h"
#include "import/OfxReader.h"
#include "import/RulesFiles.h"

namespace tw::fuzz {
namespace {

// What the import promises of any statement a reader gives: every line
// becomes an entry the find and change forms can show.
void CheckStatement(const Statement& statement) {
  for (const StatementLine& line : statement.lines) {
    Check(line.cents != 0 && std::llabs(line.cents) <= kMaxCents,
          "an amount above 0 and at most 999,999.99");
    Check(TwoDigitYear(line.date.year).has_value(), "a year the two-digit year holds");
    Check(ParseDate(IsoDate(line.date), "").has_value(), "a date of the calendar");
    Check(ToUtf8(line.payee, TextEncoding::kUtf8).has_value(), "the payee in UTF-8");
    Check(!line.interest || line.cents > 0, "interest is money in");
    // A statement line carries its direction in the sign of cents, but an entry's amount must be
    // above 0, so the direction has to survive in the type. A line of -450 cents, for example,
    // must not become an entry with a negative amount.
    const EntryRecord entry = ToEntry(line, 7, 1);
    Check(entry.remarks.size() == 25, "the payee in 25 characters");
    Check(entry.amount > 0, "an entry's amount above 0");
    Check(entry.type == 'C' ? entry.check_number >= 1 && entry.check_number <= 9999
                            : entry.type == 'W' || entry.type == 'D' || entry.type == 'I',
          "a check numbered 1-9999, a withdrawal, a deposit or interest");
  }
  if (statement.ending_balance) {
    Check(std::llabs(*statement.ending_balance) < 10'000'000'000'000'000,
          "an ending balance of at most 13 digits");
  }
}

CsvFormat RulesFormat(const char* rules) {
  CsvFormat format;
  ReadCsvRules(rules, "fuzz.rules", format);
  return format;
}

const std::vector<CsvFormat>& CsvFormats() {
  // Built on the first call and kept, so later inputs don't pay for parsing the rules again and
  // the references handed out stay valid. Three column lists, plain and then with the European
  // choices, plus two rules files make eight formats.
  static const std::vector<CsvFormat> formats = [] {
    std::vector<CsvFormat> made;
    for (const char* columns :
         {"date,payee,amount", "date,payee,debit,credit,balance", "_,date,check,amount,payee"}) {
      CsvChoices choices;
      choices.columns = columns;
      made.push_back(MakeCsvFormat(choices));
      choices.date_format = "%d.%m.%Y";
      choices.delimiter = ";";
      choices.decimal_comma = true;
      choices.encoding = "latin1";
      made.push_back(MakeCsvFormat(choices));
    }
    // Patterns searched in payees of any length.
    made.push_back(
        RulesFormat("separator TAB\nfields date, code, description, amount-out, amount-in\n"
                    "date-format %d/%m/%y\ndecimal-mark ,\nencoding cp1252\n"
                    "if (a|b)*c\n  group 1\nif GROCER|MARKT\n& ^[A-Z]+\n  group 2\n"));
    made.push_back(
        RulesFormat("skip 1\nfields date, description, amount, code\ndate-format %m/%d/%Y\n"
                    "if COFFEE\n  group 1\nif SAFEWAY\nGROCER\n  group 2\n"));
    return made;
  }();
  return formats;
}

}  // namespace

void CsvStatement(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  // The order of CsvFormats() is part of what a corpus file means: byte 10 gives 10 % 8 = 2, the
  // plain debit and credit layout. Adding or moving a format makes old inputs exercise another
  // one.
  const CsvFormat& format = CsvFormats()[data[0] % CsvFormats().size()];
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  // No catch here: these formats are fixed and usable, so an ImportError would leave the entry as
  // a failure.
  const Statement statement = ReadCsv(bytes, format, "fuzz.csv");
  CheckStatement(statement);
  for (const BadLine& bad : statement.bad) Check(bad.line > 0, "a bad CSV line names its line");
}

// The statement the rules fuzzer reads when its input names none.
constexpr std::string_view kRulesStatement =
    "Date,Description,Amount,Code,Balance\n"
    "2024-01-03,CORNER COFFEE,-4.50,0042,95.50\n"
    "2024-01-03,\"Acme, Inc.\",100,X1,195.50\n"
    "\n"
    "01/05/2024,Rent,\"(1,200.00)\",,\n";

void RulesFiles(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Sections: the main rules, then "==> NAME" lines, each starting a file
  // of that name beside it ("statement.csv" the statement).
  MemoryRulesFiles files;
  std::string name = "main.rules";
  std::string_view statement = kRulesStatement;
  while (true) {
    // For "skip 1\n==> a.rules\nif X" the marker is at 6 and the line's end at 18, so the name
    // starts at 11 and has 18 - 6 - 5 = 7 characters. The marker needs a line break before it, so
    // "==> " at the very start of the input is plain text.
    std::size_t marker = bytes.find("\n==> ");
    std::string_view section = bytes.substr(0, marker);
    if (name == "statement.csv") {
      statement = section;
    } else {
      files.files["/fuzz/" + name] = std::string(section);
    }
    if (marker == std::string_view::npos) break;
    std::size_t end = bytes.find('\n', marker + 1);
    name = std::string(
        bytes.substr(marker + 5, end == std::string_view::npos ? end : end - marker - 5));
    // A name line that ends the input leaves nothing behind it; the loop then runs once more,
    // stores an empty file under that name and stops.
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
  }
  CsvFormat format;
  try {
    ReadCsvRules(files.files["/fuzz/main.rules"], "/fuzz/main.rules", format, files);
  } catch (const ImportError&) {
    return;  // a rules file that cannot be used is told, and nothing read
  }
  if (!WhatRulesLack(format.rules).empty()) return;
  CheckStatement(ReadCsv(statement, format, "statement.csv"));
}

void OfxStatement(const std::uint8_t* data, std::size_t size) {
  try {
    CheckStatement(
        ReadOfxText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.ofx", ""));
  } catch (const ImportError&) {
    // No statement in it, or several accounts: told, not read.
  }
}

}  // namespace tw::fuzz

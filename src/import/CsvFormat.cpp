/*
 * Builds the CsvFormat that the CSV reader works from. MakeCsvFormat starts with the defaults,
 * lets the rules file overwrite them and then the command line's choices, so the order of its
 * steps is what makes the options win. Column lists and separators go through CsvColumns and
 * CsvDelimiter, whichever source they come from. A value that cannot be used ends the work with an
 * ImportError.
 */
#include "import/CsvFormat.h"

#include <algorithm>
#include <cctype>

#include "import/CsvRules.h"
#include "import/DateFormat.h"
#include "import/FileText.h"
#include "import/Statement.h"

namespace tw {
namespace {

struct FieldName {
  std::string_view name;
  CsvField field;
};

// Our names and the names hledger's rules give the same columns.
constexpr FieldName kFieldNames[] = {
    {"date", CsvField::kDate},         {"payee", CsvField::kPayee},
    {"description", CsvField::kPayee}, {"amount", CsvField::kAmount},
    {"debit", CsvField::kDebit},       {"amount-out", CsvField::kDebit},
    {"credit", CsvField::kCredit},     {"amount-in", CsvField::kCredit},
    {"check", CsvField::kCheck},       {"code", CsvField::kCheck},
    {"balance", CsvField::kBalance},   {"", CsvField::kUnused},
    {"_", CsvField::kUnused},          {"skip", CsvField::kUnused},
};

std::string Trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return "";
  std::size_t last = text.find_last_not_of(" \t\r");
  // Quotes come off after the outer blanks, and blanks inside the quotes stay. A lone quote
  // character is kept, since a pair needs two characters.
  std::string trimmed(text.substr(first, last - first + 1));
  // A rules file may quote a name, as hledger allows.
  if (trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"')
    trimmed = trimmed.substr(1, trimmed.size() - 2);
  return trimmed;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void CheckColumns(const std::vector<CsvField>& columns) {
  auto count = [&](CsvField field) { return std::count(columns.begin(), columns.end(), field); };
  for (CsvField field : {CsvField::kDate, CsvField::kPayee, CsvField::kAmount, CsvField::kDebit,
                         CsvField::kCredit, CsvField::kCheck, CsvField::kBalance})
    if (count(field) > 1) throw ImportError("the columns name one field twice");
  if (count(CsvField::kDate) == 0) throw ImportError("the columns need a date");
  // Exactly one of the two ways must be present. "date,debit" passes; "date,payee" has neither and
  // "date,amount,debit" has both, so the two flags are equal and the list is refused.
  bool amount = count(CsvField::kAmount) > 0;
  bool debit_or_credit = count(CsvField::kDebit) + count(CsvField::kCredit) > 0;
  if (amount == debit_or_credit)
    throw ImportError("the columns need an amount, or debit and credit in its place");
}

}  // namespace

std::vector<CsvField> CsvColumns(std::string_view names, bool other_names_unused) {
  std::vector<CsvField> columns;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = names.find(',', start);
    // With no comma left, the count reaches past the end and substr takes the rest. An empty name
    // is an unused column, so "date,,amount" keeps the amount at index 2, the position of its
    // field in the record.
    std::string name = Lower(Trimmed(names.substr(start, comma - start)));
    auto known = std::find_if(std::begin(kFieldNames), std::end(kFieldNames),
                              [&](const FieldName& f) { return f.name == name; });
    if (known != std::end(kFieldNames)) {
      columns.push_back(known->field);
    } else if (other_names_unused) {
      columns.push_back(CsvField::kUnused);
    } else {
      throw ImportError("unknown column \"" + name +
                        "\" (known: date, payee, amount, debit, credit, check, balance, _)");
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  CheckColumns(columns);
  return columns;
}

char CsvDelimiter(std::string_view text) {
  std::string lower = Lower(std::string(text));
  if (lower == "\\t" || lower == "tab") return '\t';
  if (lower == "space") return ' ';
  // The quote and the line ends are refused because the record splitter gives them a meaning of
  // their own.
  if (text.size() == 1 && text[0] != '"' && text[0] != '\n' && text[0] != '\r') return text[0];
  throw ImportError("the separator \"" + std::string(text) + "\" is not one character");
}

CsvFormat MakeCsvFormat(const CsvChoices& choices) {
  CsvFormat format;
  // The rules file is read first, since everything below replaces what it set. Its group rules
  // have no option to replace them and always stay.
  if (choices.rules_file)
    ReadCsvRules(ReadFileText(*choices.rules_file), *choices.rules_file, format);
  if (choices.columns) format.columns = CsvColumns(*choices.columns, false);
  if (choices.date_format) {
    std::string why;
    if (!CheckDateFormat(*choices.date_format, &why)) throw ImportError(why);
    format.date_format = *choices.date_format;
  }
  if (choices.delimiter) format.delimiter = CsvDelimiter(*choices.delimiter);
  if (choices.skip) format.skip = *choices.skip;
  // The option can only turn the comma on; left false, it keeps the mark the rules file chose.
  if (choices.decimal_comma) format.decimal_mark = ',';
  if (choices.encoding) {
    std::optional<TextEncoding> encoding = EncodingNamed(*choices.encoding);
    if (!encoding)
      throw ImportError("the encoding is utf-8, latin1 or cp1252, not " + *choices.encoding);
    format.encoding = *encoding;
  }
  // Tested last because the columns may come from either source. A list that did come has passed
  // CheckColumns, so it has a date column.
  if (format.columns.empty())
    throw ImportError("a CSV file needs its columns named, or a rules file");
  return format;
}

}  // namespace tw

/*
 * Builds the layout by which a CSV statement is read, from a rules file, command line options or
 * both. MakeCsvFormat reads the rules file first and then lays the options over it, so the order
 * of its steps is what lets the options win. SetColumns turns a list of column names into
 * assignments such as "%2" in the same rules the file fills, and WhatRulesLack checks the combined
 * result at the end. Values that cannot be used end in an ImportError.
 */
#include "import/CsvFormat.h"

#include <algorithm>
#include <cctype>

#include "import/Amount.h"
#include "import/CsvRules.h"
#include "import/DateFormat.h"
#include "import/PlainText.h"
#include "import/RulesFiles.h"
#include "import/Statement.h"

namespace tw {
namespace {

struct FieldName {
  std::string_view name;
  LineField field;
};

constexpr FieldName kFieldNames[] = {
    {"date", LineField::kDate},
    {"description", LineField::kDescription},
    {"code", LineField::kCode},
    {"amount", LineField::kAmount},
    {"amount-in", LineField::kAmountIn},
    {"amount-out", LineField::kAmountOut},
    {"amount1", LineField::kAmount1},
    {"amount1-in", LineField::kAmount1In},
    {"amount1-out", LineField::kAmount1Out},
    {"amount2", LineField::kAmount2},
    {"amount2-in", LineField::kAmount2In},
    {"amount2-out", LineField::kAmount2Out},
    {"balance", LineField::kBalance},
    {"balance1", LineField::kBalance},
    {"account2", LineField::kAccount2},
    {"group", LineField::kGroup},
};

// Our own column names, and the fields they stand for.
constexpr FieldName kOurNames[] = {
    {"payee", LineField::kDescription},
    {"debit", LineField::kAmountOut},
    {"credit", LineField::kAmountIn},
    {"check", LineField::kCode},
};

// hledger's names that say nothing about an entry: their prefix, and
// whether a number 1-99 follows it.
struct UnusedName {
  std::string_view prefix;
  bool numbered;
};

constexpr UnusedName kUnusedNames[] = {
    {"date2", false},  {"status", false},   {"comment", false},
    {"comment", true}, {"currency", false}, {"currency", true},
    {"account", true}, {"amount", true},    {"balance", true},
};

// Takes 1 to 99 without a leading zero: "7" and "42" pass, while "0", "07" and "100" do not.
bool IsPostingNumber(std::string_view digits) {
  return !digits.empty() && digits.size() <= 2 && digits[0] != '0' &&
         std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A prefix that fits but leaves the wrong rest does not end the search, since a prefix can have
// two rows: "comment2" fails the bare "comment" and is found by the numbered one. For "amount3-in"
// the rest is "3-in", which loses its suffix and passes as 3.
bool IsUnusedName(std::string_view name) {
  for (const UnusedName& unused : kUnusedNames) {
    if (name.substr(0, unused.prefix.size()) != unused.prefix) continue;
    std::string_view rest = name.substr(unused.prefix.size());
    if (!unused.numbered) {
      if (rest.empty()) return true;
      continue;
    }
    // amountN-in and amountN-out too
    for (std::string_view suffix : {"-in", "-out"})
      if (unused.prefix == "amount" && rest.size() > suffix.size() &&
          rest.substr(rest.size() - suffix.size()) == suffix)
        rest.remove_suffix(suffix.size());
    if (IsPostingNumber(rest)) return true;
  }
  return false;
}

std::string Trimmed(std::string_view text) {
  // The blanks go before the quotes are looked for, so blanks inside the quotes stay part of the
  // name.
  std::string trimmed(TrimmedOf(text, " \t\r"));
  // A rules file may quote a name, as hledger allows.
  if (trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"')
    trimmed = trimmed.substr(1, trimmed.size() - 2);
  return trimmed;
}

std::string Lower(std::string_view text) {
  return LowerAscii(text);
}

// The field a column's name sets: in a rules file, one of hledger's names;
// on the command line, ours and the hledger names of the same fields.
std::optional<LineField> Named(const std::string& name, bool ours_only) {
  if (!ours_only) return LineFieldNamed(name, nullptr);
  for (const FieldName& ours : kOurNames)
    if (ours.name == name) return ours.field;
  // Only these names of hledger's are let through, so "amount1" or "account2" is an unknown column
  // on the command line though a rules file may use it.
  for (const char* hledger :
       {"date", "description", "amount", "amount-in", "amount-out", "code", "balance"})
    if (name == hledger) return LineFieldNamed(name, nullptr);
  return std::nullopt;
}

// Counts fields, not names, so "payee,description" is refused as well: both set the description.
void CheckColumns(const std::vector<RuleAssignment>& columns) {
  auto count = [&](LineField field) {
    return std::count_if(columns.begin(), columns.end(),
                         [&](const RuleAssignment& a) { return a.field == field; });
  };
  for (const RuleAssignment& column : columns)
    if (count(column.field) > 1) throw ImportError("the columns name one field twice");
  if (count(LineField::kDate) == 0) throw ImportError("the columns need a date");
  bool amount = count(LineField::kAmount) > 0;
  bool debit_or_credit = count(LineField::kAmountOut) + count(LineField::kAmountIn) > 0;
  // Equal means neither or both, and both cases are refused. Debit and credit may stand together,
  // or either alone.
  if (amount == debit_or_credit)
    throw ImportError("the columns need an amount, or debit and credit in its place");
}

}  // namespace

bool IsAmountField(LineField field) {
  // Lists the fields that are not amounts, so a field added to LineField counts as an amount until
  // it is excluded here.
  return field != LineField::kDate && field != LineField::kDescription &&
         field != LineField::kCode && field != LineField::kBalance &&
         field != LineField::kAccount2 && field != LineField::kGroup;
}

// The comparison is exact and the tables are in lower case, so the caller lowers the name first,
// as SetColumns does. `known` may be null when the caller does not need it.
std::optional<LineField> LineFieldNamed(std::string_view name, bool* known) {
  for (const FieldName& field : kFieldNames) {
    if (field.name != name) continue;
    if (known) *known = true;
    return field.field;
  }
  if (known) *known = IsUnusedName(name);
  return std::nullopt;
}

void SetColumns(std::string_view names, bool ours_only, CsvRules& rules) {
  std::vector<std::string> column_names;
  std::vector<RuleAssignment> columns;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = names.find(',', start);
    // At the last name comma is npos, and npos - start is still large enough for substr to take
    // all that is left. A trailing comma therefore adds one more, empty name.
    std::string name = Lower(Trimmed(names.substr(start, comma - start)));
    std::optional<LineField> field = Named(name, ours_only);
    bool unused = name.empty() || name == "_" || name == "skip";
    if (ours_only && !field && !unused)
      throw ImportError("unknown column \"" + name +
                        "\" (known: date, payee, amount, debit, credit, check, balance, _)");
    // Unused columns are pushed too, because the size after the push is the column's number in the
    // reference below: "date,_,amount" gives %1 for the date and %3 for the amount.
    column_names.push_back(unused && ours_only ? "" : name);
    if (field) columns.push_back({*field, "%" + std::to_string(column_names.size()), true});
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Checked before the rules are touched, so a refused list leaves them as they were.
  if (ours_only) CheckColumns(columns);
  rules.names = std::move(column_names);
  // The columns take the place of an earlier fields list's.
  auto first = std::find_if(rules.top.begin(), rules.top.end(),
                            [](const RuleAssignment& a) { return a.from_fields; });
  // The place is kept as an index because the erasing invalidates the iterator. It matters because
  // a later assignment wins: what followed the old list still overrides the new columns, and what
  // preceded it is still overridden. With no old list the columns go to the end.
  std::size_t at = static_cast<std::size_t>(first - rules.top.begin());
  std::erase_if(rules.top, [](const RuleAssignment& a) { return a.from_fields; });
  rules.top.insert(rules.top.begin() + static_cast<std::ptrdiff_t>(std::min(at, rules.top.size())),
                   columns.begin(), columns.end());
}

std::string WhatRulesLack(const CsvRules& rules) {
  // One assignment in any block is enough, even if that block matches few records, so an empty
  // answer does not promise that every line gets a date and an amount.
  auto given = [&](auto&& wanted) {
    auto sets = [&](const RuleAssignment& a) { return wanted(a.field); };
    return std::any_of(rules.top.begin(), rules.top.end(), sets) ||
           std::any_of(rules.blocks.begin(), rules.blocks.end(), [&](const RuleBlock& block) {
             return std::any_of(block.assignments.begin(), block.assignments.end(), sets);
           });
  };
  if (!given([](LineField f) { return f == LineField::kDate; })) return "the columns need a date";
  if (!given(IsAmountField)) return "the columns need an amount, or debit and credit in its place";
  return "";
}

char CsvDelimiter(std::string_view text) {
  std::string lower = Lower(std::string(text));
  // The first form is a backslash and the letter t, as typed in a shell or a rules file; a real
  // tab character passes as a single character below.
  if (lower == "\\t" || lower == "tab") return '\t';
  if (lower == "space") return ' ';
  // A quote or a line break cannot separate fields, since CSV uses them to enclose fields and to
  // end records.
  if (text.size() == 1 && text[0] != '"' && text[0] != '\n' && text[0] != '\r') return text[0];
  throw ImportError("the separator \"" + std::string(text) + "\" is not one character");
}

CsvFormat MakeCsvFormat(const CsvChoices& choices) {
  CsvFormat format;
  if (choices.rules_file) {
    // Set before the rules are read, so that the reading can still replace it. Guessing changes
    // results: "1,234" comes out as 1.23, where the default point would make it 1234.00.
    format.decimal_mark = kGuessedMark;
    DiskRulesFiles files;
    ReadCsvRules(files.Read(*choices.rules_file), *choices.rules_file, format, files);
  }
  if (choices.columns) {
    // Replaces only what the rules file's fields list assigned; its other assignments and its if
    // blocks stay in force.
    SetColumns(*choices.columns, true, format.rules);
    format.short_lines_refused = true;
  }
  if (choices.date_format) {
    std::string why;
    if (!CheckDateFormat(*choices.date_format, &why)) throw ImportError(why);
    format.date_format = *choices.date_format;
  }
  if (choices.delimiter) format.delimiter = CsvDelimiter(*choices.delimiter);
  // A given 0 differs from no value: it states that no records precede the data, while an unset
  // skip leaves the header to be found.
  if (choices.skip) format.skip = *choices.skip;
  // The option can only turn the comma on; when it is false, the mark from the rules file or the
  // default stands.
  if (choices.decimal_comma) format.decimal_mark = ',';
  if (choices.encoding) {
    std::optional<TextEncoding> encoding = EncodingNamed(*choices.encoding);
    if (!encoding)
      throw ImportError("the encoding is utf-8, latin1 or cp1252, not " + *choices.encoding);
    format.encoding = *encoding;
  }
  if (!choices.rules_file && !choices.columns)
    throw ChoiceError("a CSV file needs its columns named, or a rules file",
                      "name its columns with --csv-columns LIST (date,payee,amount...) or give "
                      "its rules with --rules FILE");
  // Reading rules_file here is sound because columns that passed CheckColumns always supply a date
  // and an amount, so something can be lacking only when the rules file is the sole source.
  if (std::string lack = WhatRulesLack(format.rules); !lack.empty())
    throw ImportError(*choices.rules_file + ": " + lack);
  return format;
}

}  // namespace tw

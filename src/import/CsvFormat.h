#pragma once
// The layout of a CSV statement: which fields hold what, how dates and
// amounts are written, and the rules that set a line's fields. It comes
// from the command line's options, from a rules file, or both (the options
// win). The columns of the options become rules of their own, so one
// reader serves both.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/Encoding.h"

namespace re2 {
class RE2;
}

namespace tw {

// The fields a line's values come from, as hledger names them, and the
// purchase group of our own. Others that hledger knows mean nothing here.
enum class LineField {
  kDate,
  kDescription,
  kCode,
  kAmount,
  kAmountIn,
  kAmountOut,
  kAmount1,
  kAmount1In,
  kAmount1Out,
  kAmount2,
  kAmount2In,
  kAmount2Out,
  kBalance,
  kAccount2,
  kGroup,
};
inline constexpr std::size_t kLineFields = 15;

// A value for a field: text with references to the record's fields ("%2",
// "%payee").
struct RuleAssignment {
  LineField field;
  std::string value;
  bool from_fields = false;  // made by the fields list
};

// A pattern an if block matches: a case-insensitive regular expression
// searched in one field of the record, or in the whole record.
struct RulePattern {
  std::string field;  // a field's name or number; "" for the whole record
  std::shared_ptr<const re2::RE2> regex;
  bool and_previous = false;  // must match as well as the pattern before
};

// An if block (or a row of a conditional table): when any of its patterns
// match (each with those joined to it by "&"), its assignments win over
// those of the top level, a later block's over an earlier one's.
struct RuleBlock {
  std::vector<RulePattern> patterns;
  std::vector<RuleAssignment> assignments;
  std::optional<int> skip;  // skips the record and the next skip - 1
  bool end = false;         // stops the reading there
};

struct CsvRules {
  std::vector<std::string> names;   // the fields list's names, lower case; "" for none
  std::vector<RuleAssignment> top;  // in the file's order; a later one wins
  std::vector<RuleBlock> blocks;    // in the file's order
};

struct CsvFormat {
  CsvRules rules;
  std::string date_format;        // "" reads ISO dates
  std::optional<char> delimiter;  // none: by the file's name (.tsv, .ssv), else ","
  std::optional<int> skip;        // records before the data; none: a header is found
  char decimal_mark = '.';        // or kGuessedMark (Amount.h)
  TextEncoding encoding = TextEncoding::kUtf8;
  bool newest_first = false;         // the file lists the latest first
  bool intra_day_reversed = false;   // each day's lines run the other way
  bool short_lines_refused = false;  // a line with fewer fields than the columns
};

// What the command line says about the layout; what it leaves unset comes
// from the rules file, else the defaults.
struct CsvChoices {
  std::optional<std::string> rules_file;
  std::optional<std::string> columns;  // "date,payee,amount"
  std::optional<std::string> date_format;
  std::optional<std::string> delimiter;
  std::optional<int> skip;
  bool decimal_comma = false;
  std::optional<std::string> encoding;
};

// The format the choices make, with the rules file read (and the files it
// includes) from the disk. Raises ImportError for a value it cannot use,
// naming the option or the rules file's line, and ChoiceError when there
// are neither columns nor rules.
CsvFormat MakeCsvFormat(const CsvChoices& choices);

// The fields list `names` (separated by commas) into the rules: each name
// names a field, and one of hledger's field names (date, description,
// amount, amount-in, amount-out, code, balance, amount1...) also sets that
// field to the column. `ours_only` is the command line's --csv-columns:
// then the names are ours (date, payee, amount, debit for money out, credit
// for money in, check, balance) or hledger's of the same fields
// (description, amount-out, amount-in, code), "" or "_" mark a column not
// used, and the date and either the amount or a debit or credit column are
// needed, each at most once; ImportError otherwise. In a rules file our
// names are names like any other, as hledger reads them.
void SetColumns(std::string_view names, bool ours_only, CsvRules& rules);

// "," ";" "|" a tab ("\t", "tab") or a blank ("space"): the one character;
// ImportError otherwise.
char CsvDelimiter(std::string_view text);

// The field a name of hledger's (or "group") sets in the rules; nullopt for
// one that means nothing here. `known` tells whether hledger knows it.
std::optional<LineField> LineFieldNamed(std::string_view name, bool* known);

// Whether the field gives an amount of a posting (amount, amount1-in...).
bool IsAmountField(LineField field);

// What the rules lack to make a line ("the columns need a date"); "" when
// they assign a date and an amount somewhere.
std::string WhatRulesLack(const CsvRules& rules);

}  // namespace tw

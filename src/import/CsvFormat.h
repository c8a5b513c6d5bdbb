#pragma once
// The layout of a CSV statement: which column holds what, how dates and
// amounts are written, and the rules that give payees a purchase group. It
// comes from the command line's options, from a rules file, or both (the
// options win).

#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "import/Encoding.h"

namespace tw {

enum class CsvField { kUnused, kDate, kPayee, kAmount, kDebit, kCredit, kCheck, kBalance };

// How much of a payee the rules' patterns search, and the longest pattern a
// rules file may give: the regular expressions recurse by the character,
// and a payee as long as a file (a quote left open) would run the stack out.
inline constexpr std::size_t kMostPatternText = 256;

// A rule of the rules file: a payee that matches one of the alternatives
// (each a list of patterns that must all match) gets the group.
struct GroupRule {
  std::vector<std::vector<std::regex>> alternatives;
  int group = 0;
};

struct CsvFormat {
  std::vector<CsvField> columns;
  std::string date_format;  // "" reads ISO dates
  char delimiter = ',';
  int skip = 0;  // header lines
  char decimal_mark = '.';
  TextEncoding encoding = TextEncoding::kUtf8;
  std::vector<GroupRule> rules;  // a later matching rule wins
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

// The format the choices make, with the rules file read. Raises ImportError
// for a value it cannot use, naming the option or the rules file's line.
CsvFormat MakeCsvFormat(const CsvChoices& choices);

// The columns of a list of names separated by commas: date; payee (or
// description); amount (signed); debit (amount-out, money out whatever its
// sign) and credit (amount-in, money in); check
// (code); balance; and "", "_" or "skip" for a column not used. Any other
// name is unknown, and raises ImportError unless `other_names_unused` (a
// rules file may name columns it does not use). The date and either the
// amount or a debit or credit column are needed, each at most once.
std::vector<CsvField> CsvColumns(std::string_view names, bool other_names_unused);

// "," ";" "|" a tab ("\t", "tab") or a blank ("space"): the one character;
// ImportError otherwise.
char CsvDelimiter(std::string_view text);

}  // namespace tw

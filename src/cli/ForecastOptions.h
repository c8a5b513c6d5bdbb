#pragma once
// The options of `tallywix bills`, `tallywix forecast` and `tallywix
// income`.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tw {

// bills and forecast: [--days N] [--account N | --all] [--csv] [DIR].
struct AheadOptions {
  int days = 0;
  std::optional<int> account;  // --account N
  bool all = false;            // --all (bills only)
  bool csv = false;
  std::optional<std::string> dir;
};

// What each command takes beyond the common options.
struct AheadCommand {
  const char* name;  // "bills"
  const char* usage;
  int default_days;
  bool takes_all;
};

// Fills `options` from the words after the command's name. Returns the exit
// status when the run ends here: --help writes the usage to `out`, a
// mistake goes to `err` with the usage.
std::optional<int> ParseAheadOptions(const AheadCommand& command,
                                     const std::vector<std::string>& args, AheadOptions& options,
                                     std::ostream& out, std::ostream& err);

// A date as the files store it, two-digit year.
struct IncomeDay {
  int month = 0, day = 0, year = 0;
};

// income: add, change ID, delete ID or list, each [DIR]; add and change take
// the income's fields, each optional for change.
struct IncomeOptions {
  std::string action;  // "add", "change", "delete", "list"
  int number = 0;      // the income of change and delete
  std::optional<int> account;
  std::optional<std::string> payee;  // code page 437
  std::optional<double> amount;
  std::optional<IncomeDay> date;
  std::optional<char> repeat;  // M, Y or N
  std::optional<std::string> dir;
};

std::optional<int> ParseIncomeOptions(const std::vector<std::string>& args, IncomeOptions& options,
                                      std::ostream& out, std::ostream& err);

extern const char* const kIncomeUsage;

}  // namespace tw

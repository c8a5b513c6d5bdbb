#include "cli/ImportOptions.h"

#include <cctype>
#include <functional>
#include <map>

#include "cli/OptionNumber.h"
#include "text/ExitStatus.h"

namespace tw {
namespace {

constexpr const char* kUsage =
    "usage: tallywix import [OPTION...] FILE [DIR]\n"
    "\n"
    "Adds the transactions of a bank statement FILE (OFX, QFX or CSV) to a\n"
    "checking account of the data directory DIR (found as tallywix finds it).\n"
    "\n"
    "  --account N        the checking account 1-10 (default: config.tw's active one)\n"
    "  --dry-run          show what would be added; save nothing\n"
    "  --skip-bad         save the good lines of a file with bad ones\n"
    "  --group N          the purchase group 0-99 of money out (default 0)\n"
    "  --ofx-account ID   the account of an OFX file that holds several\n"
    "  --csv-columns LIST the CSV columns: date, payee, amount (or debit and\n"
    "                     credit), check, balance, _ for one not used\n"
    "  --date-format F    e.g. %m/%d/%Y or %d.%m.%Y (default %Y-%m-%d)\n"
    "  --delimiter C      the separator of the CSV fields (default ,)\n"
    "  --skip N           header lines to pass over\n"
    "  --decimal-comma    amounts are written 1.234,56\n"
    "  --encoding E       utf-8 (default), latin1 or cp1252\n"
    "  --rules FILE       the CSV layout and purchase groups in hledger's rules format\n";

int Mistake(std::ostream& err, const std::string& what) {
  err << "tallywix import: " << what << "\n" << kUsage;
  return exit_status::kUsage;
}

}  // namespace

std::optional<int> ParseImportOptions(const std::vector<std::string>& args, ImportOptions& options,
                                      std::ostream& out, std::ostream& err) {
  CsvChoices& csv = options.statement.csv;
  using Setter = std::function<std::optional<std::string>(const std::string&)>;
  auto number = [](std::optional<int>& into, int min, int max, const char* what) -> Setter {
    return [&into, min, max, what](const std::string& text) -> std::optional<std::string> {
      into = OptionNumber(text, min, max);
      if (!into) return std::string(what);
      return std::nullopt;
    };
  };
  auto text = [](std::optional<std::string>& into) -> Setter {
    return [&into](const std::string& value) -> std::optional<std::string> {
      into = value;
      return std::nullopt;
    };
  };
  std::optional<int> group;
  std::optional<std::string> ofx_account;
  const std::map<std::string, Setter> with_value = {
      {"--account", number(options.account, 1, 10, "--account takes an account 1-10")},
      {"--group", number(group, 0, 99, "--group takes a purchase group 0-99")},
      {"--skip", number(csv.skip, 0, 1000000, "--skip takes a number of lines")},
      {"--ofx-account", text(ofx_account)},
      {"--csv-columns", text(csv.columns)},
      {"--date-format", text(csv.date_format)},
      {"--delimiter", text(csv.delimiter)},
      {"--encoding", text(csv.encoding)},
      {"--rules", text(csv.rules_file)},
  };
  std::vector<std::string> words;
  bool options_end = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    if (options_end || arg.size() < 2 || arg[0] != '-') {
      words.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_end = true;
    } else if (arg == "--help") {
      out << kUsage;
      return exit_status::kEnded;
    } else if (arg == "--dry-run") {
      options.dry_run = true;
    } else if (arg == "--skip-bad") {
      options.skip_bad = true;
    } else if (arg == "--decimal-comma") {
      csv.decimal_comma = true;
    } else {
      std::optional<std::string> value;
      if (std::size_t equals = arg.find('='); equals != std::string::npos) {
        value = arg.substr(equals + 1);
        arg = arg.substr(0, equals);
      }
      auto setter = with_value.find(arg);
      if (setter == with_value.end()) return Mistake(err, "unknown option " + arg);
      if (!value) {
        if (i + 1 >= args.size()) return Mistake(err, arg + " needs a value");
        value = args[++i];
      }
      if (std::optional<std::string> why = setter->second(*value)) return Mistake(err, *why);
    }
  }
  if (words.empty()) return Mistake(err, "name the statement FILE");
  if (words.size() > 2) return Mistake(err, "too many words: FILE and DIR at most");
  options.file = words[0];
  if (words.size() == 2) options.dir = words[1];
  options.group = group.value_or(0);
  options.statement.ofx_account = ofx_account.value_or("");
  return std::nullopt;
}

}  // namespace tw

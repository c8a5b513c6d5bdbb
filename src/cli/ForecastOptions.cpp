/*
 * Parses the command lines of the look-ahead commands and of "income". Both parsers work in two
 * passes: Split sorts the words into options and other words, then the values are checked and put
 * into the options struct. A request for help is answered between the two, so bad values don't
 * matter then, but an unknown option does. The first mistake found ends the parse and may leave
 * the struct partly filled, so it is complete only when nullopt is returned.
 */
#include "cli/ForecastOptions.h"

#include <cctype>
#include <map>
#include <set>

#include "cli/OptionNumber.h"
#include "import/DateFormat.h"
#include "records/IncomeRecord.h"
#include "text/Cp437.h"
#include "text/ExitStatus.h"
#include "text/TextValues.h"

namespace tw {

const char* const kIncomeUsage =
    "usage: tallywix income add --account N --payee TEXT --amount X --date DATE\n"
    "                           --repeat monthly|yearly|once [DIR]\n"
    "       tallywix income change ID [--account N] [--payee TEXT] [--amount X]\n"
    "                           [--date DATE] [--repeat monthly|yearly|once] [DIR]\n"
    "       tallywix income delete ID [DIR]\n"
    "       tallywix income list [DIR]\n"
    "\n"
    "The expected income of the data directory DIR (found as tallywix finds it),\n"
    "kept in INCOME.DAT: money expected into checking account N (1-10) from\n"
    "DATE (YYYY-MM-DD or MM/DD/YY) on, once or every month or year. list shows\n"
    "each with its ID.\n";

namespace {

// The --days message spells this limit out, so the two have to change together.
constexpr int kMostDays = 366;
// Compared with the size in code page 437, where a character is one byte; the --payee message
// repeats the number.
constexpr std::size_t kPayeeWidth = 25;

// The words of a command line: the options with their values, in order, and
// the other words.
struct Words {
  // A list, not a map: a repeated option stays in, both values are checked and the later one wins.
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<std::string> others;
  bool help = false;
};

// Splits `args`; `flags` take no value, `valued` one (`--name VALUE` or
// `--name=VALUE`). Returns what is wrong, or nullopt.
std::optional<std::string> Split(const std::vector<std::string>& args,
                                 const std::set<std::string>& flags,
                                 const std::set<std::string>& valued, Words& words) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    // An empty word and a lone "-" count as other words; "-x" goes on and ends as an unknown
    // option.
    if (arg.size() < 2 || arg[0] != '-') {
      words.others.push_back(arg);
      continue;
    }
    // Doesn't stop the loop, so an unknown option after --help is still a mistake.
    if (arg == "--help") {
      words.help = true;
      continue;
    }
    std::optional<std::string> value;
    // Cuts at the first "=" and leaves later ones in the value: "--payee=A=B" gives "--payee" and
    // "A=B".
    if (std::size_t equals = arg.find('='); equals != std::string::npos) {
      value = arg.substr(equals + 1);
      arg = arg.substr(0, equals);
    }
    // A flag written with a value, such as "--csv=1", fails this test and is reported as unknown.
    if (flags.count(arg) && !value) {
      words.options.emplace_back(arg, "");
    } else if (valued.count(arg)) {
      if (!value && i + 1 >= args.size()) return arg + " needs a value";
      // The next word is taken whatever it looks like, so "--amount -5" passes "-5" on to the
      // value check; ++i keeps it from being read again as an option. "--payee=" gives an empty
      // value and leaves the next word alone.
      words.options.emplace_back(arg, value ? *value : args[++i]);
    } else {
      return "unknown option " + arg;
    }
  }
  return std::nullopt;
}

// Returns the status so that a parser can report and end in one statement.
int Mistake(std::ostream& err, const char* command, const std::string& what, const char* usage) {
  err << "tallywix " << command << ": " << what << "\n" << usage;
  return exit_status::kUsage;
}

// YYYY-MM-DD or MM/DD/YY (or M/D/YY), with the checks of the bill form: a
// month 1-12, a day 1-31 (2/31 falls on the month's last day) and a year
// the files' two digits hold.
std::optional<IncomeDay> DateOf(const std::string& text) {
  // A single dash anywhere selects the ISO form; the text is then cut at dashes alone.
  const bool iso = text.find('-') != std::string::npos;
  // Starts with one empty part, so there is one part more than separators: "3/4/25" becomes "3",
  // "4", "25".
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == (iso ? '-' : '/'))
      parts.emplace_back();
    else
      parts.back() += c;
  }
  if (parts.size() != 3) return std::nullopt;
  // The year comes first in the ISO form and last in the other, which shifts month and day by one:
  // 2025-03-04 has them at 1 and 2, 03/04/25 at 0 and 1.
  const std::string& year_text = parts[iso ? 0 : 2];
  std::optional<int> year;
  if (iso && year_text.size() == 4) {
    if (std::optional<int> full = OptionNumber(year_text, 0, 9999)) year = TwoDigitYear(*full);
  } else if (!iso && year_text.size() == 2) {
    // The range starts at 1, so "00" is refused, in line with the message that rules out 2000.
    year = OptionNumber(year_text, 1, 99);
  }
  const std::optional<int> month = OptionNumber(parts[iso ? 1 : 0], 1, 12);
  const std::optional<int> day = OptionNumber(parts[iso ? 2 : 1], 1, 31);
  if (!year || !month || !day) return std::nullopt;
  return IncomeDay{*month, *day, *year};
}

std::optional<char> RepeatOf(const std::string& text) {
  if (text == "monthly") return kMonthlyIncome;
  if (text == "yearly") return kYearlyIncome;
  if (text == "once") return kOnceIncome;
  return std::nullopt;
}

// The value of one income option into `options`; what is wrong, or nullopt.
std::optional<std::string> TakeIncomeOption(const std::string& name, const std::string& value,
                                            IncomeOptions& options) {
  if (name == "--account") {
    options.account = OptionNumber(value, 1, 10);
    if (!options.account) return "--account takes an account 1-10";
  } else if (name == "--payee") {
    // Converted before it is measured: "é" is two bytes in UTF-8 but counts as one here.
    options.payee = Utf8ToCp437(value);
    if (options.payee->size() > kPayeeWidth) return "--payee takes at most 25 characters";
  } else if (name == "--amount") {
    options.amount = AmountValue(value);
    // Written as "not above 0", so that a NaN would be refused along with zero and negative
    // amounts.
    if (!options.amount || !(*options.amount > 0) || *options.amount >= 10'000'000)
      return "--amount takes an amount above 0 and below 10,000,000, such as 1,234.56: not " +
             value;
  } else if (name == "--date") {
    options.date = DateOf(value);
    if (!options.date)
      return "--date takes a date YYYY-MM-DD or MM/DD/YY (1969 to 2068, not 2000): not " + value;
  } else if (name == "--repeat") {
    options.repeat = RepeatOf(value);
    if (!options.repeat) return "--repeat takes monthly, yearly or once: not " + value;
  }
  // No branch for other names is needed, since Split lets just these five through.
  return std::nullopt;
}

// What an income action needs, or nullopt when it has it.
std::optional<std::string> IncomeWordsFault(IncomeOptions& options,
                                            const std::vector<std::string>& others) {
  // Counts the leading words that the action takes up: the action itself, and for change and
  // delete the ID too.
  std::size_t used = 1;
  if (options.action == "change" || options.action == "delete") {
    std::optional<int> number =
        others.size() > 1 ? OptionNumber(others[1], 1, 32767) : std::nullopt;
    if (!number) return "name the income's ID (income list shows them)";
    options.number = *number;
    used = 2;
  } else if (options.action != "add" && options.action != "list") {
    return "say add, change, delete or list";
  }
  if (others.size() > used + 1) return "too many words";
  // One word beyond those is DIR: "list books" has 2 words with 1 used, "change 7 books" has 3
  // with 2 used.
  if (others.size() == used + 1) options.dir = others[used];
  const bool fields =
      options.account || options.payee || options.amount || options.date || options.repeat;
  if ((options.action == "delete" || options.action == "list") && fields)
    return options.action + " takes no income fields";
  if (options.action == "add" &&
      !(options.account && options.payee && options.amount && options.date && options.repeat))
    return "add needs --account, --payee, --amount, --date and --repeat";
  return std::nullopt;
}

}  // namespace

std::optional<int> ParseAheadOptions(const AheadCommand& command,
                                     const std::vector<std::string>& args, AheadOptions& options,
                                     std::ostream& out, std::ostream& err) {
  std::set<std::string> flags = {"--csv"};
  // Without this, Split refuses --all, so options.all stays as it was.
  if (command.takes_all) flags.insert("--all");
  Words words;
  if (auto why = Split(args, flags, {"--days", "--account"}, words))
    return Mistake(err, command.name, *why, command.usage);
  if (words.help) {
    out << command.usage;
    return exit_status::kEnded;
  }
  // Set before the options are read, so that --days can replace it.
  options.days = command.default_days;
  for (const auto& [name, value] : words.options) {
    if (name == "--days") {
      std::optional<int> days = OptionNumber(value, 0, kMostDays);
      if (!days) return Mistake(err, command.name, "--days takes 0-366 days", command.usage);
      options.days = *days;
    } else if (name == "--account") {
      options.account = OptionNumber(value, 1, 10);
      if (!options.account)
        return Mistake(err, command.name, "--account takes an account 1-10", command.usage);
    } else if (name == "--all") {
      options.all = true;
    } else if (name == "--csv") {
      options.csv = true;
    }
  }
  // Tested after the loop, so the order of the two on the command line makes no difference.
  if (options.all && options.account)
    return Mistake(err, command.name, "--account and --all: one or the other", command.usage);
  if (words.others.size() > 1) return Mistake(err, command.name, "too many words", command.usage);
  if (!words.others.empty()) options.dir = words.others[0];
  return std::nullopt;
}

std::optional<int> ParseIncomeOptions(const std::vector<std::string>& args, IncomeOptions& options,
                                      std::ostream& out, std::ostream& err) {
  Words words;
  if (auto why = Split(args, {}, {"--account", "--payee", "--amount", "--date", "--repeat"}, words))
    return Mistake(err, "income", *why, kIncomeUsage);
  if (words.help) {
    out << kIncomeUsage;
    return exit_status::kEnded;
  }
  // Values are checked before the action word, so a bad amount is reported first even when the
  // action is wrong too.
  for (const auto& [name, value] : words.options)
    if (auto why = TakeIncomeOption(name, value, options))
      return Mistake(err, "income", *why, kIncomeUsage);
  // Has to come before others[0] is read below; IncomeWordsFault also relies on there being an
  // action word.
  if (words.others.empty())
    return Mistake(err, "income", "say add, change, delete or list", kIncomeUsage);
  options.action = words.others[0];
  if (auto why = IncomeWordsFault(options, words.others))
    return Mistake(err, "income", *why, kIncomeUsage);
  return std::nullopt;
}

}  // namespace tw

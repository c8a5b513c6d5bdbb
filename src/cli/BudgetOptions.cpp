/*
 * Turns the words after "budget" into BudgetOptions, or into a message and an exit status. The
 * loop reads each option and checks its value by itself; Check then judges the options together
 * against the action, since they may come in any order. The action has to be known before the
 * loop, because --months means twelve amounts for `set` but a length of history for `fill`. A
 * result of nullopt means that the command can run, and Set and Fill rely on it for the options
 * they dereference without a test.
 */
#include "cli/BudgetOptions.h"

#include <cctype>
#include <map>

#include "cli/OptionNumber.h"
#include "text/ExitStatus.h"
#include "text/TextValues.h"

namespace tw {
namespace {

constexpr const char* kUsage =
    "usage: tallywix budget [--account N | --all] [--year YYYY] [--month M] [--csv] [DIR]\n"
    "       tallywix budget set --account N --group G (--amount X | --months X1,...,X12)\n"
    "                           [--rollover on|off] [--year YYYY] [DIR]\n"
    "       tallywix budget fill --account N --months 3|12 [--year YYYY] [--dry-run] [DIR]\n"
    "\n"
    "Shows the budgets of a checking account (default: config.tw's active one) or\n"
    "of all accounts for a month (default: this month), or with --year alone for\n"
    "the year; --csv as CSV. `set` sets a purchase group's budget for every month\n"
    "or for each of the twelve, `fill` sets each named group's to what it spent\n"
    "on average over the 3 or 12 whole months before this month, rounded up to\n"
    "the dollar. The budget year is this year unless --year gives one.\n";

int Mistake(std::ostream& err, const std::string& what) {
  err << "tallywix budget: " << what << "\n" << kUsage;
  return exit_status::kUsage;
}

// An amount as the forms read one; nullopt for one that is no number, is
// negative or above $999,999.99.
std::optional<Cents> Amount(const std::string& text) {
  std::optional<double> value = AmountValue(text);
  // Blank text is refused here, so an empty value such as "--amount=" or a gap between two commas
  // does not pass as an amount.
  if (!value || text.find_first_not_of(' ') == std::string::npos) return std::nullopt;
  return BudgetAmount(*value);
}

constexpr const char* kAmountRefused = "is no amount from 0 to 999,999.99";

// --months of `set`: twelve amounts separated by commas (so none of them
// has thousands separators).
std::optional<std::string> TwelveAmounts(const std::string& text,
                                         std::optional<std::array<Cents, kMonths>>& into) {
  // The amounts are collected here and handed over only when all twelve are good, so a refused
  // list leaves `into` untouched.
  std::array<Cents, kMonths> amounts{};
  std::size_t from = 0;
  for (int month = 0; month < kMonths; ++month) {
    const std::size_t comma = text.find(',', from);
    // A comma must follow each of the first eleven amounts and none the twelfth. "1,2" fails at
    // the second amount, where the comma is missing; a list of thirteen fails at the twelfth,
    // where one is still found.
    if ((comma == std::string::npos) != (month == kMonths - 1))
      return std::string(
          "--months takes twelve amounts separated by commas, without thousands "
          "separators");
    // For the last amount `comma` is npos, and substr cuts the huge count down to the end of the
    // text.
    const std::string part = text.substr(from, comma - from);
    std::optional<Cents> amount = Amount(part);
    if (!amount) return "--months: \"" + part + "\" " + kAmountRefused;
    amounts[month] = *amount;
    from = comma + 1;
  }
  into = amounts;
  return std::nullopt;
}

// Returns why the options do not fit the action, or nullopt when nothing is wrong.
std::optional<std::string> Check(const BudgetOptions& options) {
  // --months lands in `amounts` or in `history_months` depending on the action, so both are looked
  // at.
  const bool months_given = options.amounts || options.history_months;
  switch (options.action) {
    case BudgetAction::kShow:
      if (options.all && options.account) return "--account and --all: one or the other";
      if (options.group || options.amounts || options.rollover || months_given || options.dry_run)
        return "--group, --amount, --months, --rollover and --dry-run go with set or fill";
      break;
    case BudgetAction::kSet:
      if (!options.account || !options.group) return "budget set needs --account and --group";
      // --amount and --months of `set` both fill `amounts`, so one test covers the two.
      if (!options.amounts) return "budget set needs --amount or --months";
      if (options.all || options.month || options.csv || options.dry_run)
        return "budget set takes --account, --group, --amount or --months, --rollover, --year";
      break;
    case BudgetAction::kFill:
      if (!options.account || !options.history_months)
        return "budget fill needs --account and --months 3 or 12";
      if (options.all || options.month || options.csv || options.group || options.rollover)
        return "budget fill takes --account, --months, --year and --dry-run";
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> ParseBudgetOptions(const std::vector<std::string>& args, BudgetOptions& options,
                                      std::ostream& out, std::ostream& err) {
  std::size_t first = 0;
  // The action counts only as the very first word; after an option, "set" would be taken as the
  // directory.
  if (!args.empty() && (args[0] == "set" || args[0] == "fill")) {
    options.action = args[0] == "set" ? BudgetAction::kSet : BudgetAction::kFill;
    first = 1;
  }
  std::vector<std::string> words;
  for (std::size_t i = first; i < args.size(); ++i) {
    std::string arg = args[i];
    // A lone "-" or an empty word is treated as a directory, not as an option.
    if (arg.size() < 2 || arg[0] != '-') {
      words.push_back(arg);
      continue;
    }
    if (arg == "--help") {
      out << kUsage;
      return exit_status::kEnded;
    }
    // These three take no value. Written as "--all=1" one of them misses this test and ends as an
    // unknown option.
    if (arg == "--all" || arg == "--csv" || arg == "--dry-run") {
      (arg == "--all" ? options.all : arg == "--csv" ? options.csv : options.dry_run) = true;
      continue;
    }
    std::optional<std::string> value;
    // Both "--year=2024" and "--year 2024" work. After an equals sign the value counts as given
    // even when empty, so the next word is not used up.
    if (std::size_t equals = arg.find('='); equals != std::string::npos) {
      value = arg.substr(equals + 1);
      arg = arg.substr(0, equals);
    }
    if (!value) {
      if (i + 1 >= args.size()) return Mistake(err, arg + " needs a value");
      // The next word is taken as it is, even when it begins with a dash, and the loop then skips
      // it.
      value = args[++i];
    }
    if (arg == "--account") {
      // The assignment is tested as an optional: empty means that the text was no number in the
      // range.
      if (!(options.account = OptionNumber(*value, 1, 10)))
        return Mistake(err, "--account takes an account 1-10");
    } else if (arg == "--group") {
      if (!(options.group = OptionNumber(*value, kFirstBudgetGroup, kLastBudgetGroup)))
        return Mistake(err, "--group takes a purchase group 1-99");
    } else if (arg == "--year") {
      // The range only bounds the number; BudgetYearHeld then decides, and refuses 2000, for
      // example.
      options.year = OptionNumber(*value, 0, 9999);
      if (!options.year || !BudgetYearHeld(*options.year))
        return Mistake(err,
                       "--year takes a year the entries' two-digit years hold: "
                       "1969-1999 or 2001-2068");
    } else if (arg == "--month") {
      if (!(options.month = OptionNumber(*value, 1, kMonths)))
        return Mistake(err, "--month takes a month 1-12");
    } else if ((arg == "--amount" || arg == "--months") && options.amounts) {
      // This stands before the branches that fill `amounts`, so a second list cannot silently
      // replace the first.
      return Mistake(err, "one --amount or --months");
    } else if (arg == "--amount") {
      std::optional<Cents> amount = Amount(*value);
      if (!amount) return Mistake(err, "--amount \"" + *value + "\" " + kAmountRefused);
      options.amounts.emplace();
      // One amount becomes twelve equal ones, so `set` handles both options alike.
      options.amounts->fill(*amount);
    } else if (arg == "--months" && options.action == BudgetAction::kFill) {
      options.history_months = OptionNumber(*value, 3, 12);
      // An empty optional differs from both 3 and 12, so text that is no number is refused here
      // along with 4 to 11.
      if (options.history_months != 3 && options.history_months != 12)
        return Mistake(err, "--months takes 3 or 12 (months of history)");
    } else if (arg == "--months") {
      if (std::optional<std::string> why = TwelveAmounts(*value, options.amounts))
        return Mistake(err, *why);
    } else if (arg == "--rollover") {
      if (*value != "on" && *value != "off") return Mistake(err, "--rollover takes on or off");
      options.rollover = *value == "on";
    } else {
      return Mistake(err, "unknown option " + arg);
    }
  }
  if (words.size() > 1) return Mistake(err, "too many words: DIR at most");
  if (words.size() == 1) options.dir = words[0];
  // This waits until all words are read, as an option may still follow that the action needs or
  // refuses.
  if (std::optional<std::string> why = Check(options)) return Mistake(err, *why);
  return std::nullopt;
}

}  // namespace tw

/*
 * Turns the words after the subcommand into a ReconcileOptions, or into an exit status when the
 * run ends at once. ParseReconcileOptions walks the words and passes those starting with two
 * dashes to ReadOption, which fetches values through ValueOf. They share the index i by reference,
 * so a value in the next word is used up and not read again as DIR. Reasons travel back as
 * strings, and Mistake prints them with the usage.
 */
#include "cli/ReconcileOptions.h"

#include "reconcile/StatementValues.h"
#include "text/ExitStatus.h"

namespace tw {
namespace {

constexpr const char* kUsage =
    "usage: tallywix reconcile [--account N] [--date DATE --balance X] [--opening X]\n"
    "                          [--auto] [--dry-run] [DIR]\n"
    "       tallywix reconcile --list [DIR]\n"
    "       tallywix reconcile --verify [DIR]\n"
    "\n"
    "Reconciles a checking account of the data directory DIR with its bank\n"
    "statement as of the statement's date: the opening balance, the entries not\n"
    "yet verified up to that date with their marks, the difference and the\n"
    "entries that would make it up.\n"
    "\n"
    "  --account N   the checking account 1-10 (default: config.tw's active one)\n"
    "  --date DATE   the statement's closing date, MM/DD/YY or YYYY-MM-DD\n"
    "  --balance X   its ending balance (-1,000,000 to 1,000,000); without --date\n"
    "                and --balance, the statement the last import recorded\n"
    "  --opening X   the opening balance of the account's first statement (default:\n"
    "                the entries verified by its date)\n"
    "  --auto        mark the suggestion when it is the only one, and finish when\n"
    "                the difference is 0: the entries verified, the statement kept\n"
    "  --dry-run     write nothing\n"
    "  --list        the statements kept\n"
    "  --verify      re-check every statement kept; exit status 1 when one fails\n";

int Mistake(std::ostream& err, const std::string& what) {
  err << "tallywix reconcile: " << what << "\n" << kUsage;
  return exit_status::kUsage;
}

// The value of option `name`, from `--name=VALUE` or the next word.
std::optional<std::string> ValueOf(const std::vector<std::string>& args, std::size_t& i,
                                   const std::string& name) {
  const std::string& arg = args[i];
  // For --balance=12.50 the name has 9 characters, so the value starts at position 10. With
  // nothing after the equals sign the value is empty, not missing, and the caller's own check has
  // to refuse it.
  if (arg.starts_with(name + "=")) return arg.substr(name.size() + 1);
  if (arg != name || i + 1 >= args.size()) return std::nullopt;
  // The next word is taken even when it starts with a dash, which lets --balance -5.00 work.
  return args[++i];
}

// Reads the option at args[i] into `options`; why not, else "".
std::string ReadOption(const std::vector<std::string>& args, std::size_t& i,
                       ReconcileOptions& options) {
  const std::string& arg = args[i];
  // Without an equals sign find returns npos and substr keeps the whole word, so both spellings
  // give the same name.
  const std::string name = arg.substr(0, arg.find('='));
  using Task = ReconcileOptions::Task;
  // The flags compare the whole word, so --auto=1 falls through to the unknown option message. Of
  // --list and --verify, the later one wins.
  if (arg == "--auto")
    options.auto_mark = true;
  else if (arg == "--dry-run")
    options.dry_run = true;
  else if (arg == "--list")
    options.task = Task::kList;
  else if (arg == "--verify")
    options.task = Task::kVerify;
  else if (name == "--account" || name == "--date" || name == "--balance" || name == "--opening") {
    std::optional<std::string> value = ValueOf(args, i, name);
    if (!value) return name + " needs a value";
    if (name == "--account") {
      // Two digits at most keep stoi from overflowing. Text that is no number becomes 0 and fails
      // the range test below: 07 gives account 7, while 0, 11 and x are refused.
      const bool number = !value->empty() && value->size() <= 2 &&
                          value->find_first_not_of("0123456789") == std::string::npos;
      options.account = number ? std::stoi(*value) : 0;
      if (*options.account < 1 || *options.account > 10) return "--account takes an account 1-10";
    } else if (name == "--date") {
      options.date = ReadStatementDate(*value);
      if (!options.date) return "--date: no such date: " + *value + " (MM/DD/YY or YYYY-MM-DD)";
    } else {
      // Both amounts are read and refused alike, so the reference only picks which field is
      // filled.
      std::optional<std::int64_t>& into = name == "--balance" ? options.balance : options.opening;
      into = ReadStatementBalance(*value);
      if (!into) return name + ": not an amount from -1,000,000 to 1,000,000: " + *value;
    }
  } else {
    return "unknown option " + arg;
  }
  return "";
}

}  // namespace

std::optional<int> ParseReconcileOptions(const std::vector<std::string>& args,
                                         ReconcileOptions& options, std::ostream& out,
                                         std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Words are handled in order, so a mistake before --help is reported instead of the help.
    if (arg == "--help") {
      out << kUsage;
      return exit_status::kEnded;
    }
    if (!arg.starts_with("--")) {
      if (options.dir) return Mistake(err, "too many words: DIR at most");
      options.dir = arg;
      continue;
    }
    if (std::string why = ReadOption(args, i, options); !why.empty()) return Mistake(err, why);
  }
  // Checked after the loop because the two options may come in either order.
  if (options.date.has_value() != options.balance.has_value())
    return Mistake(err, "give --date and --balance together");
  return std::nullopt;
}

}  // namespace tw

/*
 * Carries out the budget command on a session without a screen: it shows a month or a year, sets
 * one group's budget, or fills budgets from past spending. RunBudget parses the options, finds the
 * data directory, reads config.tw and then hands over to Show, Set or Fill. A run that saves first
 * holds the directory and has unfinished work recovered, so that its figures are read from settled
 * files that it holds. Failures below arrive as exceptions and become a message and an exit status
 * in RunBudget.
 */
#include "cli/BudgetCommand.h"

#include <algorithm>
#include <memory>

#include "budget/BudgetEdit.h"
#include "budget/BudgetFigures.h"
#include "budget/BudgetText.h"
#include "cli/BudgetOptions.h"
#include "cli/Home.h"
#include "cli/QuietSession.h"
#include "kit/Names.h"
#include "kit/StartSettings.h"
#include "records/DataSet.h"
#include "records/DumpFormat.h"
#include "store/DirectoryLock.h"
#include "text/Cp437.h"
#include "text/ExitStatus.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = "tallywix budget: ";

int Fail(std::ostream& err, const std::string& why) {
  err << kProgram << why << "\n";
  return exit_status::kFileUnread;
}

// config.tw's data drive and active account. The commands that save hold
// the drive's directory; the views only read it.
int TakeConfig(Session& s, bool saves) {
  StartSettings start;
  ReadConfig(s, start);
  if (saves)
    TakeDataDrive(s, start.drive);
  else
    s.files.data_drive = ValidDataDrive(s, start.drive);
  return AccountNumber(start.account);
}

// The name of account `account` in account.tw, blank when there is none.
std::string AccountName(Session& s, int account) {
  try {
    std::unique_ptr<TextReader> reader =
        s.files.disk().OpenText(s.files.data_drive + kAccountNamesFile);
    // The name of account k is on line k, so the lines before it are read and dropped. Account 0,
    // or a file with too few lines, ends the loop without a name.
    for (int k = 1; k <= account && !reader->AtEnd(); ++k) {
      std::string line = reader->ReadLine();
      if (k == account) return AccountNameFromLine(line);
    }
  } catch (const DeviceError&) {
    // No account names: the account goes by its number.
  }
  return {};
}

// As printed, in UTF-8.
void PrintView(const ViewText& view, std::ostream& out) {
  out << Cp437ToUtf8(view.title) << "\n\n";
  for (const std::string& line : view.heading) out << line << "\n";
  for (const ViewLine& line : view.lines) out << Cp437ToUtf8(PrintedLine(line)) << "\n";
}

int Show(Session& s, const BudgetOptions& options, int account, const YearMonth& today,
         std::ostream& out) {
  // Account 0 stands for all accounts, both for the figures and for the label.
  const int shown = options.all ? 0 : account;
  const int year = options.year.value_or(today.year);
  const YearFigures figures = ReadYear(s.files, year, shown);
  const std::string label = AccountLabel(shown, AccountName(s, shown));
  // Only --year without --month asks for the whole year. --year with --month shows that month of
  // that year, --month alone that month of this year, and neither shows this month.
  const bool whole_year = options.year && !options.month;
  const int month = options.month.value_or(today.month);
  if (options.csv) {
    out << (whole_year ? YearCsv(figures) : MonthCsv(figures, month));
  } else if (whole_year) {
    // The year is printed as two views, part 0 and part 1, with an empty line between them.
    PrintView(YearText(figures, 0, label), out);
    out << "\n";
    PrintView(YearText(figures, 1, label), out);
  } else {
    PrintView(MonthText(figures, month, label), out);
  }
  return exit_status::kEnded;
}

// Twelve equal amounts are told once; otherwise all twelve follow in month order, separated by
// commas as --months of `set` takes them.
std::string Describe(const std::array<Cents, kMonths>& amounts) {
  if (SameEveryMonth(amounts)) return CentsText(amounts[0]) + " every month";
  std::string text;
  for (Cents amount : amounts) text += (text.empty() ? "" : ",") + CentsText(amount);
  return text;
}

int Set(Session& s, const BudgetOptions& options, const YearMonth& today, std::ostream& out) {
  const int year = options.year.value_or(today.year);
  // Check has made sure that account, group and amounts are given, so they can be dereferenced.
  // The rollover may be missing and is passed on as it is.
  SetGroupBudget(s.files, *options.account, *options.group, year, *options.amounts,
                 options.rollover);
  // The budgets are loaded again after the save, so the line printed tells what the files now hold
  // rather than what was asked for.
  for (const GroupBudget& group : LoadAccountBudgets(s.files, *options.account, year).groups)
    if (group.group == *options.group)
      out << "Budget of account " << *options.account << ", group " << group.group << " ("
          << ShownText(group.name) << ") for " << year << ": " << Describe(*group.amounts)
          << ", rollover " << (group.rollover ? "on" : "off") << "\n";
  return exit_status::kEnded;
}

int Fill(Session& s, const BudgetOptions& options, const YearMonth& today, std::ostream& out) {
  const int year = options.year.value_or(today.year);
  AccountBudgets budgets = LoadAccountBudgets(s.files, *options.account, year);
  // The history is counted back from today's month, whatever --year says; --year only chooses the
  // budgets to be filled. With --year for next year, this year's recent spending still makes the
  // proposals.
  const std::map<int, Cents> proposals = ProposeFromHistory(
      s.files, *options.account, *options.history_months, MonthIndex(today.year, today.month));
  // This changes the budgets in memory only; SaveAccountBudgets below writes them.
  FillFromHistory(budgets, proposals);
  out << "Average spending a month over the " << *options.history_months
      << " months before this one, rounded up to the dollar, as the budget of every month of "
      << year << ":\n";
  // A proposal is listed only when its group is among the account's budgets, which also supply the
  // name.
  for (const auto& [group, amount] : proposals)
    for (const GroupBudget& entry : budgets.groups)
      if (entry.group == group)
        out << "  " << group << " " << ShownText(entry.name) << " " << CentsText(amount) << "\n";
  // The dry run must leave before the save: RunBudget has neither held the directory nor recovered
  // anything for it.
  if (options.dry_run) {
    out << "Dry run: nothing saved.\n";
    return exit_status::kEnded;
  }
  SaveAccountBudgets(s.files, budgets);
  out << "Saved.\n";
  return exit_status::kEnded;
}

}  // namespace

int RunBudget(const std::vector<std::string>& args, const Settings& settings,
              const fs::path& start_dir, std::ostream& out, std::ostream& err) {
  BudgetOptions options;
  if (std::optional<int> status = ParseBudgetOptions(args, options, out, err)) return *status;
  HomeResult home = ResolveHome(options.dir, settings, start_dir);
  if (home.path.empty()) {
    err << kProgram << home.error << "\n";
    return exit_status::kUsage;
  }
  auto quiet = std::make_unique<QuietSession>(settings, home.path, start_dir);
  Session& s = quiet->s;
  // A dry run of `fill` counts as a view here. This flag decides on the hold, the recovery and the
  // words "nothing saved" in the messages below.
  const bool saves = options.action != BudgetAction::kShow && !options.dry_run;
  try {
    // The hold comes before config.tw is read, so a directory in use ends the run before any work
    // on it.
    if (saves) s.files.disk().HoldHome();
    int account = 1;
    try {
      // Only KeysExhausted is caught here, to name config.tw as the cause; other exceptions go on
      // to the handlers at the end.
      account = TakeConfig(s, saves);
    } catch (const KeysExhausted&) {
      return Fail(err, "config.tw cannot be read");
    }
    if (saves) {
      // What a killed run left unfinished is put right before anything is read.
      if (s.files.RecoverUnfinishedWork() == Recovery::kNotFinished)
        return Fail(err, "an unfinished save on the data drive cannot be undone: nothing saved");
    }
    const YearMonth today = YearMonthOf(s.clock.Today());
    switch (options.action) {
      case BudgetAction::kShow:
        return Show(s, options, options.account.value_or(account), today, out);
      case BudgetAction::kSet:
        return Set(s, options, today, out);
      case BudgetAction::kFill:
        return Fill(s, options, today, out);
    }
  } catch (const DirectoryInUse& in_use) {
    err << kProgram << in_use.what() << ": nothing saved\n";
    return exit_status::kInUse;
  } catch (const BudgetError& e) {
    return Fail(err, std::string(e.what()) + (saves ? ": nothing saved" : ""));
  } catch (const DeviceError& e) {
    return Fail(err, std::string(e.what()) + (saves ? ": nothing saved" : ""));
  }
  return exit_status::kEnded;
}

}  // namespace tw

// The budgets of the companion's menu: a menu of the month, the year,
// setting budgets and filling them from history, each after its form.

#include <vector>

#include "budget/BudgetEdit.h"
#include "budget/BudgetFigures.h"
#include "budget/BudgetText.h"
#include "companion/BudgetForm.h"
#include "companion/BudgetSet.h"
#include "companion/BudgetView.h"
#include "companion/Companion.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "kit/Menu.h"
#include "text/Cp437.h"

namespace tw {

namespace place {
inline constexpr Place kBudgetRead{7321};
inline constexpr Place kBudgetSave{7322};
}  // namespace place

namespace {

// Why the budgets cannot be shown or saved (a damaged budget file), until a key.
void ShowRefusal(Session& s, const std::string& why) {
  DrawFrame(s);
  WriteAt(s, 5, 33, "BUDGETS");
  const std::string text = Utf8ToCp437(why);
  for (std::size_t from = 0, row = 8; from < text.size() && row < 20; from += 76, ++row)
    WriteAt(s, static_cast<int>(row), 3, text.substr(from, 76));
  WriteAt(s, 23, 3, "Press a key to return to the menu");
  s.console.ReadKey();
}

// Runs `step` through the error handler; a BudgetError is shown. False
// when the step did not finish.
template <typename Step>
bool Try(Session& s, Place place, Step&& step) {
  try {
    return Attempt(s, place, step) == StepResult::kDone;
  } catch (const BudgetError& e) {
    ShowRefusal(s, e.what());
    return false;
  }
}

std::string LabelOf(const Session& s, int account) {
  return AccountLabel(account, account == 0 ? std::string() : s.account_names[account]);
}

void ShowMonth(Session& s, const BudgetChoice& choice) {
  YearFigures figures;
  if (Try(s, place::kBudgetRead, [&] { figures = ReadYear(s.files, choice.year, choice.account); }))
    RunBudgetMonth(s, figures, choice.month, LabelOf(s, choice.account));
}

void ShowYear(Session& s, const BudgetChoice& choice) {
  YearFigures figures;
  if (Try(s, place::kBudgetRead, [&] { figures = ReadYear(s.files, choice.year, choice.account); }))
    RunBudgetYear(s, figures, LabelOf(s, choice.account));
}

std::string SetTitle(const Session& s, const BudgetChoice& choice) {
  return "SET BUDGETS " + std::to_string(choice.year) + ", " + LabelOf(s, choice.account);
}

// The budgets edited and, on ENTER, saved whole.
void EditAndSave(Session& s, const BudgetChoice& choice, AccountBudgets& budgets,
                 const std::string& note) {
  if (!EditBudgets(s, budgets, SetTitle(s, choice), note)) return;
  if (!Try(s, place::kBudgetSave, [&] { SaveAccountBudgets(s.files, budgets); })) return;
  DrawFrame(s);
  WriteAt(s, 5, 33, "BUDGETS SAVED");
  WriteAt(s, 8, 3, SetTitle(s, choice));
  WriteAt(s, 23, 3, "Press a key to return to the menu");
  s.console.ReadKey();
}

void SetBudgets(Session& s, const BudgetChoice& choice) {
  AccountBudgets budgets;
  if (!Try(s, place::kBudgetRead,
           [&] { budgets = LoadAccountBudgets(s.files, choice.account, choice.year); }))
    return;
  EditAndSave(s, choice, budgets, "The budgets as saved.");
}

void FillBudgets(Session& s, const BudgetChoice& choice) {
  AccountBudgets budgets;
  const YearMonth today = YearMonthOf(s.clock.Today());
  if (!Try(s, place::kBudgetRead, [&] {
        budgets = LoadAccountBudgets(s.files, choice.account, choice.year);
        FillFromHistory(budgets, ProposeFromHistory(s.files, choice.account, choice.history_months,
                                                    MonthIndex(today.year, today.month)));
      }))
    return;
  EditAndSave(s, choice, budgets,
              "Proposed: the average a month of the " + std::to_string(choice.history_months) +
                  " months before this one, rounded up to the dollar.");
}

}  // namespace

void RunBudgetsMenu(Session& s) {
  const YearMonth today = YearMonthOf(s.clock.Today());
  BudgetChoice choice{s.companion.account, today.year, today.month, 3};
  struct Screen {
    const char* key;
    BudgetScreen screen;
    void (*run)(Session&, const BudgetChoice&);
  };
  static constexpr Screen kScreens[] = {
      {"1", BudgetScreen::kMonth, ShowMonth},
      {"2", BudgetScreen::kYear, ShowYear},
      {"3", BudgetScreen::kSet, SetBudgets},
      {"4", BudgetScreen::kFill, FillBudgets},
  };
  MenuTable table{
      .frame_label = s.owner_name,
      .title = "BUDGETS",
      .prompt = "Select a budget screen:",
      .items = {"1. Budget for a Month", "2. Budget for a Year", "3. Set Budgets",
                "4. Fill Budgets from History"},
      .choices = {{kEscMark, GoTo(Destination::kMainMenu)}},
      .before_choice = nullptr,
  };
  for (const Screen& screen : kScreens)
    table.choices.push_back({screen.key, [&choice, &screen](Session& session) -> ChoiceResult {
                               while (AskBudgetForm(session, screen.screen, choice))
                                 screen.run(session, choice);
                               return kShowMenuAgain;
                             }});
  RunMenu(s, table);
}

}  // namespace tw

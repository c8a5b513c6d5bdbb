#pragma once
// The budget of a month as an SVG picture, drawn as the graphs are: for
// each budgeted group a bar of what was available (the budget with what
// rolled over) and a bar of what it spent, the spent bar in a second colour
// where it went over budget; the unbudgeted spending; every amount as text
// and a legend.

#include <string>

#include "budget/BudgetFigures.h"

namespace tw {

// `title` is the view's, in code page 437.
std::string BudgetSvg(const YearFigures& figures, int month, const std::string& title);

// "budget1-1985-06.svg", "budgetall-1985-06.svg" for all accounts.
std::string BudgetPictureName(const YearFigures& figures, int month);

}  // namespace tw

#pragma once
// The month and the year of the budgets on the screen, a page at a time:
// over-budget amounts in the highlight colours, PgUp and PgDn for the
// pages, P prints them (an over-budget amount marked "*"), S writes the
// month as an SVG picture, Esc goes back.

#include <string>
#include <vector>

#include "Session.h"
#include "budget/BudgetText.h"

namespace tw {

// Where the parts of a page lie (1-based rows).
namespace budget_row {
inline constexpr int kTitle = 4;
inline constexpr int kHeading = 5;  // the column names, the rule below them
inline constexpr int kFirstLine = 7;
inline constexpr int kLines = 15;   // rows 7-21
inline constexpr int kStatus = 22;  // rows 22-23
}  // namespace budget_row

void RunBudgetMonth(Session& s, const YearFigures& figures, int month, const std::string& label);
void RunBudgetYear(Session& s, const YearFigures& figures, const std::string& label);

// The views on the printer, through the report output, each starting a
// page, a long one on several with its heading on each.
void PrintBudgetViews(Session& s, const std::vector<ViewText>& views);

}  // namespace tw

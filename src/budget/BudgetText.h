#pragma once
// The month and the year of a budget as lines of text, the same on the
// screen, on the printer and on the command line, and as CSV. Texts are in
// code page 437 (the CSV in UTF-8), 80 columns at most.

#include <string>
#include <vector>

#include "budget/BudgetFigures.h"

namespace tw {

// Columns of a line to show in the highlight colours: 1-based, `width` wide.
struct Marked {
  int col = 0;
  int width = 0;
};

struct ViewLine {
  std::string text;
  std::vector<Marked> over;  // over budget; on the printer a "*" marks them
};

struct ViewText {
  std::string title;
  std::vector<std::string> heading;  // the column names, then a rule of "-"
  std::vector<ViewLine> lines;
};

// "ACCOUNT 1: Joint" (the name without its trailing blanks; "ACCOUNT 2" for
// one without a name), or "ALL ACCOUNTS" for account 0.
std::string AccountLabel(int account, const std::string& name);

// "January" .. "December".
std::string MonthNameOf(int month);

// `account_label` is "ACCOUNT 1: Joint" or "ALL ACCOUNTS" (code page 437).
ViewText MonthText(const YearFigures& figures, int month, const std::string& account_label);
// Six months: Jan-Jun (half 0) or Jul-Dec (half 1).
ViewText YearText(const YearFigures& figures, int half, const std::string& account_label);

// The line with "*" after each part that is over budget, as printed.
std::string PrintedLine(const ViewLine& line);

// With a header line; amounts with two decimals, names in UTF-8.
std::string MonthCsv(const YearFigures& figures, int month);
std::string YearCsv(const YearFigures& figures);

}  // namespace tw

/*
 * Lays out the figures of a budget year as fixed-width text and as CSV. MonthText and YearText
 * build a title, a heading and lines, padding each piece to its width so that the columns meet.
 * What is over budget is not written into the text but kept beside it as column ranges.
 * PrintedLine later turns those ranges into "*" marks. The CSV functions work from the same
 * figures but share none of the layout. Nothing here keeps state between calls.
 */
#include "budget/BudgetText.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "records/DumpFormat.h"

namespace tw {
namespace {

constexpr std::array<const char*, kMonths> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The month view: number, name, then five amounts 11 wide.
constexpr int kNameWidth = 20;
// A month line is 2 + 1 + 20 + 5 * 11 = 78 columns, which leaves column 80 free for the mark of a
// whole line.
constexpr int kAmountWidth = 11;
// The year view: number, name and what the row shows, then six cells of an
// amount 8 wide and the place of its mark.
constexpr int kYearNameWidth = 15;
constexpr int kCellWidth = 9;
// Six cells of 9 from column 27 end at 27 + 54 - 1 = 80, so the last cell's mark falls in the last
// column. A change to one of these widths has to keep that sum.
constexpr int kFirstCellCol = 27;
constexpr std::size_t kScreenWidth = 80;

// Cuts a longer text to the width as well as padding a shorter one, so the columns after a long
// name stay in place.
std::string Left(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Unlike Left, never cuts: an amount wider than its column is kept whole and pushes the rest of
// the line to the right.
std::string Right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Zero stands for a row without a number and gives two blanks, so the name still starts in column
// 4.
std::string Number(int number) {
  return number == 0 ? std::string("  ") : Right(std::to_string(number), 2);
}

std::string Rule(std::size_t width) {
  return std::string(width, '-');
}

std::string MonthAmounts(const MonthFigures& f) {
  std::string text;
  for (Cents amount : {f.budget, f.carried, f.available, f.spent, f.left})
    text += Right(CentsText(amount), kAmountWidth);
  return text;
}

ViewLine MonthLine(int number, const std::string& name, const MonthFigures& f) {
  ViewLine line{Number(number) + " " + Left(name, kNameWidth) + MonthAmounts(f), {}};
  // The range starts at column 1, which PrintedLine takes to mean the whole line. The cells of the
  // year view start at column 27 or later, so the two cannot be confused.
  if (f.over()) line.over.push_back({1, static_cast<int>(line.text.size())});
  return line;
}

// A line with amounts in some of the five columns (0 = Budget .. 4 = Left).
ViewLine PartLine(int number, const std::string& name, int column, Cents amount,
                  const std::string& after = "") {
  // Skips the columns to the left with blanks: column 3 (Spent) puts 3 * 11 = 33 blanks after the
  // name, and the amount ends in column 23 + 44 = 67.
  std::string text = Number(number) + " " + Left(name, kNameWidth) +
                     std::string(column * kAmountWidth, ' ') +
                     Right(CentsText(amount), kAmountWidth) + after;
  return {text, {}};
}

// The account is named only in the view of all accounts, where the title does not tell it.
std::string OrphanNote(const YearFigures& figures, const Budget& orphan) {
  std::string note = "  no name now";
  if (figures.account == 0) note += ", account " + std::to_string(orphan.account);
  return note;
}

std::string Trimmed(std::string text) {
  // For an empty or all-blank text the search gives npos, and npos + 1 wraps to 0, so everything
  // is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

std::string AccountLabel(int account, const std::string& name) {
  if (account == 0) return "ALL ACCOUNTS";
  const std::string label = "ACCOUNT " + std::to_string(account);
  const std::string trimmed = Trimmed(name);
  return trimmed.empty() ? label : label + ": " + trimmed;
}

std::string MonthNameOf(int month) {
  return month >= 1 && month <= kMonths ? kMonthNames[month - 1] : "";
}

ViewText MonthText(const YearFigures& figures, int month, const std::string& account_label) {
  ViewText view;
  std::string name = MonthNameOf(month);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  view.title = "BUDGET FOR " + name + " " + std::to_string(figures.year) + ", " + account_label;
  std::string columns = "No " + Left("Group", kNameWidth);
  for (const char* column : {"Budget", "Carried", "Available", "Spent", "Left"})
    columns += Right(column, kAmountWidth);
  view.heading = {columns, Rule(columns.size())};
  // The figures are indexed from 0. The month must be 1 to 12 here: MonthNameOf answers others
  // with "", but the index is not checked.
  const int m = month - 1;
  for (const BudgetLine& line : figures.lines)
    view.lines.push_back(MonthLine(line.group, line.name, line.months[m]));
  view.lines.push_back(PartLine(0, "Unbudgeted", 3, figures.unbudgeted[m]));
  view.lines.push_back({"   " + Rule(columns.size() - 3), {}});
  view.lines.push_back(MonthLine(0, "Total", figures.totals[m]));
  if (!figures.orphans.empty()) {
    view.lines.push_back({"", {}});
    view.lines.push_back(
        {"   Budgets of groups without a name (their spending is unbudgeted):", {}});
    for (const Budget& orphan : figures.orphans)
      view.lines.push_back(PartLine(orphan.group, Trimmed(orphan.name), 0, orphan.amounts[m],
                                    OrphanNote(figures, orphan)));
  }
  return view;
}

namespace {

// Six cells from `first` (0-based month), each marked when over budget.
ViewLine CellsLine(const std::string& lead, int first, const std::array<Cents, kMonths>& amounts,
                   const std::array<MonthFigures, kMonths>* marks) {
  // Without `marks` no cell is marked, as for the budget rows.
  ViewLine line{lead, {}};
  for (int m = first; m < first + 6; ++m) {
    // Taken before the cell is added, so it is the 1-based column where the cell starts.
    const int col = static_cast<int>(line.text.size()) + 1;
    line.text += Right(CentsText(amounts[m]), kCellWidth - 1) + " ";
    if (marks && (*marks)[m].over()) line.over.push_back({col, kCellWidth - 1});
  }
  // Drops the place of the last mark too; PrintedLine pads the line again when it needs it.
  line.text.erase(line.text.find_last_not_of(' ') + 1);
  return line;
}

std::string YearLead(int number, const std::string& name, const char* what) {
  // The last part is 27 - 1 - 2 - 1 - 15 - 1 = 7 wide, which makes the lead 26 columns and starts
  // the cells at column 27.
  return Number(number) + " " + Left(name.substr(0, kYearNameWidth), kYearNameWidth) + " " +
         Left(what, kFirstCellCol - 1 - 2 - 1 - kYearNameWidth - 1);
}

// Adds two lines, budget above spent. Only the spent line carries marks, and it leaves number and
// name blank because they stand on the line above.
void YearRows(ViewText& view, int number, const std::string& name, int first,
              const std::array<MonthFigures, kMonths>& months) {
  std::array<Cents, kMonths> budget{}, spent{};
  for (int m = 0; m < kMonths; ++m) {
    budget[m] = months[m].budget;
    spent[m] = months[m].spent;
  }
  view.lines.push_back(CellsLine(YearLead(number, name, "budget"), first, budget, nullptr));
  view.lines.push_back(CellsLine(YearLead(0, "", "spent"), first, spent, &months));
}

}  // namespace

ViewText YearText(const YearFigures& figures, int half, const std::string& account_label) {
  ViewText view;
  const int first = half == 0 ? 0 : 6;
  view.title = "BUDGET YEAR " + std::to_string(figures.year) + ", " + account_label +
               (half == 0 ? ", JANUARY TO JUNE" : ", JULY TO DECEMBER");
  std::string columns = YearLead(0, "Group", "");
  // YearLead gives two blanks for number 0; they are overwritten in place so that the widths stay
  // the same.
  columns.replace(0, 2, "No");
  for (int m = first; m < first + 6; ++m)
    columns += Right(MonthNameOf(m + 1).substr(0, 3), kCellWidth - 1) + " ";
  columns.erase(columns.find_last_not_of(' ') + 1);
  view.heading = {columns, Rule(columns.size())};
  for (const BudgetLine& line : figures.lines)
    YearRows(view, line.group, line.name, first, line.months);
  view.lines.push_back(
      CellsLine(YearLead(0, "Unbudgeted", "spent"), first, figures.unbudgeted, nullptr));
  view.lines.push_back({"   " + Rule(columns.size() - 3), {}});
  YearRows(view, 0, "Total", first, figures.totals);
  return view;
}

std::string PrintedLine(const ViewLine& line) {
  std::string text = line.text;
  for (const Marked& marked : line.over) {
    if (marked.col == 1) {
      // The whole line: its mark goes in the last column.
      text.resize(kScreenWidth - 1, ' ');
      text += '*';
      continue;
    }
    // The 0-based index just past the part: column 27 and width 8 give 34, which is column 35, the
    // blank that ends the cell.
    const std::size_t after = static_cast<std::size_t>(marked.col - 1 + marked.width);
    if (text.size() <= after) text.resize(after + 1, ' ');
    text[after] = '*';
  }
  return text;
}

namespace {

std::string CsvAmount(Cents amount) {
  return CentsText(amount);
}

// An empty `month` leaves the field out altogether, to match a header without it. Without `f` only
// the spent field is filled, and the commas around it keep the other four in place as empty
// fields.
std::string CsvRow(const std::string& account, const std::string& group, const std::string& name,
                   const std::string& month, const MonthFigures* f, Cents spent_only = 0) {
  std::string row = account + "," + group + "," + CsvField(ShownText(name));
  if (!month.empty()) row += "," + month;
  if (f) {
    for (Cents amount : {f->budget, f->carried, f->available, f->spent, f->left})
      row += "," + CsvAmount(amount);
  } else {
    row += ",,,," + CsvAmount(spent_only) + ",";
  }
  return row + "\n";
}

std::string AccountField(const YearFigures& figures, int account) {
  return figures.account == 0 ? "" : std::to_string(account);
}

// The rows of one month; `month_field` is "" on the CSV of a month.
std::string CsvMonthRows(const YearFigures& figures, int m, const std::string& month_field) {
  // Groups first, then Unbudgeted and Total, told from groups by their empty group field. Orphans
  // get no rows.
  std::string rows;
  for (const BudgetLine& line : figures.lines)
    rows += CsvRow(AccountField(figures, line.account),
                   line.group == 0 ? "" : std::to_string(line.group), line.name, month_field,
                   &line.months[m]);
  rows += CsvRow("", "", "Unbudgeted", month_field, nullptr, figures.unbudgeted[m]);
  rows += CsvRow("", "", "Total", month_field, &figures.totals[m]);
  return rows;
}

}  // namespace

std::string MonthCsv(const YearFigures& figures, int month) {
  return "account,group,name,budget,carried,available,spent,left\n" +
         CsvMonthRows(figures, month - 1, "");
}

std::string YearCsv(const YearFigures& figures) {
  std::string csv = "account,group,name,month,budget,carried,available,spent,left\n";
  // Each month brings its own Unbudgeted and Total rows, so adding up a whole column would count
  // amounts twice.
  for (int m = 0; m < kMonths; ++m) csv += CsvMonthRows(figures, m, std::to_string(m + 1));
  return csv;
}

}  // namespace tw

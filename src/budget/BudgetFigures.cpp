/*
 * Computes the budget figures of a year from the budget file and the accounts' spending. For each
 * account the budgeted groups become lines, with rollover worked out month by month, while orphans
 * and uncovered spending are collected in the shared year figures. On the view of all accounts the
 * lines are then merged by ledger name. The totals come last, because they need every line and the
 * unbudgeted spending of every account.
 */
#include "budget/BudgetFigures.h"

#include <map>

#include "records/DataSet.h"

namespace tw {
namespace {

std::string Trimmed(std::string text) {
  // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole text
  // is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The spending of one group through the year.
std::array<Cents, kMonths> SpentBy(const AccountData& data, int group) {
  std::array<Cents, kMonths> spent{};
  for (int month = 0; month < kMonths; ++month) spent[month] = data.spent[month][group];
  return spent;
}

// The lines of one account's budgeted groups, in number order, and its
// orphans; what no budget covers goes to `unbudgeted`.
std::vector<BudgetLine> AccountLines(const BudgetBook& book, const AccountData& data, int year,
                                     YearFigures& figures) {
  std::vector<BudgetLine> lines;
  std::array<bool, kOutOfRangeGroup + 1> covered{};
  for (int group = kFirstBudgetGroup; group <= kLastBudgetGroup; ++group) {
    const Budget* budget = book.Find(data.account, group, year);
    if (!budget) continue;
    if (!data.Named(group)) {
      // An orphan is not marked covered, so the loop below counts its spending as unbudgeted.
      figures.orphans.push_back(*budget);
      continue;
    }
    covered[group] = true;
    lines.push_back({data.account, group, Trimmed(data.StoredName(group)),
                     data.ledger_names.at(group), RollOver(*budget, SpentBy(data, group))});
  }
  // Runs from group 0 through the out-of-range slot so that no spending drops out of the totals.
  // The sums add to what earlier accounts left there.
  for (int group = 0; group <= kOutOfRangeGroup; ++group)
    if (!covered[group])
      for (int month = 0; month < kMonths; ++month)
        figures.unbudgeted[month] += data.spent[month][group];
  return lines;
}

void AddUp(YearFigures& figures) {
  for (const BudgetLine& line : figures.lines)
    for (int month = 0; month < kMonths; ++month) figures.totals[month] += line.months[month];
  for (int month = 0; month < kMonths; ++month) {
    MonthFigures& total = figures.totals[month];
    total.spent += figures.unbudgeted[month];
    // Worked out afresh, since the lines' own left knows nothing of unbudgeted spending: 500
    // available, 300 spent in lines and 50 unbudgeted leave 150, not 200.
    total.left = total.available - total.spent;
  }
}

}  // namespace

MonthFigures& MonthFigures::operator+=(const MonthFigures& other) {
  budget += other.budget;
  carried += other.carried;
  available += other.available;
  spent += other.spent;
  left += other.left;
  return *this;
}

std::array<MonthFigures, kMonths> RollOver(const Budget& budget,
                                           const std::array<Cents, kMonths>& spent) {
  std::array<MonthFigures, kMonths> months;
  Cents carried = 0;
  for (int month = 0; month < kMonths; ++month) {
    MonthFigures& figures = months[month];
    figures.budget = budget.amounts[month];
    figures.carried = carried;
    figures.available = figures.budget + figures.carried;
    figures.spent = spent[month];
    figures.left = figures.available - figures.spent;
    // With 100 budgeted a month and rollover, spending 130 in January leaves -30; February then
    // has 70 available, and spending 50 there carries 20 into March.
    carried = budget.rollover ? figures.left : 0;
  }
  return months;
}

YearFigures ComputeYear(const BudgetBook& book, const std::vector<AccountData>& accounts, int year,
                        int account) {
  YearFigures figures;
  figures.year = year;
  figures.account = account;
  // On the view of all accounts, the groups of one name are one line, by
  // the name the journal gives them, in the order of those names.
  std::map<std::string, BudgetLine> merged;
  for (const AccountData& data : accounts) {
    // Rollover is already applied to each account's line here, so groups merged under one name may
    // differ in their rollover setting.
    for (BudgetLine& line : AccountLines(book, data, year, figures)) {
      if (account != 0) {
        figures.lines.push_back(std::move(line));
        continue;
      }
      // The first account with a ledger name supplies the displayed name; later ones only add
      // their months. Account and group stay 0 on a merged line.
      auto [at, added] = merged.try_emplace(line.ledger_name);
      if (added) {
        at->second.name = line.name;
        at->second.ledger_name = line.ledger_name;
      }
      for (int month = 0; month < kMonths; ++month) at->second.months[month] += line.months[month];
    }
  }
  for (auto& [name, line] : merged) figures.lines.push_back(std::move(line));
  AddUp(figures);
  return figures;
}

YearFigures ReadYear(DataFiles& files, int year, int account) {
  const BudgetBook book = ReadBudgets(files);
  // The range must start in January, as the figures take index 0 of the spending for the first
  // month.
  const MonthRange range{MonthIndex(year, 1), kMonths};
  std::vector<AccountData> accounts;
  for (int k = 1; k <= kAccountCount; ++k)
    if (account == 0 || k == account) accounts.push_back(ReadAccountData(files, k, range));
  return ComputeYear(book, accounts, year, account);
}

}  // namespace tw

#include "companion/BudgetSet.h"

#include <algorithm>
#include <set>

#include "console/Glyphs.h"
#include "forms/FieldEditor.h"
#include "kit/Editing.h"
#include "kit/Frame.h"
#include "text/TextValues.h"

namespace tw {
namespace {

constexpr int kGroupsPerPage = 5;
constexpr int kFirstRow = 8;  // a group every other row
constexpr int kAmountCol = 30, kAmountWidth = 10;
constexpr int kRolloverCol = 47;
constexpr int kNoteCol = 52;
constexpr std::string_view kByMonth = "by month";

// What an amount slot shows of a group's budget.
std::string AmountText(const GroupBudget& group) {
  if (!group.amounts) return "";
  const auto& amounts = *group.amounts;
  if (SameEveryMonth(amounts)) return CentsText(amounts[0]);
  return std::string(kByMonth);
}

std::string Trimmed(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int PageCount(const AccountBudgets& budgets) {
  const int groups = static_cast<int>(budgets.groups.size());
  return std::max(1, (groups + kGroupsPerPage - 1) / kGroupsPerPage);
}

int RowOf(int i) {
  return kFirstRow + 2 * i;
}

void DrawPage(Session& s, const AccountBudgets& budgets, int page, const std::string& title,
              const std::string& note) {
  DrawFrame(s);
  s.screen().SetColors(s.colors.frame_fg, s.colors.normal_bg);
  WriteAt(s, 4, 2, title.substr(0, 64));
  if (PageCount(budgets) > 1)
    WriteAt(s, 4, 67,
            "Page " + std::to_string(page + 1) + " of " + std::to_string(PageCount(budgets)));
  WriteAt(s, 5, 2, "No Group                 Every month  Rollover");
  WriteAt(s, 6, 2, std::string(78, glyph::kDoubleHorizontal));
  s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
  const int first = page * kGroupsPerPage;
  const int last = std::min<int>(first + kGroupsPerPage, budgets.groups.size());
  for (int i = 0; i < last - first; ++i) {
    const GroupBudget& group = budgets.groups[first + i];
    const int row = RowOf(i);
    std::string number = std::to_string(group.group);
    WriteAt(s, row, 4 - static_cast<int>(number.size()), number);
    WriteAt(s, row, 5, group.name);
    WriteAt(s, row, kAmountCol - 1, "[" + std::string(kAmountWidth, ' ') + "]");
    const std::string amount = AmountText(group);
    WriteAt(s, row, kAmountCol + kAmountWidth - static_cast<int>(amount.size()), amount);
    WriteAt(s, row, kRolloverCol - 1, std::string("[") + (group.rollover ? 'Y' : 'N') + "]");
    if (!group.named) WriteAt(s, row, kNoteCol, "no name now: blank removes it");
  }
  WriteAt(s, 19, 2, note.substr(0, 78));
  WriteAt(s, 20, 2, "An amount for every month, M for twelve amounts, blanks for no budget;");
  WriteAt(s, 21, 2, "rollover Y carries what is left of a month, over or under, into the next.");
  WriteAt(s, 23, 2, "ENTER saves   PgUp PgDn: more groups   Esc leaves without saving");
}

FieldTable PageTable(int groups) {
  FieldTable table;
  for (int i = 0; i < groups; ++i) {
    table.fields[table.count++] = {RowOf(i), kAmountCol, kAmountCol + kAmountWidth - 1};
    table.fields[table.count++] = {RowOf(i), kRolloverCol, kRolloverCol};
  }
  return table;
}

// One group's slots as the user left them: applied to `group` when they
// hold a budget it may have; otherwise the slot to edit again.
struct SlotsRead {
  int bad_field = 0;
  bool months_wanted = false;
};

SlotsRead ReadGroup(const std::string& amount_text, const std::string& rollover_text,
                    GroupBudget& group, int amount_field) {
  const std::string amount = Trimmed(amount_text);
  const std::string rollover = CapitalOf(Trimmed(rollover_text));
  GroupBudget read = group;
  SlotsRead result;
  if (rollover != "Y" && rollover != "N") return {amount_field + 1, false};
  read.rollover = rollover == "Y";
  if (amount.empty()) {
    read.amounts.reset();
  } else if (amount == AmountText(group)) {
    // As it was shown.
  } else if (CapitalOf(amount) == "M" && group.named) {
    // M typed over the amount, whatever is left of it after.
    result.months_wanted = true;
    if (!read.amounts) read.amounts.emplace();
  } else {
    std::optional<double> value = AmountValue(amount);
    std::optional<Cents> cents = value ? BudgetAmount(*value) : std::nullopt;
    if (!cents || !group.named) return {amount_field, false};
    read.amounts.emplace();
    read.amounts->fill(*cents);
  }
  if (!group.named && read.amounts && read.rollover != group.rollover)
    return {amount_field + 1, false};
  group = read;
  return result;
}

constexpr int kMonthRow = 8;
constexpr int kMonthCols[2] = {20, 50};

FieldTable MonthTable(int half) {
  FieldTable table;
  for (int i = 0; i < 6; ++i) {
    const int col = kMonthCols[half] + 5;
    table.fields[table.count++] = {kMonthRow + 2 * i, col, col + kAmountWidth - 1};
  }
  return table;
}

void DrawMonths(Session& s, const std::string& title, const std::array<Cents, kMonths>& amounts) {
  static constexpr const char* kNames[kMonths] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  DrawFrame(s);
  s.screen().SetColors(s.colors.frame_fg, s.colors.normal_bg);
  WriteAt(s, 4, 2, title.substr(0, 78));
  s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
  WriteAt(s, 6, 20, "THE BUDGET OF EACH MONTH");
  for (int m = 0; m < kMonths; ++m) {
    const int row = kMonthRow + 2 * (m % 6), col = kMonthCols[m / 6];
    WriteAt(s, row, col, std::string(kNames[m]) + " [" + std::string(kAmountWidth, ' ') + "]");
    // A month without a budget is a blank slot, which reads as 0.
    const std::string amount = amounts[m] == 0 ? "" : CentsText(amounts[m]);
    WriteAt(s, row, col + 5 + kAmountWidth - static_cast<int>(amount.size()), amount);
  }
  WriteAt(s, 21, 2, "ENTER: on to July-December, there the amounts are taken   PgUp PgDn: the");
  WriteAt(s, 22, 2, "other six months   Esc leaves the group's budget as it was");
}

// The six amounts of a half as the screen shows them; the field of the
// first that is no budget amount, 0 when all are.
int ReadHalf(Session& s, int half, std::array<Cents, kMonths>& amounts) {
  const FieldTable table = MonthTable(half);
  for (int i = 0; i < 6; ++i) {
    const FieldPlace& slot = table.fields[i];
    std::optional<double> value =
        AmountValue(s.screen().TextAt(slot.row, slot.first_col, slot.last_col));
    std::optional<Cents> cents = value ? BudgetAmount(*value) : std::nullopt;
    if (!cents) return i + 1;
    amounts[half * 6 + i] = *cents;
  }
  return 0;
}

}  // namespace

bool EditMonthAmounts(Session& s, const std::string& title, std::array<Cents, kMonths>& amounts) {
  std::array<Cents, kMonths> read = amounts;
  DrawMonths(s, title, read);
  int half = 0;
  EditForm(s.console, s.colors, s.editor, MonthTable(half));
  for (;;) {
    if (s.editor.ended_by == EditEnd::kEsc) return false;
    if (int bad = ReadHalf(s, half, read); bad != 0) {
      Reject(s, bad);
      continue;
    }
    const EditEnd end = s.editor.ended_by;
    if (end == EditEnd::kEnter && half == 1) {
      amounts = read;
      return true;
    }
    if (end == EditEnd::kEnter || end == EditEnd::kPgDn) half = 1;
    if (end == EditEnd::kPgUp) half = 0;
    EditForm(s.console, s.colors, s.editor, MonthTable(half));
  }
}

bool EditBudgets(Session& s, AccountBudgets& budgets, const std::string& title,
                 const std::string& note) {
  AccountBudgets edited = budgets;
  std::set<int> months_wanted;
  int page = 0;
  for (;;) {
    DrawPage(s, edited, page, title, note);
    const int first = page * kGroupsPerPage;
    const int groups = std::min<int>(kGroupsPerPage, edited.groups.size() - first);
    if (groups <= 0) {
      WriteAt(s, 10, 5, "The account has no named groups: name them first in tallywix");
      WriteAt(s, 11, 5, "(Program Utilities, Purchase Group Names). Esc returns.");
      while (s.console.ReadKey().code != key::kEsc) {
      }
      return false;
    }
    const FieldTable table = PageTable(groups);
    EditForm(s.console, s.colors, s.editor, table);
    for (;;) {
      if (s.editor.ended_by == EditEnd::kEsc) return false;
      // The screen holds what was typed, whatever key ended the edit.
      int bad_field = 0;
      std::vector<GroupBudget> read(edited.groups.begin() + first,
                                    edited.groups.begin() + first + groups);
      std::set<int> wanted;
      for (int i = 0; i < groups && bad_field == 0; ++i) {
        const FieldPlace& amount = table.fields[2 * i];
        const FieldPlace& rollover = table.fields[2 * i + 1];
        SlotsRead slots =
            ReadGroup(s.screen().TextAt(amount.row, amount.first_col, amount.last_col),
                      s.screen().TextAt(rollover.row, rollover.first_col, rollover.last_col),
                      read[i], 2 * i + 1);
        bad_field = slots.bad_field;
        if (slots.months_wanted) wanted.insert(read[i].group);
      }
      if (bad_field != 0) {
        Reject(s, bad_field);
        continue;
      }
      std::copy(read.begin(), read.end(), edited.groups.begin() + first);
      for (int i = 0; i < groups; ++i) months_wanted.erase(read[i].group);
      months_wanted.insert(wanted.begin(), wanted.end());
      break;
    }
    if (s.editor.ended_by == EditEnd::kPgDn) page = std::min(page + 1, PageCount(edited) - 1);
    if (s.editor.ended_by == EditEnd::kPgUp) page = std::max(page - 1, 0);
    if (s.editor.ended_by != EditEnd::kEnter) continue;
    for (std::size_t i = 0; i < edited.groups.size(); ++i) {
      GroupBudget& group = edited.groups[i];
      if (!months_wanted.count(group.group)) continue;
      std::array<Cents, kMonths> amounts = *group.amounts;
      // Esc leaves the group's budget as it was before this form.
      if (EditMonthAmounts(s, title + ", GROUP " + std::to_string(group.group), amounts))
        group.amounts = amounts;
      else
        group.amounts = budgets.groups[i].amounts;
    }
    budgets = edited;
    return true;
  }
}

}  // namespace tw

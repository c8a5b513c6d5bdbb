#include "companion/BudgetForm.h"

#include "budget/Budget.h"
#include "forms/FieldEditor.h"
#include "kit/Editing.h"
#include "kit/Frame.h"
#include "kit/SlotValues.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kBudgetSlotNumber{7301};
}  // namespace place

namespace {

constexpr int kLabelCol = 22;
constexpr int kSlotCol = 45;
constexpr int kAccountRow = 9, kYearRow = 11, kThirdRow = 12;

std::string_view HeadingOf(BudgetScreen screen) {
  switch (screen) {
    case BudgetScreen::kMonth:
      return "BUDGET FOR A MONTH";
    case BudgetScreen::kYear:
      return "BUDGET FOR A YEAR";
    case BudgetScreen::kSet:
      return "SET BUDGETS";
    case BudgetScreen::kFill:
      return "FILL BUDGETS FROM HISTORY";
  }
  return "";
}

bool Views(BudgetScreen screen) {
  return screen == BudgetScreen::kMonth || screen == BudgetScreen::kYear;
}

bool HasThirdSlot(BudgetScreen screen) {
  return screen == BudgetScreen::kMonth || screen == BudgetScreen::kFill;
}

void Slot(Session& s, int row, const std::string& label, int width, const std::string& value,
          const std::string& after = "") {
  WriteAt(s, row, kLabelCol, label);
  WriteAt(s, row, kSlotCol - 1, "[" + std::string(width, ' ') + "] " + after);
  WriteAt(s, row, kSlotCol + width - static_cast<int>(value.size()), value);
}

void DrawForm(Session& s, BudgetScreen screen, const BudgetChoice& choice) {
  DrawFrame(s);
  const std::string_view heading = HeadingOf(screen);
  WriteAt(s, 6, 41 - static_cast<int>(heading.size()) / 2, heading);
  Slot(s, kAccountRow, "Checking account:", 2, std::to_string(choice.account),
       Views(screen) ? "1-10, 0 for all accounts" : "1-10");
  Slot(s, kYearRow, "Budget year:", 4, std::to_string(choice.year));
  if (screen == BudgetScreen::kMonth)
    Slot(s, kThirdRow, "Month:", 2, std::to_string(choice.month), "1-12");
  if (screen == BudgetScreen::kFill)
    Slot(s, kThirdRow, "Months of history:", 2, std::to_string(choice.history_months),
         "3 or 12, before this month");
  WriteAt(s, 15, kLabelCol,
          screen == BudgetScreen::kSet || screen == BudgetScreen::kFill
              ? "ENTER shows the budgets to set, Esc the menu"
              : "ENTER shows the budget, Esc the menu");
}

FieldTable TableOf(BudgetScreen screen) {
  FieldTable table;
  table.fields[table.count++] = {kAccountRow, kSlotCol, kSlotCol + 1};
  table.fields[table.count++] = {kYearRow, kSlotCol, kSlotCol + 3};
  if (HasThirdSlot(screen)) table.fields[table.count++] = {kThirdRow, kSlotCol, kSlotCol + 1};
  return table;
}

bool SlotIn(Session& s, int field, int low, int high, int& value) {
  value = SlotInteger(s, place::kBudgetSlotNumber, field);
  if (value >= low && value <= high) return true;
  Reject(s, field);
  return false;
}

// The slots into `choice`; false when one was edited again.
bool ReadSlots(Session& s, BudgetScreen screen, BudgetChoice& choice) {
  BudgetChoice read = choice;
  if (!SlotIn(s, 1, Views(screen) ? 0 : 1, 10, read.account)) return false;
  if (!SlotIn(s, 2, 0, 9999, read.year)) return false;
  if (!BudgetYearHeld(read.year)) {
    Reject(s, 2);
    return false;
  }
  if (screen == BudgetScreen::kMonth && !SlotIn(s, 3, 1, 12, read.month)) return false;
  if (screen == BudgetScreen::kFill) {
    if (!SlotIn(s, 3, 3, 12, read.history_months)) return false;
    if (read.history_months != 3 && read.history_months != 12) {
      Reject(s, 3);
      return false;
    }
  }
  choice = read;
  return true;
}

}  // namespace

bool AskBudgetForm(Session& s, BudgetScreen screen, BudgetChoice& choice) {
  if (!Views(screen) && choice.account == 0) choice.account = s.companion.account;
  DrawForm(s, screen, choice);
  EditForm(s.console, s.colors, s.editor, TableOf(screen));
  for (;;) {
    if (Escaped(s)) return false;
    if (EndedByPageKey(s)) {
      ReEditForm(s);
      continue;
    }
    if (ReadSlots(s, screen, choice)) {
      if (choice.account != 0) s.companion.account = choice.account;
      return true;
    }
  }
}

}  // namespace tw

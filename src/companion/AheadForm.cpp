// The form before the bills ahead and the forecast: the checking account
// and the days ahead, which stay for the next time.

#include "companion/ForecastScreens.h"
#include "forms/FieldEditor.h"
#include "kit/Editing.h"
#include "kit/Frame.h"
#include "kit/SlotValues.h"
#include "text/FormatTemplate.h"

namespace tw {

namespace place {
inline constexpr Place kAheadSlot{7331};
}  // namespace place

namespace {

constexpr int kAccountRow = 9;
constexpr int kDaysRow = 11;
constexpr int kMostDays = 366;

FieldTable AheadTable() {
  FieldTable table;
  table.fields[table.count++] = {kAccountRow, 47, 48};
  table.fields[table.count++] = {kDaysRow, 47, 49};
  return table;
}

void DrawForm(Session& s, bool bills) {
  DrawFrame(s);
  WriteAt(s, 6, 29, bills ? "BILLS AHEAD" : "FORECAST OF AN ACCOUNT");
  const int account = bills ? s.companion.bills_account : s.companion.account;
  WriteAt(s, kAccountRow, 29,
          FormatTemplate(
              bills ? "Checking account: ## (1-10, 0 for all)" : "Checking account: ## (1-10)",
              {account}));
  WriteAt(s, kDaysRow, 29,
          FormatTemplate("Days ahead:       ### (0-366)",
                         {bills ? s.companion.bills_days : s.companion.forecast_days}));
  WriteAt(s, 15, 29,
          bills ? "ENTER shows the bills, Esc the menu" : "ENTER shows the forecast, Esc the menu");
}

bool InRange(Session& s, int field, int low, int high, int& value) {
  value = SlotInteger(s, place::kAheadSlot, field);
  if (value >= low && value <= high) return true;
  Reject(s, field);
  return false;
}

}  // namespace

bool AskAheadForm(Session& s, bool bills) {
  DrawForm(s, bills);
  EditForm(s.console, s.colors, s.editor, AheadTable());
  for (;;) {
    if (Escaped(s)) return false;
    if (EndedByPageKey(s)) {
      ReEditForm(s);
      continue;
    }
    int account = 0, days = 0;
    if (!InRange(s, 1, bills ? 0 : 1, kAccountCount, account)) continue;
    if (!InRange(s, 2, 0, kMostDays, days)) continue;
    if (bills) {
      s.companion.bills_account = account;
      s.companion.bills_days = days;
    } else {
      s.companion.account = account;
      s.companion.forecast_days = days;
    }
    return true;
  }
}

}  // namespace tw

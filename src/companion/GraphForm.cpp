#include "companion/GraphForm.h"

#include "forms/FieldEditor.h"
#include "kit/Editing.h"
#include "kit/Frame.h"
#include "kit/SlotValues.h"
#include "text/FormatTemplate.h"

namespace tw {

namespace place {
inline constexpr Place kSlotNumber{7021};
}  // namespace place

namespace {

constexpr int kAccountRow = 9;
constexpr int kFromRow = 11;
constexpr int kToRow = 12;

// The slots: the account (graphs of one account only), then the month, day
// and year of the period's start and of its end.
FieldTable FormTableOf(bool per_account) {
  FieldTable table;
  if (per_account) table.fields[table.count++] = {kAccountRow, 47, 48};
  for (int row : {kFromRow, kToRow})
    for (int col : {35, 38, 41}) table.fields[table.count++] = {row, col, col + 1};
  return table;
}

void DrawForm(Session& s, const GraphKind& kind) {
  const ReportPeriod& p = s.report.period;
  DrawFrame(s);
  WriteAt(s, 6, 29, kind.heading);
  if (kind.per_account)
    WriteAt(s, kAccountRow, 29,
            FormatTemplate("Checking account: ## (1-10)", {s.companion.account}));
  WriteAt(s, kFromRow, 29,
          FormatTemplate("From: ##/##/## [MM/DD/YY]", {p.from_month, p.from_day, p.from_year}));
  WriteAt(s, kToRow, 29, FormatTemplate("To:   ##/##/##", {p.to_month, p.to_day, p.to_year}));
  WriteAt(s, 15, 29, "ENTER shows the graph, Esc the menu");
}

// The whole number in a slot, when it lies in low..high; else the slot is
// edited again.
bool SlotInRange(Session& s, int field, int low, int high, int& value) {
  value = SlotInteger(s, place::kSlotNumber, field);
  if (value >= low && value <= high) return true;
  Reject(s, field);
  return false;
}

bool DateInSlots(Session& s, int first, int& month, int& day, int& year) {
  return CheckDateFields(s, first, first + 1, first + 2) && SlotInRange(s, first, 1, 12, month) &&
         SlotInRange(s, first + 1, 1, 31, day) && SlotInRange(s, first + 2, 1, 99, year);
}

}  // namespace

bool AskGraphForm(Session& s, const GraphKind& kind) {
  DrawForm(s, kind);
  EditForm(s.console, s.colors, s.editor, FormTableOf(kind.per_account));
  int first_date = kind.per_account ? 2 : 1;
  for (;;) {
    if (Escaped(s)) return false;
    int account = s.companion.account;
    ReportPeriod p;
    if (kind.per_account && !SlotInRange(s, 1, 1, 10, account)) continue;
    if (!DateInSlots(s, first_date, p.from_month, p.from_day, p.from_year)) continue;
    if (!DateInSlots(s, first_date + 3, p.to_month, p.to_day, p.to_year)) continue;
    s.companion.account = account;
    s.report.period = p;
    return true;
  }
}

}  // namespace tw

// The form that asks for the report period and where the report goes.

#include "console/PrinterText.h"
#include "kit/Editing.h"
#include "kit/Frame.h"
#include "kit/SlotValues.h"
#include "reports/Report.h"
#include "text/DateKey.h"
#include "text/FormatTemplate.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kPeriodSlots{4201};
}  // namespace place

namespace {

// Each date takes three consecutive slots, month, day and year, so the start date fills fields 1
// to 3 and the end date 4 to 6. TakeDate relies on this when it adds 1 and 2 to the month field.
constexpr int kFromMonth = 1, kToMonth = 4, kDestinationField = 7;

void DrawPeriodForm(Session& s) {
  const ReportPeriod& p = s.report.period;
  DrawFrame(s);
  WriteAt(s, 8, 29, "PRINT ACCOUNT TRANSACTIONS BETWEEN:");
  WriteAt(
      s, 10, 29,
      FormatTemplate("Start date: ##/##/## [MM/DD/YY]", {p.from_month, p.from_day, p.from_year}));
  WriteAt(s, 11, 29, FormatTemplate("End date:   ##/##/##", {p.to_month, p.to_day, p.to_year}));
  WriteAt(s, 15, 29, "[ ] ENTER [P] TO PRINT ON PRINTER");
  WriteAt(s, 16, 39, "[S] TO PRINT ACCOUNT SUMMARIES ONLY");
  WriteAt(s, 17, 39, "[ ] LEAVE BLANK FOR SCREEN PRINT ONLY");
}

// Takes either case. A blank or any letter but P and S falls through to the screen, so this field
// is never refused.
char OutputChoiceOf(const std::string& letter) {
  std::string capital = CapitalOf(letter);
  if (capital == "P") return kToPrinter;
  if (capital == "S") return kSummariesOnly;
  return kToScreen;
}

// Takes a date's three slots, then checks them; false when a slot has been
// edited again and the form must be read afresh.
bool TakeDate(Session& s, int month_field, int& month, int& day, int& year) {
  month = SlotInteger(s, place::kPeriodSlots, month_field);
  day = SlotInteger(s, place::kPeriodSlots, month_field + 1);
  year = SlotInteger(s, place::kPeriodSlots, month_field + 2);
  return CheckDateFields(s, month_field, month_field + 1, month_field + 2);
}

}  // namespace

void AskReportPeriod(Session& s) {
  ReportState& r = s.report;
  ReportPeriod& p = r.period;
  DrawPeriodForm(s);
  EditForm(s, FormTable::kReportPeriod);
  for (;;) {
    // Tested on each pass, since Esc may also end a slot edited again during a date check. In
    // RunReport this leaves before a print job exists or totals are cleared.
    if (Escaped(s)) throw Transfer{Destination::kMainMenu};
    r.output = OutputChoiceOf(s.value(kDestinationField));
    // A failed check starts the pass over without another EditForm, because the slot has already
    // been edited again. Everything is read afresh, the destination included.
    if (!TakeDate(s, kFromMonth, p.from_month, p.from_day, p.from_year)) continue;
    if (!TakeDate(s, kToMonth, p.to_month, p.to_day, p.to_year)) continue;
    break;
  }
  r.period_start_key = DateKey(p.from_month, p.from_day, p.from_year);
  r.period_end_key = DateKey(p.to_month, p.to_day, p.to_year);
  r.running_balance = 0;
  r.previous_balance = 0;
  // StartPage prints this in the first heading and then puts a form feed in its place, so only
  // later headings eject a sheet.
  r.page_eject = std::string(1, kNoPageEject);
  r.record = 2;
}

}  // namespace tw

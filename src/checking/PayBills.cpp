#include "checking/PayBills.h"

#include <optional>

#include "checking/DueBills.h"
#include "checking/Entry.h"
#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "kit/SlotValues.h"
#include "records/BillDates.h"
#include "text/FormatTemplate.h"
#include "utilities/Pack.h"

namespace tw {

namespace place {
inline constexpr Place kPayOpenUnpaid{3501};
inline constexpr Place kPayNumbers{3502};
inline constexpr Place kPayReadBill{3503};
}  // namespace place

namespace {

// The slots of the cut-off form.
constexpr int kMonthField = 1, kDayField = 2, kYearField = 3, kStartField = 4;
// The starting bill number that asks for the pack instead.
constexpr int kPackNumber = 9999;

void DrawPrompt(Session& s) {
  DrawFrame(s);
  const DayDate& limit = s.due_limit;
  WriteAt(s, 8, 22, "Pay bills falling due on or before:");
  WriteAt(s, 8, 58, FormatTemplate("[##_/##_/##]", {limit.month, limit.day, limit.year}));
  WriteAt(s, 9, 22, "Starting with bill number:");
  WriteAt(s, 9, 62, FormatTemplate("[####]", {s.bill_cursor}));
  WriteAt(s, 11, 22, "(Enter `9999' to pack the Unpaid Bills file)");
}

// What the cut-off form gave: where to go when it leaves pay bills (Esc, or
// the pack), else the starting bill number with the cut-off in force.
struct CutOff {
  std::optional<Destination> leave;
  int start = 0;
};

// Edits the cut-off form until it is left or gives a valid date.
CutOff AskCutOff(Session& s) {
  EditForm(s, FormTable::kPayBillsDue);
  for (;;) {
    if (Escaped(s)) return {Destination::kCheckingMenu};
    // A page key's ending reads no slot back: the form is not submitted.
    if (EndedByPageKey(s)) {
      ReEditForm(s);
      continue;
    }
    const int start = SlotInteger(s, place::kPayNumbers, kStartField);
    if (start == kPackNumber) {
      // The pack ends in the checking menu, also after a visit to the
      // utilities menu had set the flag.
      s.started_from_utilities = false;
      return {PackUnpaidBills(s)};
    }
    if (!CheckDateFields(s, kMonthField, kDayField, kYearField)) continue;
    s.due_limit = {SlotInteger(s, place::kPayNumbers, kMonthField),
                   SlotInteger(s, place::kPayNumbers, kDayField),
                   SlotInteger(s, place::kPayNumbers, kYearField)};
    return {std::nullopt, start};
  }
}

// Where a scan of the bills ends: back in the checking menu (no more bills,
// or Esc on the entry form), or at the cut-off form after a bill was paid or
// its payment cancelled.
enum class ScanEnd { kCheckingMenu, kPromptAgain };

// The bill at BillCursor is offered when it is open, belongs to the account
// being paid and is due. The due test runs for every bill examined: a due
// bill sets the notice again, which the scan emptied before it.
bool OfferedForPayment(Session& s) {
  const bool due = IsDue(s);
  const EntryRecord& bill = s.files.current_entry;
  return bill.type != kDeletedType && bill.group_number == s.entry.pay_mode && due;
}

// Shows the bill at BillCursor in the entry form, with its change once paid.
EntryOutcome PayBill(Session& s, EntryStart start) {
  const EntryRecord& bill = s.files.current_entry;
  s.entry.default_month = bill.month;
  s.entry.default_day = bill.day;
  s.entry.default_year = bill.year;
  s.entry.bill_record = s.bill_cursor;
  s.entry.bill_after_payment = BillAfterPayment(bill);
  const EntryOutcome outcome = RunEntry(s, start);
  s.entry.bill_record = 0;
  return outcome;
}

// The bills after BillCursor, up to the last of the file, each due bill of
// the account offered in turn; Pay Next Bill goes on to the next one with
// the form left on the screen.
ScanEnd ScanBills(Session& s) {
  EntryStart start = EntryStart::kRedraw;
  for (;;) {
    s.menu.notice.clear();
    ++s.bill_cursor;
    // The entry form had the check file in its slot; a payment's save puts
    // the unpaid-bills file back.
    if (Attempt(s, place::kPayOpenUnpaid, [&] { s.files.OpenUnpaidFile(); }) != StepResult::kDone)
      return ScanEnd::kCheckingMenu;
    if (s.bill_cursor < kFirstEntryRecord || s.bill_cursor > s.files.header.next_record - 1)
      return ScanEnd::kCheckingMenu;
    if (Attempt(s, place::kPayReadBill, [&] { s.files.ReadEntry(s.bill_cursor); }) !=
        StepResult::kDone)
      continue;
    if (!OfferedForPayment(s)) continue;

    switch (PayBill(s, start)) {
      case EntryOutcome::kEscaped:
        return ScanEnd::kCheckingMenu;
      case EntryOutcome::kCancelled:
      case EntryOutcome::kSaved:
        return ScanEnd::kPromptAgain;
      case EntryOutcome::kSavedNext:
        start = EntryStart::kFormOnScreen;
        break;
    }
  }
}

}  // namespace

Destination PayBills(Session& s) {
  for (;;) {
    s.entry.pay_mode = s.files.ActiveAccountNumber();
    Attempt(s, place::kPayOpenUnpaid, [&] { s.files.OpenUnpaidFile(); });
    DrawPrompt(s);
    const CutOff cut_off = AskCutOff(s);
    if (cut_off.leave) return *cut_off.leave;

    // Bill number b is record b + 1: the scan begins with bill `start`.
    s.bill_cursor = cut_off.start;
    if (ScanBills(s) != ScanEnd::kPromptAgain) return Destination::kCheckingMenu;
  }
}

}  // namespace tw

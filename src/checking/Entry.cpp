#include "checking/Entry.h"

#include <string>

#include "checking/EntrySteps.h"
#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kEntryFiles{3231};
}  // namespace place

namespace {

using namespace entry;

// Where drawing resumes: each step also runs the ones after it.
enum class Step { kFrame, kFormText, kValues, kBalance };

constexpr char kNoType = 0;

void DrawFrom(Session& s, Step step) {
  if (step <= Step::kFrame) {
    DrawFrame(s);
    ShowGroupList(s);
  }
  if (step <= Step::kFormText) DrawFormText(s);
  bool highlight = false;
  if (step <= Step::kValues) {
    PrintDefaultDate(s);
    if (s.entry.pay_mode != 0) PrintBillToPay(s);
    highlight = BalanceBelowMinimum(s);
  }
  PrintBalance(s, highlight);
  // Also brings the check file back after a bill went to the unpaid-bills
  // file, and reloads the balance and the last check number.
  Attempt(s, place::kEntryFiles, [&] { s.files.OpenAccountFiles(); });
  PrintProposedCheckNumber(s);
}

bool UsesFullForm(char type) {
  return type == 'C' || type == 'U' || type == 'W' || type == 'P';
}
bool UsesShortForm(char type) {
  return type == 'D' || type == 'I';
}

// The entry-type slot, asked until it holds a type; kNoType on Esc.
char AskEntryType(Session& s) {
  for (;;) {
    EditForm(s, FormTable::kEntryType);
    if (Escaped(s)) return kNoType;
    const char type = CapitalOf(s.value(1))[0];
    if (type == 'C') return type;
    if (type >= 'A' && type <= 'Z') MarkNoCheckNumber(s);
    if (type == 'U') MarkRecurringBill(s);
    if (UsesFullForm(type) || UsesShortForm(type)) return type;
  }
}

}  // namespace

EntryOutcome RunEntry(Session& s, EntryStart start) {
  const bool pay_mode = s.entry.pay_mode != 0;
  Step step = start == EntryStart::kRedraw ? Step::kFrame : Step::kValues;
  for (;;) {
    DrawFrom(s, step);
    const char type = AskEntryType(s);
    if (type == kNoType) return EntryOutcome::kEscaped;

    const bool full = UsesFullForm(type);
    const FormResult form = full ? EditFullForm(s, type) : EditShortForm(s, type);
    if (form.end == FormEnd::kEscaped) return EntryOutcome::kEscaped;
    if (form.end == FormEnd::kCancelled) {
      if (pay_mode) return EntryOutcome::kCancelled;
      step = full ? Step::kFrame : Step::kFormText;
      continue;
    }

    SaveEntry(s);
    if (pay_mode) return form.action == '2' ? EntryOutcome::kSavedNext : EntryOutcome::kSaved;
    // Save/Duplicate keeps what the user typed for a similar entry.
    step = form.action == '2' ? Step::kBalance : Step::kFormText;
  }
}

Destination TransactionEntry(Session& s) {
  s.files.current_entry.type = ' ';
  s.entry.pay_mode = 0;
  RunEntry(s, EntryStart::kRedraw);
  return Destination::kCheckingMenu;
}

}  // namespace tw

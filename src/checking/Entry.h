#pragma once
// The transaction entry program: checks, deposits, interest, cash purchases,
// withdrawals and unpaid bills of the active account, one form after
// another.

#include "Session.h"
#include "kit/Flow.h"

namespace tw {

// The checking menu's choice 1: runs the form in normal mode until Esc, then
// back to the checking menu.
Destination TransactionEntry(Session& s);

// Where a run begins: with the whole screen drawn afresh, or with the form
// text already on the screen (only the values are printed again).
enum class EntryStart { kRedraw, kFormOnScreen };

// How a run ended. In normal mode only kEscaped comes back: cancels and saves
// go on to the next form. In pay mode (s.entry.pay_mode set) the run ends at
// the first cancel or save.
enum class EntryOutcome {
  kEscaped,    // Esc: back to the checking menu
  kCancelled,  // action 0: nothing saved
  kSaved,      // action 1
  kSavedNext,  // action 2: saved, and the next bill wanted
};

// The entry cycle, for the checking menu and the pay-bills loop alike.
// CurrentEntry's type is cleared by the caller in normal mode. In pay mode
// CurrentEntry holds the bill to pay when the run starts: the form shows its
// payee and amount, and a save also writes s.entry's bill_after_payment to
// its record in the same save.
EntryOutcome RunEntry(Session& s, EntryStart start);

}  // namespace tw

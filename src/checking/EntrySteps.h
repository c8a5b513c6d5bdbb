#pragma once
// The steps of the entry program, shared by its files: drawing the form,
// editing and checking it, and saving the entry.

#include "Session.h"

namespace tw::entry {

// ----- The screen (EntryScreen.cpp).

// Rows 4 to 13: the title, the three columns of the form with their empty
// slots, and the rule below them.
void DrawFormText(Session& s);
void PrintDefaultDate(Session& s);
// Pay mode: the bill's payee and amount, and action 2 as "Pay Next Bill ".
void PrintBillToPay(Session& s);
bool BalanceBelowMinimum(const Session& s);
// The balance, in the highlight colours when asked.
void PrintBalance(Session& s, bool highlight);
// The last check number plus 1, over the check-number slot.
void PrintProposedCheckNumber(Session& s);
// After a type other than a check: the slots that type does not use.
void MarkNoCheckNumber(Session& s);
void MarkRecurringBill(Session& s);
// The next page of the purchase groups below the form.
void ShowGroupList(Session& s);

// ----- The forms (EntryForms.cpp).

enum class FormEnd { kEscaped, kCancelled, kAccepted };

struct FormResult {
  FormEnd end;
  char action = ' ';  // '1' or '2' when accepted
};

// Edits the full form (checks, cash purchases, withdrawals, bills) until it
// passes its checks, is cancelled or left with Esc; on acceptance
// CurrentEntry holds the entry.
FormResult EditFullForm(Session& s, char type);
// The same for deposits and interest.
FormResult EditShortForm(Session& s, char type);

// ----- Saving (EntrySave.cpp).

// Appends CurrentEntry to the check file, or a bill to the unpaid-bills
// file, and rewrites that file's header with the new balance. In pay mode
// the same save writes the bill paid as the pay-bills loop left it in
// s.entry, leaving the unpaid-bills file in slot 2.
void SaveEntry(Session& s);

}  // namespace tw::entry

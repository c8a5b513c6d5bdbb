#pragma once
// What the investment programs share: the type letters, the valid account
// numbers, the list of account names below a form, the account slot, and
// the checks of the slots the entry form and the change form have in
// common.

#include "Session.h"
#include "kit/Editing.h"
#include "kit/ErrorHandler.h"

namespace tw::invest {

// F (fee), I (income), P (purchase), R (rollover), S (sale); "Z" is a
// deleted entry and no type an entry can be given.
bool IsInvestType(char type);

// Account k's name is record k + 2 of INVCAT.DAT.
inline constexpr int kFirstAccountRecord = 3;

// The highest account number a form accepts: that of the last name in
// INVCAT.DAT (a "DELETED" name keeps its number).
int LastAccount(const Session& s);

// The next page of the investment account names, from row 14 down.
void ShowAccountNames(Session& s);

// What an account slot's Esc leaves in it: the mark alone, or (the slot of
// delete-all) the mark anywhere in its text.
enum class EscTest { kMark, kMarkAnywhere };
inline constexpr int kNoAccount = 0;

// The account slot of `form`, asked until it holds a valid account;
// kNoAccount on Esc. 0 shows the next page of names; any other invalid
// number is asked again without a word. Too large a number goes to the
// error handler at `place`.
int AskAccount(Session& s, FormTable form, Place place, EscTest esc);

// Field numbers of the slots both forms have; the day and the year follow
// the month.
struct InvestSlots {
  int month;
  int amount;
  int remarks;
  int account;
};

// Checks the date, the amount and the account, in that order, re-editing
// the first bad slot (an account of 0 shows the next page of names first).
// When all pass, CurrentEntry takes `type` and these slots; its other fields
// keep what they hold.
Verdict TakeInvestSlots(Session& s, const InvestSlots& slots, char type);

}  // namespace tw::invest

// Deleting every entry of one investment account: each is marked deleted
// in its own record; the account's name stays.

#include <string>

#include "invest/InvestPrograms.h"
#include "invest/InvestSlots.h"
#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "kit/SaveStep.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kAccountCode{5241};
inline constexpr Place kAccountName{5242};
inline constexpr Place kMarkEntries{5243};
}  // namespace place

namespace {

bool ConfirmAccount(Session& s, int account) {
  std::string name;
  Attempt(s, place::kAccountName,
          [&] { name = s.files.ReadName(account + invest::kFirstAccountRecord - 1); });
  WriteAt(s, 8, 15, "You have chosen to delete all entries for: " + name);
  WriteAt(s, 10, 15, "Are you sure? [ ]");
  EditForm(s, FormTable::kDeleteAllConfirm);
  return CapitalOf(s.value(1)) == "Y";
}

// Every entry of the account, whatever its type, becomes "Z" with its
// other bytes as stored.
void MarkEntries(DataFiles& files, int account) {
  for (int record = kFirstEntryRecord; record < files.header.next_record; ++record) {
    files.ReadEntry(record);
    if (files.current_entry.group_number == account) files.MarkEntryDeleted(record);
  }
}

}  // namespace

Destination DeleteAccountEntries(Session& s) {
  DrawFrame(s);
  WriteAt(s, 6, 15, "[  ] Enter the code for the account to be DELETED,");
  WriteAt(s, 7, 20, "or Esc to return to the menu.");
  invest::ShowAccountNames(s);

  const int account = invest::AskAccount(s, FormTable::kDeleteAllAccount, place::kAccountCode,
                                         invest::EscTest::kMarkAnywhere);
  if (account == invest::kNoAccount) return Destination::kInvestMenu;
  if (ConfirmAccount(s, account))
    AttemptSave(s, place::kMarkEntries, {"investment delete all"},
                [&] { MarkEntries(s.files, account); });
  return Destination::kInvestMenu;
}

}  // namespace tw

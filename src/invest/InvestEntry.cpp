// The entry program: one investment transaction after another, appended to
// INVEST.DAT, with the account names listed below the form.

#include <optional>
#include <string>

#include "console/Glyphs.h"
#include "invest/InvestPrograms.h"
#include "invest/InvestSlots.h"
#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "kit/SaveStep.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kAppend{5204};
}  // namespace place

namespace {

using invest::InvestSlots;

// Slots of the entry form after the type, in editing order.
enum EntryField { kMonth = 1, kDay, kYear, kAmount, kRemarks, kAccount, kAction };
constexpr InvestSlots kEntrySlots{
    .month = kMonth, .amount = kAmount, .remarks = kRemarks, .account = kAccount};

constexpr char kNoType = 0;

void PrintEntryForm(Session& s) {
  const std::string bar(1, glyph::kRightHalfBlock);
  const std::string empty_middle = bar + std::string(33, ' ') + bar;
  WriteAt(s, 4, 25, "INVESTMENT TRANSACTION ENTRY PROGRAM");
  WriteAt(s, 6, 1,
          " Entry Type        [ ]   " + bar + " Date" + std::string(17, ' ') + "[MM/DD/YY] " + bar +
              " Action Desired [1]");
  WriteAt(s, 7, 1,
          " F  Broker Fee           " + bar + " Amount             $[         ] " + bar +
              " 0  Cancel Data");
  WriteAt(s, 8, 1,
          " I  Cash Income          " + bar + " For [" + std::string(25, ' ') + "] " + bar +
              " 1  Save Data");
  WriteAt(s, 9, 1,
          " P  Purchase or Deposit  " + bar + " Investment Account Number  [  ] " + bar +
              " 2  Save/Duplicate");
  WriteAt(s, 10, 1, " R  Rollover Interest/Div" + empty_middle);
  WriteAt(s, 11, 1, " S  Sale or Withdrawal   " + empty_middle);
  WriteAt(s, 12, 1, "    Esc for menu         " + empty_middle);
  WriteAt(s, 13, 1, std::string(79, glyph::kUpperHalfBlock));
}

// The type slot, asked until it holds an investment type; kNoType on Esc.
char AskType(Session& s) {
  for (;;) {
    EditForm(s, FormTable::kInvestEntryType);
    if (Escaped(s)) return kNoType;
    const char type = CapitalOf(s.value(1))[0];
    if (invest::IsInvestType(type)) return type;
  }
}

// Edits the rest of the form until it holds an entry to save; the action
// then, or nullopt when the user leaves with Esc or "Cancel Data".
std::optional<char> EditEntry(Session& s, char type) {
  EditForm(s, FormTable::kInvestEntry);
  for (;;) {
    if (Escaped(s)) return std::nullopt;
    // A page key ends the edit without reading the slots: not submitted.
    if (EndedByPageKey(s)) {
      ReEditForm(s);
      continue;
    }
    const std::string& action = s.value(kAction);
    if (action == "0") return std::nullopt;
    if (action != "1" && action != "2") {
      Reject(s, kAction);
      continue;
    }
    if (invest::TakeInvestSlots(s, kEntrySlots, type) == Verdict::kPass) return action[0];
  }
}

// The entry and the header as one save: a retry after a failure starts
// from the state before it, so the entry is never appended twice.
void SaveEntry(Session& s) {
  AttemptSave(s, place::kAppend, {"investment entry"}, [&] {
    s.files.AppendEntry();
    s.files.WriteInvestHeader();
  });
}

}  // namespace

Destination InvestEntry(Session& s) {
  DrawFrame(s);
  invest::ShowAccountNames(s);
  for (;;) {
    PrintEntryForm(s);
    // Save/Duplicate comes back here with the saved entry still in the form.
    for (;;) {
      const char type = AskType(s);
      if (type == kNoType) return Destination::kInvestMenu;
      const std::optional<char> action = EditEntry(s, type);
      if (!action) return Destination::kInvestMenu;
      SaveEntry(s);
      if (*action == '1') break;
    }
  }
}

}  // namespace tw

// The change program: the entry found is edited in the change form and
// stored back in place.

#include <optional>
#include <string_view>

#include "checking/ChangeDelete.h"
#include "checking/FindEntry.h"
#include "forms/NameList.h"
#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/FoundEntry.h"
#include "kit/Frame.h"
#include "kit/SaveStep.h"
#include "kit/SlotValues.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kChangeNumbers{3401};
inline constexpr Place kChangeSave{3402};
inline constexpr Place kChangeReopen{3405};
inline constexpr Place kChangeGroupList{3406};
}  // namespace place

namespace {

// Slots of the change form, in editing order.
enum ChangeField {
  kType = 1,
  kMonth,
  kDay,
  kYear,
  kAmount,
  kRemarks,
  kCheckNumber,
  kTaxFlag,
  kGroup,
  kVerified
};

constexpr std::string_view kCheckFileTypes = "CWPDIZ";

void ShowTypeList(Session& s) {
  StartTypeList(s);
  WriteAt(s, 15, 31, "[C] CHECK");
  WriteAt(s, 16, 31, "[D] DEPOSIT");
  WriteAt(s, 17, 31, "[I] INTEREST");
  WriteAt(s, 18, 31, "[P] CASH PURCHASE");
  WriteAt(s, 19, 31, "[W] WITHDRAWAL");
  WriteAt(s, 20, 31, "[Z] DELETE RECORD");
  WriteAt(s, 21, 22, "No record may be changed to or from a [U]");
}

bool TypeAllowed(const Session& s, char type) {
  if (s.find.type_filter == 'U') return type == 'U';
  return kCheckFileTypes.find(type) != std::string_view::npos;
}

char TaxFlagFor(char type, char answer) {
  if (type == 'D' || type == 'I' || type == 'Z') return 'N';
  if (answer == 'Y') return 'Y';
  if (answer == 'M' && type == 'U') return 'M';
  return 'N';
}

// Takes the form's slots into CurrentEntry, in the order the checks run;
// the first bad slot is re-edited.
Verdict TakeChangedEntry(Session& s) {
  EntryRecord& entry = s.files.current_entry;
  entry.type = CapitalOf(s.value(kType))[0];
  if (!TypeAllowed(s, entry.type)) return Reject(s, kType);

  if (!CheckDateFields(s, kMonth, kDay, kYear)) return Verdict::kReEdited;
  entry.month = static_cast<std::int16_t>(SlotInteger(s, place::kChangeNumbers, kMonth));
  entry.day = static_cast<std::int16_t>(SlotInteger(s, place::kChangeNumbers, kDay));
  entry.year = static_cast<std::int16_t>(SlotInteger(s, place::kChangeNumbers, kYear));

  const std::optional<double> amount = SlotAmount(s, kAmount);
  if (!amount) return Verdict::kReEdited;
  entry.amount = *amount;
  if (entry.amount <= 0) return Reject(s, kAmount);

  entry.check_number =
      static_cast<std::int16_t>(SlotInteger(s, place::kChangeNumbers, kCheckNumber));
  if (entry.type == 'C' && entry.check_number <= 0) return Reject(s, kCheckNumber);

  entry.group_number = static_cast<std::int16_t>(SlotInteger(s, place::kChangeNumbers, kGroup));
  if (entry.group_number < s.find.group_low || entry.group_number > s.find.group_high)
    return Reject(s, kGroup);
  bool needs_group = entry.type == 'W' || entry.type == 'P' || entry.type == 'C';
  if (needs_group && entry.group_number == 0) {
    Attempt(s, place::kChangeGroupList,
            [&] { ShowNameList(s.console, s.files, s.name_list, NameKind::kGroups); });
    return Reject(s, kGroup);
  }

  entry.tax_flag = TaxFlagFor(entry.type, CapitalOf(s.value(kTaxFlag))[0]);
  entry.verified_flag = CapitalOf(s.value(kVerified)) == "Y" ? 'Y' : 'N';
  entry.remarks = s.value(kRemarks);
  if (entry.type == 'P') {
    entry.verified_flag = 'Y';
    entry.check_number = 0;
  }
  return Verdict::kPass;
}

// Edits the change form until it holds a valid entry (true) or the user
// leaves it with Esc (false).
bool EditChangedEntry(Session& s) {
  EditForm(s, FormTable::kChangeEntry);
  for (;;) {
    if (Escaped(s)) return false;
    if (s.value(kType) == " ") {
      ShowTypeList(s);
      EditForm(s, FormTable::kChangeEntry);
      continue;
    }
    if (TakeChangedEntry(s) == Verdict::kPass) return true;
  }
}

// Stores the entry back in place; the balance gets the new effect and loses
// the old one, and the header is written after each: one save.
void SaveChangedEntry(Session& s) {
  DataFiles& files = s.files;
  AttemptSave(s, place::kChangeSave, {"change"}, [&] {
    files.WriteEntry(s.find.found_record);
    files.ApplyToBalance();
    files.current_entry.type = s.find.stored_type;
    files.current_entry.amount = -s.find.stored_amount;
    files.ApplyToBalance();
  });
}

}  // namespace

Destination ChangeEntries(Session& s) {
  for (;;) {
    s.menu.frame_label = s.account_name;
    DrawFrame(s);
    s.find.caller_title = "CHECKING ACCOUNT TRANSACTION CHANGE PROGRAM";
    WriteAt(s, 4, 20, s.find.caller_title);

    const FindOutcome found = FindEntry(s, FindCaller::kChange);
    if (found == FindOutcome::kEscaped) return Destination::kCheckingMenu;
    if (found == FindOutcome::kNotFound) continue;
    s.find.stored_type = s.files.current_entry.type;
    s.find.stored_amount = s.files.current_entry.amount;
    if (!EditChangedEntry(s)) continue;

    SaveChangedEntry(s);
    // Brings the check file back after a bill was changed.
    Attempt(s, place::kChangeReopen, [&] { s.files.OpenAccountFiles(); });
  }
}

}  // namespace tw

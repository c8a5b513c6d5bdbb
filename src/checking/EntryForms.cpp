#include <optional>
#include <string>

#include "checking/EntrySteps.h"
#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/SlotValues.h"
#include "text/TextValues.h"

namespace tw::entry {

namespace place {
inline constexpr Place kCheckNumber{3211};
inline constexpr Place kEntryNumbers{3212};
}  // namespace place

namespace {

// The slots both forms have, by field number.
struct FormSlots {
  int month;  // the day and the year follow it
  int to;
  int amount;
  int action;
};
constexpr FormSlots kFullSlots{.month = 2, .to = 5, .amount = 6, .action = 9};
constexpr FormSlots kShortSlots{.month = 1, .to = 4, .amount = 5, .action = 6};

// The slots of the full form alone.
constexpr int kCheckNumberField = 1, kFlagField = 7, kGroupField = 8;

std::int16_t SlotNumber(Session& s, int field) {
  return static_cast<std::int16_t>(SlotInteger(s, place::kEntryNumbers, field));
}

// Edits the loaded form again until a pass of `check` cancels or passes it.
FormResult CheckUntilDone(Session& s, const FormSlots& slots, Verdict (*check)(Session&, char),
                          char type) {
  for (;;) {
    if (Escaped(s)) return {FormEnd::kEscaped};
    // The values of a page key's ending are those of an earlier form: the
    // form counts as not submitted.
    if (EndedByPageKey(s)) {
      ReEditForm(s);
      continue;
    }
    switch (check(s, type)) {
      case Verdict::kCancel:
        return {FormEnd::kCancelled};
      case Verdict::kPass:
        return {FormEnd::kAccepted, s.value(slots.action)[0]};
      case Verdict::kReEdited:
        break;
    }
  }
}

// The checks both forms begin with, in this order: action 0 cancels, any
// other than 1 and 2 is refused; then the date; then the amount, which a
// pass leaves in `amount`.
Verdict CheckCommonSlots(Session& s, const FormSlots& slots, double& amount) {
  const std::string& action = s.value(slots.action);
  if (action == "0") return Verdict::kCancel;
  if (action != "1" && action != "2") return Reject(s, slots.action);
  if (!CheckDateFields(s, slots.month, slots.month + 1, slots.month + 2)) return Verdict::kReEdited;
  const std::optional<double> typed = SlotAmount(s, slots.amount);
  if (!typed) return Verdict::kReEdited;
  if (!(*typed > 0)) return Reject(s, slots.amount);
  amount = *typed;
  return Verdict::kPass;
}

void TakeCommonSlots(Session& s, const FormSlots& slots, char type, double amount,
                     EntryRecord& entry) {
  entry.type = type;
  entry.month = SlotNumber(s, slots.month);
  entry.day = SlotNumber(s, slots.month + 1);
  entry.year = SlotNumber(s, slots.month + 2);
  entry.remarks = s.value(slots.to);
  entry.amount = amount;
}

Verdict CheckFullForm(Session& s, char type) {
  double amount = 0;
  if (Verdict common = CheckCommonSlots(s, kFullSlots, amount); common != Verdict::kPass)
    return common;

  // Built apart from CurrentEntry, whose check number is also the header's
  // last check number until the entry is accepted.
  EntryRecord entry = s.files.current_entry;
  if (type == 'C') {
    const int number = SlotInteger(s, place::kCheckNumber, kCheckNumberField);
    if (number <= 0) return Reject(s, kCheckNumberField);
    entry.check_number = static_cast<std::int16_t>(number);
  }
  entry.verified_flag = type == 'P' ? 'Y' : 'N';
  if (type != 'U') {
    const int group = SlotNumber(s, kGroupField);
    if (group == 0) ShowGroupList(s);
    if (group < 1 || group > s.files.next_name_record - 3) return Reject(s, kGroupField);
    entry.group_number = static_cast<std::int16_t>(group);
  }
  // Only a bill recurs monthly.
  const char flag = CapitalOf(s.value(kFlagField))[0];
  entry.tax_flag = flag == 'Y' || (flag == 'M' && type == 'U') ? flag : 'N';

  TakeCommonSlots(s, kFullSlots, type, amount, entry);
  s.files.current_entry = entry;
  return Verdict::kPass;
}

Verdict CheckShortForm(Session& s, char type) {
  double amount = 0;
  if (Verdict common = CheckCommonSlots(s, kShortSlots, amount); common != Verdict::kPass)
    return common;
  EntryRecord& entry = s.files.current_entry;
  entry.group_number = 0;
  entry.tax_flag = ' ';
  entry.verified_flag = 'N';
  TakeCommonSlots(s, kShortSlots, type, amount, entry);
  return Verdict::kPass;
}

}  // namespace

FormResult EditFullForm(Session& s, char type) {
  EditForm(s, FormTable::kEntryFull);
  return CheckUntilDone(s, kFullSlots, CheckFullForm, type);
}

FormResult EditShortForm(Session& s, char type) {
  EditForm(s, FormTable::kEntryShort);
  return CheckUntilDone(s, kShortSlots, CheckShortForm, type);
}

}  // namespace tw::entry

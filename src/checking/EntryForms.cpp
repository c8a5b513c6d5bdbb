#include <string>

#include "checking/EntrySteps.h"
#include "records/TextValues.h"
#include "shell/Editing.h"
#include "shell/ErrorHandler.h"

namespace tw::entry {

namespace place {
inline constexpr Place kCheckNumber{3211};
}  // namespace place

namespace {

// Field numbers of the full form.
namespace full {
constexpr int kCheckNumber = 1, kMonth = 2, kDay = 3, kYear = 4, kTo = 5, kAmount = 6, kFlag = 7,
              kGroup = 8, kAction = 9;
}  // namespace full

// Field numbers of the short form.
namespace brief {
constexpr int kMonth = 1, kDay = 2, kYear = 3, kTo = 4, kAmount = 5, kAction = 6;
}  // namespace brief

// The outcome of one pass of the checks: the form was cancelled or passed,
// or a field has been re-edited and the checks start over.
enum class Verdict { kCancel, kPass, kReEdited };

Verdict Reject(Session& s, int field) {
  ReEditField(s, field);
  return Verdict::kReEdited;
}

// A page key ends the edit without reading the slots back, so the values
// are those of an earlier form: the ending counts as not submitted.
bool EndedByPageKey(const Session& s) {
  const std::string& first = s.editor.values[1];
  return first.size() != static_cast<std::size_t>(s.editor.table.fields[0].width()) &&
         (first == "-" || first == " " || first == "+");
}

std::int16_t SlotInteger(Session& s, int field) {
  return static_cast<std::int16_t>(RoundToInteger(NumericValue(s.value(field))));
}

// Edits the loaded form again until a pass of `check` cancels or passes it.
FormResult CheckUntilDone(Session& s, int action_field, Verdict (*check)(Session&, char),
                          char type) {
  for (;;) {
    if (Escaped(s)) return {FormEnd::kEscaped};
    if (EndedByPageKey(s)) {
      ReEditForm(s);
      continue;
    }
    switch (check(s, type)) {
      case Verdict::kCancel:
        return {FormEnd::kCancelled};
      case Verdict::kPass:
        return {FormEnd::kAccepted, s.value(action_field)[0]};
      case Verdict::kReEdited:
        break;
    }
  }
}

// Action 0 cancels; anything but 1 and 2 is refused.
bool ActionValid(const std::string& action) {
  return action == "1" || action == "2";
}

void TakeDate(Session& s, EntryRecord& entry, int month_field) {
  entry.month = SlotInteger(s, month_field);
  entry.day = SlotInteger(s, month_field + 1);
  entry.year = SlotInteger(s, month_field + 2);
}

Verdict CheckFullForm(Session& s, char type) {
  if (s.value(full::kAction) == "0") return Verdict::kCancel;
  if (!ActionValid(s.value(full::kAction))) return Reject(s, full::kAction);
  if (!CheckDateFields(s, full::kMonth, full::kDay, full::kYear)) return Verdict::kReEdited;
  const double amount = NumericValue(s.value(full::kAmount));
  if (!(amount > 0)) return Reject(s, full::kAmount);

  // Built apart from CurrentEntry, whose check number is also the header's
  // last check number until the entry is accepted.
  EntryRecord entry = s.files.current_entry;
  if (type == 'C') {
    int number = 0;
    Attempt(s, place::kCheckNumber, [&] { number = SlotInteger(s, full::kCheckNumber); });
    if (number <= 0) return Reject(s, full::kCheckNumber);
    entry.check_number = static_cast<std::int16_t>(number);
  }
  entry.verified_flag = type == 'P' ? 'Y' : 'N';
  if (type != 'U') {
    const int group = SlotInteger(s, full::kGroup);
    if (group == 0) ShowGroupList(s);
    if (group < 1 || group > s.files.next_name_record - 3) return Reject(s, full::kGroup);
    entry.group_number = static_cast<std::int16_t>(group);
  }
  entry.remarks = s.value(full::kTo);
  const char flag = CapitalOf(s.value(full::kFlag))[0];
  entry.tax_flag = flag == 'Y' || (flag == 'M' && type == 'U') ? flag : 'N';

  entry.type = type;
  TakeDate(s, entry, full::kMonth);
  entry.amount = amount;
  s.files.current_entry = entry;
  return Verdict::kPass;
}

Verdict CheckShortForm(Session& s, char type) {
  if (s.value(brief::kAction) == "0") return Verdict::kCancel;
  if (!ActionValid(s.value(brief::kAction))) return Reject(s, brief::kAction);
  if (!CheckDateFields(s, brief::kMonth, brief::kDay, brief::kYear)) return Verdict::kReEdited;
  const double amount = NumericValue(s.value(brief::kAmount));
  if (!(amount > 0)) return Reject(s, brief::kAmount);

  EntryRecord& entry = s.files.current_entry;
  entry.type = type;
  TakeDate(s, entry, brief::kMonth);
  entry.group_number = 0;
  entry.tax_flag = ' ';
  entry.verified_flag = 'N';
  entry.remarks = s.value(brief::kTo);
  entry.amount = amount;
  return Verdict::kPass;
}

}  // namespace

FormResult EditFullForm(Session& s, char type) {
  EditForm(s, kFullFormTable);
  return CheckUntilDone(s, full::kAction, CheckFullForm, type);
}

FormResult EditShortForm(Session& s, char type) {
  EditForm(s, kShortFormTable);
  return CheckUntilDone(s, brief::kAction, CheckShortForm, type);
}

}  // namespace tw::entry

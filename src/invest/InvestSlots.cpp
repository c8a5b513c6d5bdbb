/*
 * Checks and converts the slots the investment programs share. A bad slot sends the user back into
 * the form, and the caller repeats its checks from the start, since any slot may have changed
 * meanwhile. Account numbers are bounded by the names on file, through next_name_record.
 */
#include "invest/InvestSlots.h"

#include <optional>
#include <string_view>

#include "forms/NameList.h"
#include "kit/ErrorHandler.h"
#include "kit/SlotValues.h"

namespace tw::invest {

namespace place {
inline constexpr Place kAccountNames{5202};
inline constexpr Place kSlotNumbers{5203};
}  // namespace place

namespace {

constexpr std::string_view kInvestTypes = "FIPRS";

std::int16_t SlotNumber(Session& s, int field) {
  return static_cast<std::int16_t>(SlotInteger(s, place::kSlotNumbers, field));
}

}  // namespace

bool IsInvestType(char type) {
  return type != '\0' && kInvestTypes.find(type) != std::string_view::npos;
}

// With next_name_record at 8 the last name is in record 7, which is account 5; with no names it is
// 3, giving 0, so no account is valid.
int LastAccount(const Session& s) {
  return s.files.next_name_record - kFirstAccountRecord;
}

void ShowAccountNames(Session& s) {
  Attempt(s, place::kAccountNames,
          [&] { ShowNameList(s.console, s.files, s.name_list, NameKind::kAccounts); });
}

int AskAccount(Session& s, FormTable form, Place place, EscTest esc) {
  for (;;) {
    EditForm(s, form);
    // Tested before the slot is read as a number, because after Esc it holds the mark.
    const bool escaped =
        esc == EscTest::kMark ? Escaped(s) : s.value(1).find(kEscMarkChar) != std::string::npos;
    if (escaped) return kNoAccount;
    const int account = SlotInteger(s, place, 1);
    if (account == 0) ShowAccountNames(s);
    if (account >= 1 && account <= LastAccount(s)) return account;
  }
}

Verdict TakeInvestSlots(Session& s, const InvestSlots& slots, char type) {
  if (!CheckDateFields(s, slots.month, slots.month + 1, slots.month + 2)) return Verdict::kReEdited;
  const std::optional<double> amount = SlotAmount(s, slots.amount);
  if (!amount) return Verdict::kReEdited;
  if (!(*amount > 0)) return Reject(s, slots.amount);
  const std::int16_t account = SlotNumber(s, slots.account);
  if (account < 0 || account > LastAccount(s)) return Reject(s, slots.account);
  // 0 passes the range check above because it asks for names; it is still rejected, so no entry
  // gets account 0.
  if (account == 0) {
    ShowAccountNames(s);
    return Reject(s, slots.account);
  }

  // Nothing is stored until every check has passed, so a rejected form leaves current_entry as it
  // was.
  EntryRecord& entry = s.files.current_entry;
  entry.type = type;
  entry.month = SlotNumber(s, slots.month);
  entry.day = SlotNumber(s, slots.month + 1);
  entry.year = SlotNumber(s, slots.month + 2);
  entry.amount = *amount;
  entry.group_number = account;
  entry.remarks = s.value(slots.remarks);
  return Verdict::kPass;
}

}  // namespace tw::invest

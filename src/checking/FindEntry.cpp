#include "checking/FindEntry.h"

#include <optional>
#include <string_view>

#include "kit/Editing.h"
#include "kit/FindSearch.h"
#include "kit/Frame.h"
#include "kit/HiddenScreen.h"
#include "kit/SlotValues.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kFindOpen{3301};
inline constexpr Place kFindEntryNumber{3302};
inline constexpr Place kFindCriteria{3303};
inline constexpr Place kFindScan{3304};
}  // namespace place

namespace {

// Slots of the find form.
enum FindField { kType = 1, kEntryNumber, kCheckNumber, kMonth, kDay, kYear, kAmount };

constexpr std::string_view kFindTypes = "UCDIWP";

void PrintFindForm(Session& s) {
  WriteAt(s, 7, 20, "(C)heck       (W)ithdrawal    Cash (P)urchase");
  WriteAt(s, 8, 20, "(D)eposit     (I)nterest      (U)npaid Bill");
  WriteAt(s, 9, 20, "[ ] Enter Transaction Type");
  ShowIdentifyQuestion(s);
  WriteAt(s, 14, 24, "By Record Number               [    ]");
  WriteAt(s, 15, 24, "By Check Number                [    ]");
  WriteAt(s, 16, 24, "By Date                        MM/DD/YY");
  ShowAmountLine(s, 17);
}

// Edits the find form until it names a type to search for with an amount
// that reads, which it returns, or the user leaves it with Esc (nothing);
// the bills are searched in their own file.
std::optional<double> ReadFindForm(Session& s) {
  EditForm(s, FormTable::kFindEntry);
  for (;;) {
    if (Escaped(s)) return std::nullopt;
    s.find.type_filter = CapitalOf(s.value(kType))[0];
    if (s.find.type_filter == 'U')
      Attempt(s, place::kFindOpen, [&] { s.files.OpenUnpaidFile(); });
    else
      Attempt(s, place::kFindOpen, [&] { s.files.OpenAccountFiles(); });
    if (kFindTypes.find(s.find.type_filter) == std::string_view::npos) {
      EditForm(s, FormTable::kFindEntry);
      continue;
    }
    if (std::optional<double> amount = SlotAmount(s, kAmount)) return amount;
  }
}

SearchCriteria ReadCriteria(Session& s, double amount) {
  SearchCriteria criteria;
  criteria.check_number = SlotInteger(s, place::kFindCriteria, kCheckNumber);
  criteria.month = SlotInteger(s, place::kFindCriteria, kMonth);
  criteria.day = SlotInteger(s, place::kFindCriteria, kDay);
  criteria.year = SlotInteger(s, place::kFindCriteria, kYear);
  criteria.amount = amount;
  return criteria;
}

// The search by the other slots; 0 when nothing matches or nothing was asked.
int SearchByCriteria(Session& s, FindCaller caller, double amount) {
  ReadSearchDirection(s, s.value(kEntryNumber), caller);
  SearchCriteria criteria = ReadCriteria(s, amount);
  if (!criteria.AnyGiven()) return 0;
  return LookForEntry(s, criteria, place::kFindScan);
}

}  // namespace

FindOutcome FindEntry(Session& s, FindCaller caller) {
  PrintFindForm(s);
  ShowSearchHint(s);
  const std::optional<double> amount = ReadFindForm(s);
  if (!amount) return FindOutcome::kEscaped;

  // An entry number names its entry whatever the type, deleted ones too.
  int number = SlotInteger(s, place::kFindEntryNumber, kEntryNumber);
  if (number >= 1 && number <= s.files.header.next_record - 2)
    s.find.found_record = number + 1;
  else
    s.find.found_record = SearchByCriteria(s, caller, *amount);

  if (s.find.found_record == 0) {
    ShowNotFound(s);
    return FindOutcome::kNotFound;
  }
  ShowFoundEntry(s);
  return FindOutcome::kFound;
}

}  // namespace tw

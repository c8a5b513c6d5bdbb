#include "checking/FindEntry.h"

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
  WriteAt(s, 12, 20, "HOW DO YOU WANT TO IDENTIFY THE TRANSACTION?");
  WriteAt(s, 14, 24, "By Record Number               [    ]");
  WriteAt(s, 15, 24, "By Check Number                [    ]");
  WriteAt(s, 16, 24, "By Date                        MM/DD/YY");
  WriteAt(s, 17, 24, "By Dollar Amount             $ [         ]");
}

// Edits the find form until it names a type to search for (true) or the
// user leaves it with Esc (false); the bills are searched in their own file.
bool ReadTypeFilter(Session& s) {
  EditForm(s, FormTable::kFindEntry);
  for (;;) {
    if (Escaped(s)) return false;
    s.find.type_filter = CapitalOf(s.value(kType))[0];
    if (s.find.type_filter == 'U')
      Attempt(s, place::kFindOpen, [&] { s.files.OpenUnpaidFile(); });
    else
      Attempt(s, place::kFindOpen, [&] { s.files.OpenAccountFiles(); });
    if (kFindTypes.find(s.find.type_filter) != std::string_view::npos) return true;
    EditForm(s, FormTable::kFindEntry);
  }
}

SearchCriteria ReadCriteria(Session& s) {
  SearchCriteria criteria;
  criteria.check_number = SlotInteger(s, place::kFindCriteria, kCheckNumber);
  criteria.month = SlotInteger(s, place::kFindCriteria, kMonth);
  criteria.day = SlotInteger(s, place::kFindCriteria, kDay);
  criteria.year = SlotInteger(s, place::kFindCriteria, kYear);
  criteria.amount = NumericValue(s.value(kAmount));
  return criteria;
}

// The search by the other slots; 0 when nothing matches or nothing was asked.
int SearchByCriteria(Session& s, FindCaller caller) {
  const std::string& first = s.value(kEntryNumber);
  s.find.search_backwards = CapitalOf(first) == "B";
  if (caller == FindCaller::kChange && first[0] == kEscMarkChar) HiddenScreen(s);

  SearchCriteria criteria = ReadCriteria(s);
  if (!criteria.AnyGiven()) return 0;

  DrawFrame(s);
  s.screen().SetCursorVisible(false);
  WriteAt(s, 9, 37, "LOOKING");
  ScanOrder order = ScanRange(s.find.search_backwards, s.files.header.next_record);
  int found = 0;
  Attempt(s, place::kFindScan,
          [&] { found = ScanForEntry(s.files, s.find.type_filter, criteria, order); });
  return found;
}

}  // namespace

FindOutcome FindEntry(Session& s, FindCaller caller) {
  PrintFindForm(s);
  ShowSearchHint(s);
  if (!ReadTypeFilter(s)) return FindOutcome::kEscaped;

  // An entry number names its entry whatever the type, deleted ones too.
  int number = SlotInteger(s, place::kFindEntryNumber, kEntryNumber);
  if (number >= 1 && number <= s.files.header.next_record - 2)
    s.find.found_record = number + 1;
  else
    s.find.found_record = SearchByCriteria(s, caller);

  if (s.find.found_record == 0) {
    ShowNotFound(s);
    return FindOutcome::kNotFound;
  }
  ShowFoundEntry(s);
  return FindOutcome::kFound;
}

}  // namespace tw

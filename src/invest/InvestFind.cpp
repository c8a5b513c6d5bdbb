/*
 * Turns what the user types in the find form into one investment entry and shows it. An entry
 * number within the file picks the record directly; otherwise the type, date and amount drive a
 * search. Either way the record number goes into s.find.found_record, where 0 means nothing was
 * found, and the entry read lands in s.files.current_entry, which the change program then edits
 * and stores.
 */
#include "invest/InvestFind.h"

#include <optional>

#include "invest/InvestSlots.h"
#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/FoundEntry.h"
#include "kit/Frame.h"
#include "kit/SlotValues.h"
#include "text/DateKey.h"
#include "text/FormatTemplate.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kFindNumbers{5211};
inline constexpr Place kFindScan{5212};
inline constexpr Place kFindRead{5213};
}  // namespace place

namespace {

// Slots of the find form.
enum FindField { kType = 1, kEntryNumber, kMonth, kDay, kYear, kAmount };

void PrintFindForm(Session& s) {
  WriteAt(s, 7, 20, "(F)ee        (P)urchase     (R)ollover Dividend");
  WriteAt(s, 8, 20, "(S)ale       (I)ncome");
  WriteAt(s, 9, 20, "[ ] Enter record type here");
  ShowIdentifyQuestion(s);
  WriteAt(s, 14, 24, "By Record Number from report   [    ]");
  WriteAt(s, 15, 24, "By Date");
  WriteAt(s, 15, 55, "MM/DD/YY");
  ShowAmountLine(s, 16);
  ShowSearchHint(s);
}

// Edits the find form until it names an investment type with an amount
// that reads, which it returns, or the user leaves it with Esc (nothing).
std::optional<double> ReadFindForm(Session& s) {
  EditForm(s, FormTable::kInvestFind);
  for (;;) {
    if (Escaped(s)) return std::nullopt;
    s.find.type_filter = CapitalOf(s.value(kType))[0];
    if (!invest::IsInvestType(s.find.type_filter)) {
      EditForm(s, FormTable::kInvestFind);
      continue;
    }
    // SlotAmount has already had the form edited again when it returns nothing, so this path needs
    // no EditForm; the loop tests Esc and the type afresh.
    if (std::optional<double> amount = SlotAmount(s, kAmount)) return amount;
  }
}

// The search by type, date and amount; 0 when nothing matches or nothing
// can.
int SearchByCriteria(Session& s, FindCaller caller, double amount) {
  ReadSearchDirection(s, s.value(kEntryNumber), caller);
  SearchCriteria criteria;
  criteria.month = SlotInteger(s, place::kFindNumbers, kMonth);
  criteria.day = SlotInteger(s, place::kFindNumbers, kDay);
  criteria.year = SlotInteger(s, place::kFindNumbers, kYear);
  criteria.amount = amount;
  // A date or an amount alone is enough to search by; with neither, the answer is 0 without a
  // scan.
  if (DateKey(criteria.month, criteria.day, criteria.year) <= 0 && criteria.amount <= 0) return 0;
  return LookForEntry(s, criteria, place::kFindScan);
}

void PrintChangeLayout(Session& s) {
  WriteAt(s, 6, 3, "Record Type (Blank=Help?)      [ ]       For:    [");
  WriteAt(s, 6, 78, "]");
  WriteAt(s, 7, 3, "Record Date  MM/DD/YY");
  WriteAt(s, 7, 44, "Investment Account (0=Help?)   [  ]");
  WriteAt(s, 8, 3, "Amount               $ [         ]");
}

// The columns must match the brackets of PrintChangeLayout: the type's "[" falls in column 34, so
// its letter goes to 35, and the remarks have columns 53 to 77.
void PrintEntryValues(Session& s) {
  const EntryRecord& entry = s.files.current_entry;
  WriteAt(s, 6, 35, std::string(1, entry.type));
  WriteAt(s, 6, 53, entry.remarks);
  WriteAt(s, 7, 29,
          FormatTemplate("##/##/##", {static_cast<int>(entry.month), static_cast<int>(entry.day),
                                      static_cast<int>(entry.year)}));
  WriteAt(s, 8, 27, FormatTemplate("######.##", {entry.amount}));
  WriteAt(s, 7, 76, FormatTemplate("##", {static_cast<int>(entry.group_number)}));
}

void ShowFoundInvestment(Session& s) {
  DrawFrame(s);
  WriteAt(s, 4, 20, s.find.caller_title);
  PrintChangeLayout(s);
  Attempt(s, place::kFindRead, [&] { s.files.ReadEntry(s.find.found_record); });
  PrintEntryValues(s);
}

}  // namespace

FindOutcome FindInvestment(Session& s, FindCaller caller) {
  PrintFindForm(s);
  const std::optional<double> amount = ReadFindForm(s);
  if (!amount) return FindOutcome::kEscaped;

  // An entry number names its entry whatever the type, deleted ones too.
  const int record = SlotInteger(s, place::kFindNumbers, kEntryNumber) + 1;
  // Entry 1 is record 2. With next_record at 10, numbers 1 to 8 go straight to records 2 to 9,
  // while 0 and 9 give records 1 and 10 and fall to the search.
  if (record >= 2 && record <= s.files.header.next_record - 1)
    s.find.found_record = record;
  else
    s.find.found_record = SearchByCriteria(s, caller, *amount);

  if (s.find.found_record == 0) {
    ShowNotFound(s);
    return FindOutcome::kNotFound;
  }
  ShowFoundInvestment(s);
  return FindOutcome::kFound;
}

// Only a legend: IsInvestType decides what is accepted, so a new type has to be added in both
// places.
void ShowInvestTypes(Session& s) {
  StartTypeList(s);
  WriteAt(s, 15, 31, "F: FEES");
  WriteAt(s, 16, 31, "I: INCOME");
  WriteAt(s, 17, 31, "R: INTEREST/DIVIDEND");
  WriteAt(s, 18, 31, "P: PURCHASE");
  WriteAt(s, 19, 31, "S: SALE");
}

}  // namespace tw

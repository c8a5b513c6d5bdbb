// The change form holding the entry found: drawn by the find for both the
// change and the delete program, and edited by the change program.

#include "checking/FindEntry.h"
#include "kit/Frame.h"
#include "text/FormatTemplate.h"

namespace tw {

namespace place {
inline constexpr Place kShowRead{3311};
}  // namespace place

namespace {

constexpr int kFirstAccount = 1;
constexpr int kLastAccount = 10;
constexpr int kFirstGroupRecord = 3;  // group 1 is record 3 of the names file

void PrintChangeForm(Session& s) {
  WriteAt(s, 6, 7, "Record Type (Blank=Help?)    [ ]      Check Number             [    ]");
  WriteAt(s, 7, 7, "Record Date  MM/DD/YY                 Tax Deductible              [ ]");
  WriteAt(s, 8, 7, "Dollar Amount       $[         ]      Purchase Group (0=Help?)   [  ]");
  WriteAt(s, 9, 7, "To:  [                         ]      Verified on Statement       [ ]");
}

void PrintEntryValues(Session& s) {
  const EntryRecord& entry = s.files.current_entry;
  WriteAt(s, 6, 37, std::string(1, entry.type));
  // In its slot (columns 71-74), so an untouched number reads back whole.
  WriteAt(s, 6, 71, FormatTemplate("####", {static_cast<int>(entry.check_number)}));
  WriteAt(s, 7, 31,
          FormatTemplate("##/##/##", {static_cast<int>(entry.month), static_cast<int>(entry.day),
                                      static_cast<int>(entry.year)}));
  WriteAt(s, 7, 74, std::string(1, entry.tax_flag));
  WriteAt(s, 8, 29, FormatTemplate("######.##", {entry.amount}));
  WriteAt(s, 8, 73, FormatTemplate("##", {static_cast<int>(entry.group_number)}));
  WriteAt(s, 9, 13, entry.remarks);
  WriteAt(s, 9, 74, std::string(1, entry.verified_flag));
}

void PrintBillLabels(Session& s) {
  WriteAt(s, 6, 71, " N/A");
  WriteAt(s, 7, 45, "Recurring Bill (Y,M,N)");
  WriteAt(s, 8, 45, "Checking Account #      ");
}

}  // namespace

void ShowFoundEntry(Session& s) {
  DrawFrame(s);
  WriteAt(s, 4, 20, s.find.caller_title);
  PrintChangeForm(s);
  Attempt(s, place::kShowRead, [&] { s.files.ReadEntry(s.find.found_record); });
  PrintEntryValues(s);
  if (s.find.type_filter == 'U') {
    s.find.group_low = kFirstAccount;
    s.find.group_high = kLastAccount;
    PrintBillLabels(s);
  } else {
    s.find.group_low = 0;
    s.find.group_high = s.files.next_name_record - kFirstGroupRecord;
  }
}

}  // namespace tw

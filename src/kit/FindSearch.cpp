/*
 * Scans the entry file for the first record that fits what the user gave. LookForEntry takes the
 * direction that ReadSearchDirection left in s.find and the type in s.find.type_filter, gets the
 * record range from ScanRange and runs ScanForEntry, which puts each record through
 * MatchesCriteria. The direction and the type must therefore be set before LookForEntry is called.
 */
#include "kit/FindSearch.h"

#include <cmath>

#include "kit/Frame.h"
#include "kit/HiddenScreen.h"
#include "text/DateKey.h"
#include "text/TextValues.h"

namespace tw {

void ShowIdentifyQuestion(Session& s) {
  WriteAt(s, 12, 20, "HOW DO YOU WANT TO IDENTIFY THE TRANSACTION?");
}

void ShowAmountLine(Session& s, int row) {
  WriteAt(s, row, 24, "By Dollar Amount             $ [         ]");
}

void ShowSearchHint(Session& s) {
  WriteAt(s, 21, 20, "For non-record number searches,");
  WriteAt(s, 22, 20, "specify as much data as possible.");
  WriteAt(s, 23, 20, "Use Record Number = [B   ] for backwards searches.");
}

// With next_record at 10, backwards runs from 9 down to 2 and forwards from 2 up to 9. With
// next_record at 2 there are no entries, and Includes refuses the first record either way.
ScanOrder ScanRange(bool backwards, int next_record) {
  if (backwards) return {next_record - 1, 2, -1};
  return {2, next_record - 1, +1};
}

bool MatchesCriteria(const EntryRecord& entry, const SearchCriteria& criteria) {
  if (criteria.year != 0 && DateKey(entry.month, entry.day, entry.year) !=
                                DateKey(criteria.month, criteria.day, criteria.year))
    return false;
  if (criteria.check_number != 0 && entry.check_number != criteria.check_number) return false;
  // Amounts are doubles, so they are compared within the tolerance: 12.50 accepts 12.505 but not
  // 12.51.
  if (criteria.amount != 0 && std::fabs(entry.amount - criteria.amount) > kAmountTolerance)
    return false;
  return true;
}

int ScanForEntry(DataFiles& files, char type, const SearchCriteria& criteria, ScanOrder order) {
  for (int record = order.first; order.Includes(record); record += order.step) {
    files.ReadEntry(record);
    if (files.current_entry.type != type) continue;
    if (MatchesCriteria(files.current_entry, criteria)) return record;
  }
  return 0;
}

void ReadSearchDirection(Session& s, const std::string& entry_number_slot, FindCaller caller) {
  s.find.search_backwards = CapitalOf(entry_number_slot) == "B";
  if (caller == FindCaller::kChange && entry_number_slot.starts_with(kEscMarkChar)) HiddenScreen(s);
}

int LookForEntry(Session& s, const SearchCriteria& criteria, Place place) {
  DrawFrame(s);
  s.screen().SetCursorVisible(false);
  WriteAt(s, 9, 37, "LOOKING");
  const ScanOrder order = ScanRange(s.find.search_backwards, s.files.header.next_record);
  // Stays 0 if the handler skips the step, so the caller sees that as nothing found. A retry
  // starts the scan again from order.first.
  int found = 0;
  Attempt(s, place, [&] { found = ScanForEntry(s.files, s.find.type_filter, criteria, order); });
  return found;
}

void ShowNotFound(Session& s) {
  s.screen().Clear();
  WriteAt(s, 9, 30, "RECORD NOT FOUND");
  s.console.Tone(2000, 15);
  s.console.Tone(1000, 2);
}

}  // namespace tw

#include "kit/FindSearch.h"

#include <cmath>

#include "kit/Frame.h"
#include "text/DateKey.h"

namespace tw {

void ShowSearchHint(Session& s) {
  WriteAt(s, 21, 20, "For non-record number searches,");
  WriteAt(s, 22, 20, "specify as much data as possible.");
  WriteAt(s, 23, 20, "Use Record Number = [B   ] for backwards searches.");
}

ScanOrder ScanRange(bool backwards, int next_record) {
  if (backwards) return {next_record - 1, 2, -1};
  return {2, next_record - 1, +1};
}

bool MatchesCriteria(const EntryRecord& entry, const SearchCriteria& criteria) {
  if (criteria.year != 0 && DateKey(entry.month, entry.day, entry.year) !=
                                DateKey(criteria.month, criteria.day, criteria.year))
    return false;
  if (criteria.check_number != 0 && entry.check_number != criteria.check_number) return false;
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

void ShowNotFound(Session& s) {
  s.screen().Clear();
  WriteAt(s, 9, 30, "RECORD NOT FOUND");
  s.console.Tone(2000, 15);
  s.console.Tone(1000, 2);
}

}  // namespace tw

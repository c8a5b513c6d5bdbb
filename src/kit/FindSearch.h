#pragma once
// The pieces of a search that the checking find and the investment find
// share: the hint lines under the find form, the order of the scan, the
// matching of one entry against the criteria, and the not-found report.

#include "Session.h"
#include "records/DataFiles.h"
#include "records/Records.h"

namespace tw {

// Prints the three hint lines on rows 21-23.
void ShowSearchHint(Session& s);

// The records of a scan: forwards from 2 up to NextRecord - 1, backwards from
// NextRecord - 1 down to 2.
struct ScanOrder {
  int first;
  int last;
  int step;  // +1 or -1
  bool Includes(int record) const { return step > 0 ? record <= last : record >= last; }
};
ScanOrder ScanRange(bool backwards, int next_record);

// What the user gave to identify an entry; 0 means "not asked".
struct SearchCriteria {
  int check_number = 0;
  int month = 0;
  int day = 0;
  int year = 0;
  double amount = 0;
  bool AnyGiven() const {
    return check_number > 0 || month > 0 || day > 0 || year > 0 || amount > 0;
  }
};

// Amounts this close count as equal: they print alike in cents.
inline constexpr double kAmountTolerance = 0.006;

// True when the entry passes every criterion asked for. The date counts only
// when a year is given, and then month and day must match too.
bool MatchesCriteria(const EntryRecord& entry, const SearchCriteria& criteria);

// Scans the file in slot 2 in `order` for the first entry of `type` that
// matches; returns its record number, or 0. Leaves the last entry read in
// CurrentEntry.
int ScanForEntry(DataFiles& files, char type, const SearchCriteria& criteria, ScanOrder order);

// Clears the screen, shows "RECORD NOT FOUND" and sounds the two tones.
void ShowNotFound(Session& s);

}  // namespace tw

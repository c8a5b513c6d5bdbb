#pragma once
// The pieces of a search that the checking find and the investment find
// share: what a find returns, the lines both find forms print, the order of
// the scan and its direction, the matching of one entry against the
// criteria, and the not-found report.

#include <string>

#include "Session.h"
#include "kit/ErrorHandler.h"
#include "records/Records.h"
#include "store/DataFiles.h"

namespace tw {

// How a find ended; its caller decides what follows.
enum class FindOutcome {
  kFound,     // shown, in CurrentEntry and s.find.found_record
  kEscaped,   // Esc on the find form
  kNotFound,  // "RECORD NOT FOUND" has been shown
};

// Who asks: only the change programs' finds may open the hidden screen.
enum class FindCaller { kChange, kDelete };

// The question above the ways to identify an entry (row 12).
void ShowIdentifyQuestion(Session& s);
// The amount line of a find form at `row`, its slot at columns 56-64.
void ShowAmountLine(Session& s, int row);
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

// Sets s.find.search_backwards from the entry-number slot: true when it
// begins with "B" or "b". For the change programs a slot beginning with code
// 223 first opens the hidden screen; the search then goes on forwards.
void ReadSearchDirection(Session& s, const std::string& entry_number_slot, FindCaller caller);

// On a fresh frame showing "LOOKING", scans the file in slot 2 in the
// direction of s.find.search_backwards for the first entry of
// s.find.type_filter that matches; its record number, or 0.
int LookForEntry(Session& s, const SearchCriteria& criteria, Place place);

// Clears the screen, shows "RECORD NOT FOUND" and sounds the two tones.
void ShowNotFound(Session& s);

}  // namespace tw

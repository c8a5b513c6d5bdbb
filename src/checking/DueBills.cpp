/*
 * Compares bill dates with the session's due limit and records a match in the menu notice.
 */
#include "checking/DueBills.h"

#include "kit/ErrorHandler.h"
#include "records/Records.h"
#include "text/DateKey.h"

namespace tw {

namespace place {
inline constexpr Place kDueOpen{3701};
inline constexpr Place kDueRead{3702};
}  // namespace place

bool IsDue(Session& s) {
  const EntryRecord& bill = s.files.current_entry;
  bool due = DateKey(bill.month, bill.day, bill.year) <=
             DateKey(s.due_limit.month, s.due_limit.day, s.due_limit.year);
  if (due) s.menu.notice = kUnpaidBillsNotice;
  return due;
}

void CheckDueBills(Session& s) {
  // A notice left from an earlier scan skips the file pass, so it stays until cleared elsewhere.
  if (s.menu.notice.starts_with("Y")) return;
  s.menu.notice.clear();
  Attempt(s, place::kDueOpen, [&] { s.files.OpenUnpaidFile(); });
  for (int record = 2; record < s.files.header.next_record; ++record) {
    Attempt(s, place::kDueRead, [&] { s.files.ReadEntry(record); });
    // The result is dropped: a due bill sets the notice, and later bills not due leave it
    // standing.
    IsDue(s);
  }
}

}  // namespace tw

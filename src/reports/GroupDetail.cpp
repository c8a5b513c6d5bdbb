// The detail of one purchase group: the period's checks, cash purchases and
// withdrawals of the chosen group, with a running total.

#include <string>

#include "forms/NameList.h"
#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "kit/SlotValues.h"
#include "reports/CheckingReports.h"
#include "reports/Report.h"

namespace tw {

namespace place {
inline constexpr Place kGroupNames{4511};
inline constexpr Place kGroupSlot{4512};
inline constexpr Place kGroupName{4513};
}  // namespace place

namespace {

constexpr int kFirstGroupRecord = 3;  // group 1 is record 3 of the names file

void ShowGroupNames(Session& s) {
  Attempt(s, place::kGroupNames,
          [&] { ShowNameList(s.console, s.files, s.name_list, NameKind::kGroups); });
}

// The group typed into the slot: 0 pages the names, a number beyond the
// last group is asked again. 0 when Esc leaves.
int ChooseGroup(Session& s) {
  for (;;) {
    EditForm(s, FormTable::kGroupChoice);
    if (Escaped(s)) return 0;
    const int g = SlotInteger(s, place::kGroupSlot, 1);
    if (g == 0) {
      ShowGroupNames(s);
    } else if (g > 0 && g <= s.files.next_name_record - kFirstGroupRecord) {
      return g;
    }
  }
}

Listing GroupRule(Session& s, int group) {
  ReportState& r = s.report;
  const EntryRecord& e = s.files.current_entry;
  if (e.group_number != group || !IsSpending(e.type) || !InPeriod(r, e)) return Listing::kSkipped;
  r.running_balance += e.amount;
  r.type_column = SpendingColumn(e, false);
  return Listing::kListed;
}

}  // namespace

Destination GroupDetail(Session& s) {
  DrawFrame(s);
  WriteAt(s, 5, 29, "DETAILED PURCHASES LIST BY GROUP");
  WriteAt(s, 8, 29, "[  ] SELECT A GROUP, PRESS ENTER");
  ShowGroupNames(s);
  const int group = ChooseGroup(s);
  if (group == 0) return Destination::kReportsMenu;

  std::string name;
  Attempt(s, place::kGroupName, [&] { name = s.files.ReadName(group + kFirstGroupRecord - 1); });
  return RunReport(s, {.kind = ReportKind::kGroupDetail,
                       .title = "LIST OF PURCHASES FOR: " + name,
                       .rule = [group](Session& s) { return GroupRule(s, group); }});
}

}  // namespace tw

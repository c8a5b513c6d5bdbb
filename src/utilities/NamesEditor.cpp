// One editor for both name tables: the investment account names and the
// active account's purchase groups. Names are added at the end of the file,
// changed in place, and deleted by writing "DELETED" over them, so a number
// once given keeps meaning the same account or group.

#include <functional>
#include <string>

#include "forms/NameList.h"
#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "kit/Menu.h"
#include "kit/SaveStep.h"
#include "kit/SlotValues.h"
#include "text/ErrorCode.h"
#include "text/TextValues.h"
#include "utilities/Utilities.h"

namespace tw {

namespace place {
inline constexpr Place kInvestNameFiles{6201};
inline constexpr Place kGroupNameFiles{6202};
inline constexpr Place kAddName{6211};
inline constexpr Place kReadChangedName{6221};
inline constexpr Place kWriteChangedName{6222};
inline constexpr Place kReadDeletedName{6231};
inline constexpr Place kWriteDeletedName{6232};
inline constexpr Place kListNames{6241};
inline constexpr Place kNameNumber{6251};
}  // namespace place

namespace {

constexpr int kFirstNameRecord = 3;
// NextNameRecord of a table holding 99 names, the most it may hold.
constexpr int kFullTable = 102;
constexpr int kNoticeRow = 9;
constexpr int kNoticeCol = 57;
constexpr int kNoticeWidth = 11;

struct NameLabels {
  std::string number;  // 17 columns for both tables
  std::string name;    // 14 columns for both tables
};

// The menu's items are drawn over the same rows the functions use.
void BlankMenuArea(Session& s) {
  for (int row = 8; row <= 23; ++row) WriteAt(s, row, 24, std::string(50, ' '));
}

void AddName(Session& s, const NameLabels& labels) {
  DataFiles& files = s.files;
  BlankMenuArea(s);
  WriteAt(s, 9, 25, labels.number + PrintedNumber(files.next_name_record - 2));
  WriteAt(s, 11, 25, "Enter " + labels.name + " [" + std::string(20, ' ') + "]");
  WriteAt(s, 13, 25, "Press Esc to cancel,");
  WriteAt(s, 14, 25, "Press Enter to save");
  EditForm(s, FormTable::kNameToAdd);
  if (Escaped(s) || files.next_name_record >= kFullTable) return;

  const std::string name = s.value(1);
  AttemptSave(s, place::kAddName, {"names"}, [&] {
    files.AppendName(name);
    files.WriteNextNameRecord();
  });
}

void EraseNotice(Session& s) {
  WriteAt(s, kNoticeRow, kNoticeCol, std::string(kNoticeWidth, ' '));
  WriteAt(s, kNoticeRow + 1, kNoticeCol, std::string(kNoticeWidth, ' '));
}

// Asks at `col` of row 9 for the number of a name, over `table`, until it
// names one; returns its record, or 0 when the user leaves (Esc, 0, blank).
int AskForNameRecord(Session& s, const NameLabels& labels, int col, FormTable table) {
  for (;;) {
    WriteAt(s, kNoticeRow, col, "Enter " + labels.number + "[  ]");
    EditForm(s, table);
    if (Escaped(s)) return 0;
    int record = SlotInteger(s, place::kNameNumber, 1) + 2;
    if (record < kFirstNameRecord) return 0;
    if (record < s.files.next_name_record) return record;
    WriteAt(s, kNoticeRow, kNoticeCol, "NONEXISTENT");
  }
}

void ChangeName(Session& s, const NameLabels& labels) {
  DataFiles& files = s.files;
  BlankMenuArea(s);
  int record = AskForNameRecord(s, labels, 29, FormTable::kNameToChange);
  if (record == 0) return;
  std::string name;
  Attempt(s, place::kReadChangedName, [&] { name = files.ReadName(record); });
  EraseNotice(s);
  WriteAt(s, 12, 20, labels.name + "  [" + name + "]");
  WriteAt(s, 15, 20, "Enter new name or leave unchanged, then press ENTER");
  EditForm(s, FormTable::kChangedName);
  if (Escaped(s)) return;
  const std::string changed = s.value(1);
  AttemptSave(s, place::kWriteChangedName, {"names"}, [&] { files.WriteName(record, changed); });
}

void DeleteName(Session& s, const NameLabels& labels) {
  DataFiles& files = s.files;
  BlankMenuArea(s);
  int record = AskForNameRecord(s, labels, 25, FormTable::kNameToDelete);
  if (record == 0) return;
  std::string name;
  Attempt(s, place::kReadDeletedName, [&] { name = files.ReadName(record); });
  EraseNotice(s);
  WriteAt(s, 11, 25, labels.name + "  " + name);
  WriteAt(s, 15, 25, "[ ] Delete this " + labels.name + " (Y or N)");
  EditForm(s, FormTable::kNameDeleteConfirm);
  if (CapitalOf(s.value(1)) != "Y") return;
  AttemptSave(s, place::kWriteDeletedName, {"names"}, [&] { files.WriteName(record, "DELETED"); });
}

// Pages through the names, 51 to a page, until Esc; after the last page
// the next key starts again from the first name.
void DisplayNames(Session& s) {
  constexpr std::string_view kMoreText = "Press PgDn for more, Esc to return to menu";
  DrawFrame(s);
  NameListState& list = s.name_list;
  list.first_row = 6;
  list.last_row = 22;
  list.more_text = kMoreText;
  for (;;) {
    Attempt(s, place::kListNames, [&] { ContinueNameList(s.console, s.files, list); });
    WriteAt(s, 23, 3, kMoreText);
    EditForm(s, FormTable::kNamesDisplay);
    if (Escaped(s)) return;
  }
}

// Each function of the names menu ends with the menu drawn again.
std::function<ChoiceResult(Session&)> Function(void (*function)(Session&, const NameLabels&),
                                               const NameLabels& labels) {
  return [function, labels](Session& s) -> ChoiceResult {
    function(s, labels);
    return kShowMenuAgain;
  };
}

Destination NamesMenu(Session& s, const std::string& frame_label, std::string_view title,
                      const NameLabels& labels) {
  const MenuTable table{
      .frame_label = frame_label,
      .title = title,
      .prompt = kChooseFunction,
      .items = {"1. Add new name", "2. Change name", "3. Delete name", "4. Display names"},
      .choices = {{kEscMark, GoTo(Destination::kUtilitiesMenu)},
                  {"1", Function(AddName, labels)},
                  {"2", Function(ChangeName, labels)},
                  {"3", Function(DeleteName, labels)},
                  {"4",
                   [](Session& s) -> ChoiceResult {
                     DisplayNames(s);
                     return kShowMenuAgain;
                   }}},
  };
  return RunMenu(s, table);
}

}  // namespace

Destination EditInvestNames(Session& s) {
  Attempt(s, place::kInvestNameFiles, [&] { s.files.OpenInvestFiles(); });
  SetNameListKind(s.name_list, NameKind::kAccounts);
  return NamesMenu(s, s.owner_name, "INVESTMENT ACCOUNTS PROGRAM  ",
                   {"Account Number:  ", "Account Name: "});
}

Destination EditGroupNames(Session& s) {
  Attempt(s, place::kGroupNameFiles, [&] { s.files.OpenAccountFiles(); });
  SetNameListKind(s.name_list, NameKind::kGroups);
  return NamesMenu(s, s.account_name, "PURCHASE GROUPS PROGRAM",
                   {"Purchase Group:  ", "Group Name:   "});
}

}  // namespace tw

/*
 * Pages a numbered list of names onto the screen, one page per call, with the place kept in a
 * NameListState. SetNameListKind leaves next_record and active alone, so it can run before every
 * page. The call after the last name writes the end marker and clears active, which makes the
 * following call start over at the first name.
 */
#include "forms/NameList.h"

#include <string>

#include "console/Glyphs.h"
#include "text/FormatTemplate.h"

namespace tw {

namespace {

constexpr int kFirstNameRecord = 3;  // records 1 and 2 hold the count and the owner
constexpr int kHeadingCol = 29;
constexpr int kListCol = 2;
constexpr int kListWidth = 77;
constexpr int kMoreRow = 23;
constexpr int kMoreCol = 3;
constexpr int kNamesPerRow = 3;

}  // namespace

void SetNameListKind(NameListState& list, NameKind kind) {
  bool groups = kind == NameKind::kGroups;
  list.heading = groups ? "PURCHASE GROUPS       " : "INVESTMENT ACCOUNTS   ";
  list.more_text = std::string("ENTER [0 ] TO PRINT MORE ") + (groups ? "GROUPS" : "ACCOUNTS  ");
  list.first_row = 15;
  list.last_row = 22;
}

void ContinueNameList(Console& console, NameListState& list, int next_name_record,
                      const NameReader& read_name) {
  TextScreen& screen = console.screen();
  screen.SetCursorVisible(false);
  if (!list.active) {
    list.next_record = kFirstNameRecord;
    screen.Locate(list.first_row - 1, kHeadingCol);
    screen.Write(list.heading);
    list.active = true;
  }
  if (list.next_record >= next_name_record) {
    list.active = false;
    const std::string squares(6, glyph::kSmallSquare);
    screen.Locate(list.first_row - 1, kHeadingCol);
    screen.Write(squares + " COMPLETE " + squares);
    return;
  }
  for (int row = list.first_row; row <= kMoreRow; ++row) {
    screen.Locate(row, kListCol);
    screen.Write(std::string(kListWidth, ' '));
  }

  // Names 1, 2, 3 on the first row, 4, 5, 6 on the next: a row starts at
  // each record number divisible by three.
  int row = list.first_row;
  for (int k = list.next_record; k < next_name_record; ++k) {
    std::string name = read_name(k);
    if (k % kNamesPerRow == 0) screen.Locate(row, kListCol);
    // The cursor is already placed, so raising the row here does not move this name: records 3, 4
    // and 5 share row 15, and record 6 goes to row 16.
    if (k % kNamesPerRow == 2) ++row;
    screen.Write(FormatTemplate("### \\                  \\ ", {k - 2, name}));
    list.next_record = k + 1;
    // Rows 15-22 hold records 3-26. A page filled by the very last name still gets the prompt, and
    // the next call shows the end marker.
    if (row > list.last_row) {
      screen.Locate(kMoreRow, kMoreCol);
      screen.Write(list.more_text);
      return;
    }
  }
}

}  // namespace tw

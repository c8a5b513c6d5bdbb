// Every field table lies on the slots its screen draws: each screen is
// reached with keys, and while the editor waits for the first key of the
// form, each slot of the loaded table is checked on the shown page. A slot
// lies inside brackets ("[    ]", or a part of "[ 0/ 0/ 0]" or "[ :]"), or
// over a drawn placeholder or template ("MM/DD/YY", " 1/10/85").

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/FieldTable.h"
#include "support/FindKeys.h"
#include "support/Scenario.h"

namespace tw::test {
namespace {

// A data set with something in every file a screen shows: two purchase
// groups, two investment accounts, a deposit and a check, a bill; started as
// after a return from the companion, so without the banner.
void MakeDataSet(Scenario& sc) {
  StartDataFiles(sc.dir.path());
  AddNames(sc.File("GROUP1.dat"), {"Food", "Rent"});
  AddNames(sc.File("INVCAT.DAT"), {"Savings", "Bonds"});
  AddEntries(
      sc.File("check1.dat"),
      {MakeEntry('D', 1, 2, 85, 500, "Salary"), MakeEntry('C', 1, 10, 85, 40, "Grocer", 1, 101)},
      460, 101);
  AddEntries(sc.File("unpaid.dat"), {MakeEntry('U', 2, 1, 85, 75, "Phone", 2)});
  SkipBanner(sc);
}

// Cells that join the parts of one drawn slot.
bool IsJoin(std::uint8_t c) {
  return c == '/' || c == ':';
}

// A drawn placeholder: one of the letters of "MM/DD/YY" or "##" throughout.
bool IsPlaceholder(const std::string& text) {
  if (text.empty() || std::string("MDY#").find(text[0]) == std::string::npos) return false;
  return text.find_first_not_of(text[0]) == std::string::npos;
}

// A number printed into its slot through a template.
bool IsNumber(const std::string& text) {
  return text.find_first_not_of(" 0123456789") == std::string::npos;
}

class SlotCheck {
 public:
  SlotCheck(const Scenario& sc, const FieldTable& table) : sc_(sc), table_(table) {}

  // What is wrong with slot i of the table on the shown page ("" if nothing).
  std::string Fault(int i) const {
    const FieldPlace& slot = table_.fields[i];
    std::string text = sc_.Text(slot.row, slot.first_col, slot.width());
    if (text.find_first_of("[]") != std::string::npos) return "a bracket inside the slot";
    // The drawn slot: this slot with the slots and joins next to it.
    std::vector<std::string> parts;
    int left = slot.first_col - 1, right = slot.last_col + 1;
    while (left >= 1) {
      if (const FieldPlace* other = SlotEndingAt(slot.row, left)) {
        parts.push_back(sc_.Text(other->row, other->first_col, other->width()));
        left = other->first_col - 1;
      } else if (IsJoin(Cell(slot.row, left))) {
        --left;
      } else {
        break;
      }
    }
    parts.push_back(text);
    while (right <= kScreenCols) {
      if (const FieldPlace* other = SlotStartingAt(slot.row, right)) {
        parts.push_back(sc_.Text(other->row, other->first_col, other->width()));
        right = other->last_col + 1;
      } else if (IsJoin(Cell(slot.row, right))) {
        ++right;
      } else {
        break;
      }
    }
    if (Cell(slot.row, left) == '[' && Cell(slot.row, right) == ']') return "";
    if (!IsBlank(Cell(slot.row, left)) || !IsBlank(Cell(slot.row, right)))
      return "neither inside brackets nor apart from the text beside it";
    for (const std::string& part : parts) {
      if (IsPlaceholder(part)) continue;
      if (parts.size() > 1 && IsNumber(part)) continue;
      return "over \"" + part + "\", not a drawn placeholder";
    }
    return "";
  }

 private:
  // A cell of the shown page; blank outside the row.
  std::uint8_t Cell(int row, int col) const {
    if (col < 1 || col > kScreenCols) return ' ';
    return sc_.At(row, col).ch;
  }
  static bool IsBlank(std::uint8_t c) { return c == ' ' || c == 0 || c == 255; }

  const FieldPlace* SlotEndingAt(int row, int col) const {
    for (int i = 0; i < table_.count; ++i)
      if (table_.fields[i].row == row && table_.fields[i].last_col == col) return &table_.fields[i];
    return nullptr;
  }
  const FieldPlace* SlotStartingAt(int row, int col) const {
    for (int i = 0; i < table_.count; ++i)
      if (table_.fields[i].row == row && table_.fields[i].first_col == col)
        return &table_.fields[i];
    return nullptr;
  }

  const Scenario& sc_;
  const FieldTable& table_;
};

bool SameTable(const FieldTable& a, const FieldTable& b) {
  if (a.count != b.count) return false;
  for (int i = 0; i < a.count; ++i) {
    const FieldPlace &x = a.fields[i], &y = b.fields[i];
    if (x.row != y.row || x.first_col != y.first_col || x.last_col != y.last_col) return false;
  }
  return true;
}

struct Screen {
  const char* name;
  std::string keys;  // from the main menu
  int table;         // the table the screen loads
  // A slot that only waits for a key (a paging key) has nothing drawn: it
  // must lie on blanks.
  bool key_only = false;
};

bool AllBlank(const std::string& text) {
  return text.find_first_not_of(std::string(" \0\xFF", 3)) == std::string::npos;
}

TEST(FieldSlots, EachSlotLiesOnTheSlotItsScreenDraws) {
  const std::string change = "1{Enter}3{Enter}", remove = "1{Enter}4{Enter}";
  const Screen screens[] = {
      {"main menu", "", 2},
      {"exit screen", "6{Enter}", 1},
      {"data drive", "5{Enter}", 36},
      {"checking menu", "1{Enter}", 2},
      {"entry type", "1{Enter}1{Enter}", 3},
      {"check", "1{Enter}1{Enter}C{Enter}", 4},
      {"withdrawal", "1{Enter}1{Enter}W{Enter}", 4},
      {"cash purchase", "1{Enter}1{Enter}P{Enter}", 4},
      {"unpaid bill", "1{Enter}1{Enter}U{Enter}", 4},
      {"deposit", "1{Enter}1{Enter}D{Enter}", 5},
      {"interest", "1{Enter}1{Enter}I{Enter}", 5},
      {"find form of change", change, 8},
      {"find form of delete", remove, 8},
      {"change form of a check", change + FindKeys{.check = "101"}.Keys(), 6},
      {"change form of a deposit", change + FindKeys{.type = "D", .record = "1"}.Keys(), 6},
      {"change form of a bill", change + FindKeys{.type = "U", .record = "1"}.Keys(), 6},
      {"delete confirmation", remove + FindKeys{.record = "2"}.Keys(), 9},
      {"active account", "1{Enter}7{Enter}", 34},
      {"account name", "1{Enter}7{Enter}13{Enter}", 35},
      {"utilities menu", "3{Enter}", 2},
      {"investment names menu", "3{Enter}4{Enter}", 2},
      {"name to add", "3{Enter}4{Enter}1{Enter}", 20},
      {"code to change", "3{Enter}4{Enter}2{Enter}", 23},
      {"changed name", "3{Enter}4{Enter}2{Enter}1{Enter}", 24},
      {"code to delete", "3{Enter}4{Enter}3{Enter}", 21},
      {"delete name confirmation", "3{Enter}4{Enter}3{Enter}2{Enter}", 22},
      {"names display", "3{Enter}4{Enter}4{Enter}", 25, true},
      {"group names menu", "3{Enter}5{Enter}", 2},
      {"group to change", "3{Enter}5{Enter}2{Enter}", 23},
      {"changed group", "3{Enter}5{Enter}2{Enter}2{Enter}", 24},
      {"owner's name", "3{Enter}6{Enter}", 27},
      {"minimum balance", "3{Enter}7{Enter}", 26},
      {"new data files", "3{Enter}8{Enter}", 29},
  };
  for (const Screen& screen : screens) {
    Scenario sc;
    MakeDataSet(sc);
    sc.Type(screen.keys);
    const bool ended = sc.Run();
    const FieldTable& table = sc.s.editor.table;
    // The editor waits on the first slot of the screen's own table.
    if (ended || !SameTable(table, Table(screen.table)) ||
        sc.s.screen().cursor_row() != table.fields[0].row ||
        sc.s.screen().cursor_col() != table.fields[0].first_col) {
      ADD_FAILURE() << screen.name << ": the editor does not wait on table " << screen.table;
      continue;
    }
    SlotCheck check(sc, table);
    for (int i = 0; i < table.count; ++i) {
      const FieldPlace& slot = table.fields[i];
      const std::string cells = sc.Text(slot.row, slot.first_col, slot.width());
      const std::string fault = !screen.key_only  ? check.Fault(i)
                                : AllBlank(cells) ? ""
                                                  : "a key slot over \"" + cells + "\"";
      EXPECT_EQ(fault, "") << screen.name << ", slot " << i + 1 << " (row " << slot.row
                           << ", columns " << slot.first_col << "-" << slot.last_col << "):\n"
                           << sc.Row(slot.row);
    }
  }
}

}  // namespace
}  // namespace tw::test

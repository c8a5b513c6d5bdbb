/*
 * Feeds scripted keys to the form editor on a headless console and checks the values, cursor,
 * colours and tones that result. The form has to be drawn before EditForm runs, because field
 * values are read back from the screen cells. A script that ends with Enter, Esc or a paging key
 * lets the edit return; one without such a key runs dry and throws KeysExhausted, which lets a
 * test look at the editor in mid-edit. Console and editor state last through a test, so cases that
 * need a fresh start reset the state and redraw.
 */
#include "forms/FieldEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/HeadlessConsole.h"
#include "support/Notices.h"

namespace tw {
namespace {

// A key is a pair of character code and scan code. Ordinary keys have a code and scan code 0;
// cursor and function keys, made by Ext, have code 0 and a scan code.
Key K(std::uint8_t code) {
  return {code, 0};
}
Key Ext(std::uint8_t scan_code) {
  return {0, scan_code};
}
const Key kEnter = K(key::kEnter);
const Key kUp = Ext(scan::kUp), kDown = Ext(scan::kDown), kLeft = Ext(scan::kLeft),
          kRight = Ext(scan::kRight);

std::vector<Key> Typed(const std::string& text) {
  std::vector<Key> keys;
  for (char c : text) keys.push_back(K(static_cast<std::uint8_t>(c)));
  return keys;
}

std::vector<Key> Join(std::initializer_list<std::vector<Key>> parts) {
  std::vector<Key> keys;
  for (const auto& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

// The order of the places gives the field numbers. The table counts from 0, but the values and the
// current field count from 1: the place in fields[0] is read into values[1].
FieldTable MakeTable(std::initializer_list<FieldPlace> places) {
  FieldTable table;
  for (const FieldPlace& place : places) table.fields[table.count++] = place;
  return table;
}

// A form of two fields on row 5 (columns 10-12 and 20-23), printed with
// brackets around each slot.
class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    // Typed text has its own foreground, 14 against 7, so a test can tell a cell the editor wrote
    // from one that was printed beforehand.
    colors.normal_fg = 7;
    colors.normal_bg = 1;
    colors.typed_fg = 14;
    two_fields = MakeTable({{5, 10, 12}, {5, 20, 23}});
  }

  HeadlessConsole& Console(const std::vector<Key>& keys) {
    // A new console drops the old screen, cursor, tones and unread keys. The editor state is left
    // alone and must be reset separately where that matters.
    console = HeadlessConsole(keys);
    TextScreen& s = console.screen();
    s.SetColors(colors.normal_fg, colors.normal_bg);
    s.Locate(5, 9);
    // Written from column 9, the brackets fall on columns 9 and 13 and enclose the slot 10-12. The
    // second slot, 20-23, starts out holding " 12 ".
    s.Write("[   ]");
    s.Locate(5, 19);
    s.Write("[ 12 ]");
    return console;
  }

  void Edit(const std::vector<Key>& keys, const FieldTable& table) {
    Console(keys);
    EditForm(console, colors, state, table);
  }

  TextScreen& screen() { return console.screen(); }
  std::pair<int, int> Cursor() { return {screen().cursor_row(), screen().cursor_col()}; }
  std::vector<ToneRecord> Tones() { return console.tones(); }

  Colors colors;
  EditorState state;
  FieldTable two_fields;
  HeadlessConsole console;
};

TEST_F(EditorTest, EnterWithoutTypingReturnsSlotsAsPrinted) {
  // The third field lies on the bracket itself. Getting "[" back shows that a value is whatever
  // stands in the cells, not a record of what was typed.
  FieldTable on_frame = MakeTable({{5, 10, 12}, {5, 20, 23}, {5, 9, 9}});
  Edit({kEnter}, on_frame);
  EXPECT_EQ(state.values[1], "   ");
  EXPECT_EQ(state.values[2], " 12 ");
  EXPECT_EQ(state.values[3], "[");
}

TEST_F(EditorTest, TypedCharactersOverwriteInTypedColourAndAdvanceAcrossFields) {
  // The first three letters fill columns 10-12 and the cursor jumps to column 20. There "d"
  // replaces the leading blank of " 12 ", giving "d12 " with the cursor on 21.
  Edit(Join({Typed("abcd"), {kEnter}}), two_fields);
  EXPECT_EQ(state.values[1], "abc");
  EXPECT_EQ(state.values[2], "d12 ");
  EXPECT_EQ(screen().DrawnCell(5, 10), (Cell{'a', 14, 1}));
  EXPECT_EQ(screen().DrawnCell(5, 20), (Cell{'d', 14, 1}));
  EXPECT_EQ(screen().DrawnCell(5, 21), (Cell{'1', 7, 1}));
  // The typed colour must not stay on: text written after the edit relies on the normal colours
  // being set again.
  EXPECT_EQ(screen().fg(), 7);
  EXPECT_EQ(screen().bg(), 1);
  EXPECT_EQ(Cursor(), std::make_pair(5, 21));
  EXPECT_TRUE(Tones().empty());
}

TEST_F(EditorTest, StartsOnFirstFieldWithAVisibleBlockCursorAndBlankMessageSlot) {
  Console({kEnter});
  screen().Locate(25, 1);
  // Fills the whole message row so that the width of the cleared part shows: columns 29-58 become
  // blank, and the x on either side stays.
  screen().Write(std::string(80, 'x'));
  // These differ from the form's colours, to show that the blanks take the colours in force when
  // the edit starts.
  screen().SetColors(2, 3);
  EditForm(console, colors, state, two_fields);
  EXPECT_EQ(Cursor(), std::make_pair(5, 10));
  EXPECT_TRUE(screen().cursor_visible());
  EXPECT_EQ(screen().cursor_start(), 0);
  EXPECT_EQ(screen().cursor_end(), 7);
  EXPECT_EQ(screen().TextAt(25, 28, 59), "x" + std::string(30, ' ') + "x");
  EXPECT_EQ(screen().DrawnCell(25, 29), (Cell{' ', 2, 3}));
  EXPECT_EQ(state.current_field, 1);
  EXPECT_TRUE(state.edit_pass);
}

TEST_F(EditorTest, CursorKeysMoveWithinAndBetweenFields) {
  struct Case {
    std::vector<Key> keys;
    int field, row, col;
  };
  // Left and Up into the previous field both land on its last column, while Right, Tab and Down
  // enter the next field at its first. Keys the editor has no use for are passed over without a
  // tone.
  std::vector<Case> cases = {
      {{kRight}, 1, 5, 11},
      {{kRight, kRight, kRight}, 2, 5, 20},
      {{kRight, kRight, kRight, kLeft}, 1, 5, 12},
      {{K(key::kTab)}, 2, 5, 20},
      {{kDown, kUp}, 1, 5, 12},
      {{kDown, kRight, K(key::kBackspace)}, 2, 5, 20},
      {{Ext(scan::kF1), Ext(scan::kEnd), Ext(scan::kDel), kRight}, 1, 5, 11},
  };
  for (const Case& c : cases) {
    // The state still holds the field and flags of the previous case.
    state = EditorState{};
    Console(c.keys);
    EXPECT_THROW(EditForm(console, colors, state, two_fields), KeysExhausted);
    EXPECT_EQ(state.current_field, c.field);
    EXPECT_EQ(Cursor(), std::make_pair(c.row, c.col));
    EXPECT_TRUE(Tones().empty());
  }
}

TEST_F(EditorTest, MovesPastEitherEndBeep) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    ToneRecord tone;
    int row, col;
  };
  // Each edge has its own tone. Up on the first field also moves the cursor back to the first
  // column, here from 11 to 10, and Down on the last field moves it to the last column, from 20 to
  // 23.
  std::vector<Case> cases = {
      {"Up on the first field", {kRight, kUp}, {100, 2}, 5, 10},
      {"Left on the first column", {kLeft}, {150, 2}, 5, 10},
      {"Backspace on the first column", {K(key::kBackspace)}, {150, 2}, 5, 10},
      {"Right on the last column", {kDown, kRight, kRight, kRight, kRight}, {250, 3}, 5, 23},
      {"Down on the last field", {kDown, kDown}, {300, 2}, 5, 23},
  };
  for (const Case& c : cases) {
    state = EditorState{};
    Console(c.keys);
    EXPECT_THROW(EditForm(console, colors, state, two_fields), KeysExhausted);
    // Comparing the whole list also rules out a second tone.
    EXPECT_EQ(Tones(), std::vector<ToneRecord>{c.tone}) << c.what;
    EXPECT_EQ(Cursor(), std::make_pair(c.row, c.col)) << c.what;
  }
}

TEST_F(EditorTest, BackspaceMovesLeftWithoutErasing) {
  // After "abc" the cursor has moved on into field 2.
  Edit(Join({Typed("abc"), {K(key::kBackspace), K(key::kBackspace)}, Typed("X"), {kEnter}}),
       two_fields);
  // The two backspaces go from column 20 to 12 and then to 11, so "X" replaces the "b" and the "c"
  // is kept.
  EXPECT_EQ(state.values[1], "aXc");
  EXPECT_EQ(state.values[2], " 12 ");
  // After two letters the cursor is still in the first field, on column 12, so one backspace
  // reaches the "b".
  Edit(Join({Typed("ab"), {K(key::kBackspace)}, Typed("X"), {kEnter}}), two_fields);
  EXPECT_EQ(state.values[1], "aX ");
}

TEST_F(EditorTest, OnlyPrintableCodesAnd223AreWritten) {
  // Code 1 and code 130 move on without writing; 223 is written like a letter.
  Edit({K(1), K(130), K(223), kEnter}, two_fields);
  EXPECT_EQ(state.values[1], "  \xDF");
  EXPECT_EQ(screen().DrawnCell(5, 12), (Cell{223, 14, 1}));
  // The normal colour shows that the cell was skipped; a blank written by the editor would have
  // the typed colour.
  EXPECT_EQ(screen().DrawnCell(5, 10), (Cell{' ', 7, 1}));
}

TEST_F(EditorTest, MenuFieldShowsEndOfFormPromptAndTypesNoMore) {
  // With one field of one column, the first character already fills the form. That brings up the
  // prompt and switches typing off until the user moves back.
  FieldTable menu = MakeTable({{21, 29, 29}});
  Console({K('1')});
  EXPECT_THROW(EditForm(console, colors, state, menu), KeysExhausted);
  EXPECT_EQ(screen().DrawnCell(21, 29), (Cell{'1', 14, 1}));
  EXPECT_EQ(screen().TextAt(25, 29, 56), "Press ENTER KEY to continue ");
  EXPECT_EQ(screen().DrawnCell(25, 29), (Cell{'P', 7, 1}));
  // The reversed colours cover columns 35-44, which is "ENTER KEY" and the blank after it.
  EXPECT_EQ(screen().DrawnCell(25, 35), (Cell{'E', 1, 7}));
  EXPECT_EQ(screen().DrawnCell(25, 44), (Cell{' ', 1, 7}));
  EXPECT_EQ(screen().DrawnCell(25, 45), (Cell{'t', 7, 1}));
  EXPECT_FALSE(state.typing_on);

  // A second character changes nothing and puts the cursor back on the
  // prompt; Left goes back to the slot to overtype it.
  state = EditorState{};
  Console({K('1'), K('2')});
  screen().Locate(21, 29);
  EXPECT_THROW(EditForm(console, colors, state, menu), KeysExhausted);
  EXPECT_EQ(screen().CharAt(21, 29), '1');
  EXPECT_EQ(Cursor(), std::make_pair(25, 29));

  state = EditorState{};
  // The "2" is dropped because typing is off. Left returns to the slot and switches typing on
  // again, so "3" replaces the "1".
  Console({K('1'), K('2'), kLeft, K('3'), kEnter});
  EditForm(console, colors, state, menu);
  EXPECT_EQ(state.values[1], "3");
}

TEST_F(EditorTest, AfterThePromptDownBeepsButKeepsTypingOff) {
  FieldTable menu = MakeTable({{21, 29, 29}});
  // The "2" after Down is still ignored, which shows that Down did not switch typing on. Right
  // then beeps as on any last column.
  Edit({K('1'), kDown, K('2'), kRight, kEnter}, menu);
  EXPECT_EQ(state.values[1], "1");
  EXPECT_EQ(Tones(), (std::vector<ToneRecord>{{300, 2}, {250, 3}}));
  EXPECT_EQ(Cursor(), std::make_pair(25, 29));
  // Up switches typing back on.
  state = EditorState{};
  // Up beeps because there is no earlier field, yet it still takes the cursor back to the slot,
  // where "4" replaces the "1".
  Edit({K('1'), kUp, K('4'), kEnter}, menu);
  EXPECT_EQ(state.values[1], "4");
  EXPECT_EQ(Tones(), (std::vector<ToneRecord>{{100, 2}}));
}

TEST_F(EditorTest, EscAndPagingKeysMarkFirstValueAndKeepTheRest) {
  FieldTable five = MakeTable({{5, 10, 12}, {5, 20, 23}, {7, 1, 2}, {8, 1, 2}, {9, 1, 2}});
  struct Case {
    Key key;
    std::string mark;
    EditEnd end;
  };
  std::vector<Case> cases = {{K(key::kEsc), kEscMark, EditEnd::kEsc},
                             {Ext(scan::kPgUp), "-", EditEnd::kPgUp},
                             {Ext(scan::kPgDn), " ", EditEnd::kPgDn},
                             {Ext(scan::kHome), "+", EditEnd::kHome}};
  for (const Case& c : cases) {
    state = EditorState{};
    Edit({kEnter}, five);
    // Copies values[2] to values[5], the values of fields 2 to 5, as the edit ended by Enter read
    // them.
    std::vector<std::string> before(state.values.begin() + 2, state.values.begin() + 6);
    // Seven letters overwrite both slots on row 5 (3 + 4 columns). The values must still be the
    // earlier ones, since these keys leave without reading the screen back; only the first value
    // changes, to the mark.
    Edit(Join({Typed("zzzzzzz"), {c.key}}), five);
    EXPECT_EQ(state.values[1], c.mark);
    EXPECT_EQ(state.ended_by, c.end);
    EXPECT_EQ(std::vector<std::string>(state.values.begin() + 2, state.values.begin() + 6), before);
    // Makes sure the saved values came from the screen; comparing empty strings would prove
    // nothing.
    EXPECT_EQ(before[0], " 12 ");
  }
}

TEST_F(EditorTest, EnterEndsTheEditEvenWhenItReadsBackAPageMark) {
  // A one-column slot holding a blank reads back as " ", the PgDn mark: the
  // ending key tells them apart.
  FieldTable one = MakeTable({{5, 10, 10}});
  Edit({Ext(scan::kPgDn)}, one);
  // Stops here if the mark was not set, because the second edit is meant to replace a PgDn left
  // over in the same state.
  ASSERT_EQ(state.ended_by, EditEnd::kPgDn);
  Edit({kEnter}, one);
  EXPECT_EQ(state.values[1], " ");
  EXPECT_EQ(state.ended_by, EditEnd::kEnter);
}

TEST_F(EditorTest, FieldsAreReadFromTheDrawingPage) {
  Console({K('a'), kEnter});
  // From here on, drawing goes to page 1, while the form printed by Console stays on page 0.
  // Reading "back" and not " 12 " shows which page the editor uses.
  screen().SetDrawPage(1);
  screen().Locate(5, 20);
  screen().Write("back");
  EditForm(console, colors, state, two_fields);
  EXPECT_EQ(state.values[1], "a  ");
  EXPECT_EQ(state.values[2], "back");
  // Row 5, column 10 counted from 0. The typed "a" must not have reached page 0.
  EXPECT_EQ(screen().page(0)[4 * 80 + 9].ch, ' ');
}

TEST_F(EditorTest, ReEditShowsErrorNoticeOnlyAfterAnEditPass) {
  Console({kEnter});
  // ReEditForm takes its fields from the state, where EditForm leaves them. No edit has run yet in
  // this test, so the table is put there by hand.
  state.table = two_fields;
  ReEditForm(console, colors, state);
  EXPECT_EQ(screen().TextAt(25, 29, 56), std::string(28, ' '));

  Edit({kEnter}, two_fields);
  // Keys are added to the same console, since Edit would redraw the form and start a new edit
  // instead of a re-edit.
  console.AddKeys(Join({Typed("x"), {kEnter}}));
  // The re-edit starts on this field, so "x" lands on column 20 and " 12 " becomes "x12 ".
  state.current_field = 2;
  ReEditForm(console, colors, state);
  EXPECT_EQ(screen().TextAt(25, 29, 56), test::kDataError);
  EXPECT_EQ(state.values[2], "x12 ");

  // A new form clears the notice.
  console.AddKeys({kEnter});
  EditForm(console, colors, state, two_fields);
  EXPECT_EQ(screen().TextAt(25, 29, 58), std::string(30, ' '));
}

TEST_F(EditorTest, ReEditWithoutAValidFieldStartsOnTheFirst) {
  Edit({kEnter}, two_fields);
  console.AddKeys(Join({Typed("q"), {kEnter}}));
  // Fields count from 1, so 0 names none. It is also what CheckDateFields leaves after a valid
  // date.
  state.current_field = 0;
  ReEditForm(console, colors, state);
  EXPECT_EQ(state.values[1], "q  ");
}

// A date form: month, day and year slots of two columns on row 7.
class DateCheckTest : public EditorTest {
 protected:
  // The fourth field gives Down somewhere to go from the year slot, so the cases that fail on the
  // year can move on as the others do.
  FieldTable date = MakeTable({{7, 50, 51}, {7, 53, 54}, {7, 56, 57}, {8, 1, 4}});

  // Prints the date into the slots and runs an edit ended by Enter, so that the values come from
  // the screen as in real use. The re-edit keys are added afterwards, because CheckDateFields
  // reads them only when a slot fails.
  bool Check(const std::string& m, const std::string& d, const std::string& y,
             const std::vector<Key>& reedit_keys = {kEnter}) {
    state = EditorState{};
    Console({kEnter});
    screen().Locate(7, 50);
    screen().Write(m + "/" + d + "/" + y);
    EditForm(console, colors, state, date);
    console.AddKeys(reedit_keys);
    return CheckDateFields(console, colors, state, 1, 2, 3);
  }
};

TEST_F(DateCheckTest, ValidDatesPass) {
  // A one-digit number may stand on either side of its slot, with a blank beside it.
  for (auto [m, d, y] :
       {std::tuple{"12", "31", "99"}, {" 4", "31", "90"}, {" 1", " 1", " 1"}, {"1 ", "2 ", "3 "}}) {
    EXPECT_TRUE(Check(m, d, y)) << m << "/" << d << "/" << y;
    EXPECT_EQ(state.current_field, 0);
    EXPECT_EQ(screen().TextAt(25, 29, 56), std::string(28, ' '));
  }
}

TEST_F(DateCheckTest, FirstInvalidSlotIsReEditedWithTheNotice) {
  struct Case {
    const char *m, *d, *y;
    int field;
  };
  // Slots are checked in the order month, day, year, and the first bad one is reported.
  for (Case c : std::vector<Case>{{"13", "01", "90", 1},
                                  {"  ", "01", "90", 1},
                                  {"12", " 0", "90", 2},
                                  {"12", "32", "00", 2},
                                  {"12", "31", " 0", 3},
                                  {"12", "31", "  ", 3},
                                  {"12", "31", "-1", 3}}) {
    // The re-edit moves on a field before Enter: the result still names the
    // slot that failed.
    EXPECT_FALSE(Check(c.m, c.d, c.y, {kDown, kEnter})) << c.m << "/" << c.d << "/" << c.y;
    EXPECT_EQ(state.current_field, c.field);
    EXPECT_EQ(screen().TextAt(25, 29, 56), test::kDataError);
    // Both keys were read, so the re-edit did take place. The result is false even so: the check
    // runs one re-edit and leaves it to the caller to check again.
    EXPECT_EQ(console.keys_left(), 0u);
  }
}

TEST_F(DateCheckTest, ReEditStartsAtTheFailingSlot) {
  // Typing starts in the day slot without any cursor key, so "15" replaces the "40". The second
  // check then works on the corrected values and needs no more keys.
  EXPECT_FALSE(Check("12", "40", "90", Join({Typed("15"), {kEnter}})));
  EXPECT_EQ(state.values[2], "15");
  EXPECT_TRUE(CheckDateFields(console, colors, state, 1, 2, 3));
}

}  // namespace
}  // namespace tw

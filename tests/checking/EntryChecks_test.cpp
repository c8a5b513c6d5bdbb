// The checks of the entry forms: each refusal re-edits the right slot with
// "DATA ERROR" and saves nothing; the boundaries that pass are saved.

#include <gtest/gtest.h>

#include "checking/EntryKeys.h"

namespace tw::test {
namespace {

// The form after one refusal: the slot being re-edited and nothing saved.
void ExpectRefused(const Scenario& sc, int field, const std::string& what) {
  EXPECT_EQ(sc.Text(25, 29, 28), kDataError) << what;
  EXPECT_EQ(sc.s.editor.current_field, field) << what;
  EXPECT_EQ(NextRecord(sc, "check1.dat"), 2) << what;
}

TEST(EntryChecks, FullFormRefusesEachBadSlot) {
  struct Case {
    const char* what;
    const char* type;
    FullForm form;
    int field;
  } cases[] = {
      {"check number 0", "C", {.check = "0"}, 1},
      {"blank check number", "C", {.check = ""}, 1},
      {"negative check number", "C", {.check = "-3"}, 1},
      {"month 13", "C", {.check = "1", .month = "13"}, 2},
      {"day 0", "C", {.check = "1", .day = "0"}, 3},
      {"year 0", "C", {.check = "1", .year = "0"}, 4},
      {"blank year", "W", {.year = ""}, 4},
      {"amount 0", "C", {.check = "1", .amount = "0"}, 6},
      {"amount -5", "P", {.amount = "-5"}, 6},
      {"blank amount", "W", {.amount = ""}, 6},
      {"group beyond the last", "C", {.check = "1", .group = "4"}, 8},
      {"negative group", "W", {.group = "-1"}, 8},
      {"action 3", "C", {.check = "1", .action = "3"}, 9},
      {"blank action", "U", {.action = " "}, 9},
      // The order of the checks: the action before the date, the date before
      // the amount, the amount before the check number.
      {"action first", "C", {.check = "0", .month = "13", .amount = "0", .action = "5"}, 9},
      {"date before amount", "C", {.check = "0", .month = "13", .amount = "0"}, 2},
      {"amount before number", "C", {.check = "0", .amount = "0"}, 6},
      {"number before group", "C", {.check = "0", .group = "9"}, 1},
  };
  for (const Case& c : cases) {
    Scenario sc;
    StartWithGroups(sc, 3);
    TypeIntoEntry(sc, Type(c.type) + c.form.Keys());
    ExpectRefused(sc, c.field, c.what);
    EXPECT_EQ(NextRecord(sc, "unpaid.dat"), 2) << c.what;
  }
}

TEST(EntryChecks, ShortFormRefusesEachBadSlot) {
  struct Case {
    const char* what;
    ShortForm form;
    int field;
  } cases[] = {
      {"action 9", {.action = "9"}, 6}, {"month 0", {.month = "0"}, 1},
      {"day 32", {.day = "32"}, 2},     {"year 0", {.year = "00"}, 3},
      {"amount 0", {.amount = "0"}, 5}, {"amount -5", {.amount = "-5"}, 5},
  };
  for (const Case& c : cases) {
    Scenario sc;
    StartWithGroups(sc);
    TypeIntoEntry(sc, Type("D") + c.form.Keys());
    ExpectRefused(sc, c.field, c.what);
  }
}

TEST(EntryChecks, BoundariesThatPass) {
  struct Case {
    const char* what;
    const char* type;
    FullForm form;
  } cases[] = {
      {"February 30", "C", {.check = "1", .month = "2", .day = "30", .year = "85"}},
      {"12/31/99", "C", {.check = "1", .month = "12", .day = "31", .year = "99"}},
      {"last group", "C", {.check = "1", .group = "3"}},
      {"withdrawal without number", "W", {.check = ""}},
      {"bill with any group slot", "U", {.group = "77"}},
      {"small amount", "P", {.amount = ".01"}},
  };
  for (const Case& c : cases) {
    Scenario sc;
    StartWithGroups(sc, 3);
    TypeIntoEntry(sc, Type(c.type) + c.form.Keys());
    const std::string file = std::string(c.type) == "U" ? "unpaid.dat" : "check1.dat";
    EXPECT_EQ(NextRecord(sc, file), 3) << c.what;
    EXPECT_NE(sc.Text(25, 29, 28), kDataError) << c.what;
  }
}

TEST(EntryChecks, TheFirstEntryNeedsADateTyped) {
  // Enter on the proposed 0/0/0 is refused on the month; typing a date then
  // saves the entry.
  const std::string keys =
      Type("C") + "{Tab}{Tab}{Tab}{Tab}" + Slot("Grocer", 25) + Slot("30", 9) + "{Tab}1 {Enter}";
  ExpectRefused(*EntryAfter(keys), 2, "0/0/0");
  auto sc = EntryAfter(keys + "011585{Enter}");
  EXPECT_EQ(NextRecord(*sc, "check1.dat"), 3);
  EXPECT_EQ(sc->Entry("check1.dat", 1).month, 1);
  EXPECT_EQ(sc->Entry("check1.dat", 1).check_number, 1);
}

const std::string kEndMarker = "\xFE\xFE\xFE\xFE\xFE\xFE COMPLETE \xFE\xFE\xFE\xFE\xFE\xFE";

TEST(EntryChecks, ZeroInTheGroupSlotPagesThroughTheGroups) {
  auto first = EntryAfter("", 25);
  EXPECT_EQ(first->Text(15, 2, 12), "  1 Group 1 ");
  EXPECT_EQ(first->Text(22, 52, 12), " 24 Group 24");
  EXPECT_EQ(first->Text(23, 3, 31), "ENTER [0 ] TO PRINT MORE GROUPS");

  // The first 0: group 25 alone, no more text; the slot is re-edited.
  std::string keys = Type("C") + FullForm{.check = "1", .group = "0"}.Keys();
  auto second = EntryAfter(keys, 25);
  ExpectRefused(*second, 8, "first 0");
  EXPECT_EQ(second->Text(15, 2, 12), " 25 Group 25");
  EXPECT_EQ(second->Text(16, 2, 12), std::string(12, ' '));
  EXPECT_EQ(second->Text(23, 3, 31), std::string(31, ' '));

  // The second: the end marker over the heading.
  keys += "0{Enter}";
  auto third = EntryAfter(keys, 25);
  ExpectRefused(*third, 8, "second 0");
  EXPECT_EQ(third->Text(14, 29, 22), kEndMarker);

  // The third starts over with group 1.
  keys += "0{Enter}";
  auto fourth = EntryAfter(keys, 25);
  ExpectRefused(*fourth, 8, "third 0");
  EXPECT_EQ(fourth->Text(14, 29, 22), "PURCHASE GROUPS       ");
  EXPECT_EQ(fourth->Text(15, 2, 12), "  1 Group 1 ");

  // A real group then saves the check.
  auto saved = EntryAfter(keys + "25{Enter}", 25);
  EXPECT_EQ(NextRecord(*saved, "check1.dat"), 3);
  EXPECT_EQ(saved->Entry("check1.dat", 1).group_number, 25);
}

TEST(EntryChecks, WithoutGroupsNoCheckCanBeSaved) {
  // The first page of an empty list is already the end marker.
  EXPECT_EQ(EntryAfter("", 0)->Text(14, 29, 22), kEndMarker);
  const std::string keys = Type("C") + FullForm{.check = "1", .group = "1"}.Keys();
  ExpectRefused(*EntryAfter(keys, 0), 8, "group 1 of none");
  auto sc = EntryAfter(keys + "0{Enter}", 0);
  ExpectRefused(*sc, 8, "group 0 of none");
  EXPECT_EQ(sc->Text(14, 29, 22), kEndMarker);
}

TEST(EntryChecks, APageKeyDoesNotSubmitTheForm) {
  for (const char* page_key : {"{PgUp}", "{PgDn}", "{Home}"}) {
    for (const char* type : {"C", "D"}) {
      const bool check = std::string(type) == "C";
      const std::string what = std::string(page_key) + type;
      // Fill the form, then end it with the page key instead of Enter.
      std::string keys = check ? FullForm{.check = "7"}.Keys() : ShortForm{}.Keys();
      keys.resize(keys.size() - std::string("{Enter}").size());
      keys = Type(type) + keys + page_key;
      auto sc = EntryAfter(keys);
      ExpectRefused(*sc, sc->s.editor.current_field, what);
      EXPECT_EQ(sc->s.editor.table.count, check ? 9 : 6) << what;
      // Enter then submits what the screen shows.
      auto submitted = EntryAfter(keys + "{Enter}");
      EXPECT_EQ(NextRecord(*submitted, "check1.dat"), 3) << what;
      EXPECT_EQ(submitted->Entry("check1.dat", 1).type, check ? 'C' : 'D') << what;
    }
  }
}

}  // namespace
}  // namespace tw::test

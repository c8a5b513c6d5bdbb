// Finding an investment entry from the change and delete programs: by entry
// number whatever its type, by type, date and amount, backwards, the
// not-found report that starts the program over, and the hidden screen of
// the change program.

#include <gtest/gtest.h>

#include <algorithm>

#include "invest/InvestFixture.h"

namespace tw::test {
namespace {

// Eight entries, NextRecord 10: a deleted one (4) and one whose type byte
// is damaged (7) among them.
void StartEightEntries(Scenario& sc) {
  StartLedger(sc, {
                      Invest('P', 1, 10, 85, 1000, "First buy", 1),
                      Invest('R', 2, 1, 85, 50, "Dividend", 1),
                      Invest('S', 3, 1, 85, 100.005, "Part sale", 1),
                      Invest('Z', 3, 5, 85, 100, "Voided", 2),
                      Invest('S', 4, 1, 85, 100.01, "Sale two", 2),
                      Invest('P', 5, 1, 85, 200, "Second buy", 2),
                      Invest('Q', 5, 2, 85, 300, "Damaged", 1),
                      Invest('F', 6, 1, 85, 10, "Fee", 1),
                  });
}

const std::vector<ToneRecord> kNotFoundTones = {{2000, 15}, {1000, 2}};

bool SoundedNotFound(const Scenario& sc) {
  const auto& tones = sc.console.tones();
  return std::search(tones.begin(), tones.end(), kNotFoundTones.begin(), kNotFoundTones.end()) !=
         tones.end();
}

int FlashTones(const Scenario& sc) {
  const auto& tones = sc.console.tones();
  return static_cast<int>(std::count(tones.begin(), tones.end(), ToneRecord{2300, 3}));
}

// The "For" text of the entry shown.
std::string ShownRemarks(const Scenario& sc) {
  return sc.Text(6, 53, 25);
}

TEST(InvestFind, FindsByEntryNumberTypeDateAndAmount) {
  struct Case {
    const char* name;
    const char* keys;     // typed on the find form
    const char* remarks;  // "" when nothing is found
  } cases[] = {
      // An entry number shows its entry whatever the type asked for.
      {"entry 3", "S3{Enter}", "Part sale"},
      {"entry 1 of another type", "F1{Enter}", "First buy"},
      {"a deleted entry", "P4{Enter}", "Voided"},
      {"a damaged type", "P7{Enter}", "Damaged"},
      {"the last entry", "P8{Enter}", "Fee"},
      {"lower-case type", "s3{Enter}", "Part sale"},
      // Not an entry number: the search, which has nothing to go by.
      {"entry 0", "P0{Enter}", ""},
      {"one past the last", "P9{Enter}", ""},
      {"nothing given", "P{Enter}", ""},
      // By date: month, day and year must all match.
      {"by date", "P{Tab}050185{Enter}", "Second buy"},
      {"by date of another type", "R{Tab}050185{Enter}", ""},
      {"a year alone never matches", "P{Tab}{Tab}{Tab}85{Enter}", ""},
      {"month and day alone set no criterion", "S{Tab}0101{Enter}", "Part sale"},
      {"backwards, month and day alone", "SB{Tab}0101{Enter}", "Sale two"},
      {"lower-case b", "Sb{Tab}0101{Enter}", "Sale two"},
      // By amount: within 0.006.
      {"by amount, forwards", "S{Tab}{Tab}{Tab}{Tab}100.01{Enter}", "Part sale"},
      {"100 finds 100.005 and not 100.01", "SB{Tab}{Tab}{Tab}{Tab}100{Enter}", "Part sale"},
      {"date and amount together", "S{Tab}040185100.01{Enter}", "Sale two"},
      {"date and amount not together", "S{Tab}030185100.01{Enter}", "Part sale"},
      {"date and amount disagree", "S{Tab}040185100{Enter}", ""},
      // A search skips deleted and damaged entries.
      {"amount of the damaged entry", "P{Tab}{Tab}{Tab}{Tab}300{Enter}", ""},
      {"amount of the deleted entry", "P{Tab}{Tab}{Tab}{Tab}100{Enter}", ""},
  };
  for (const Case& c : cases) {
    Scenario sc;
    StartEightEntries(sc);
    RunInvest(sc, std::string("2{Enter}") + c.keys);
    if (*c.remarks == '\0') {
      EXPECT_TRUE(SoundedNotFound(sc)) << c.name;
      // The change program has started over.
      EXPECT_EQ(sc.Text(9, 20, 26), "[ ] Enter record type here") << c.name;
      EXPECT_EQ(sc.Text(6, 3, 25), std::string(25, ' ')) << c.name;
    } else {
      EXPECT_FALSE(SoundedNotFound(sc)) << c.name;
      EXPECT_EQ(ShownRemarks(sc), SlotText(c.remarks, 25)) << c.name;
    }
  }
}

TEST(InvestFind, TheEntryFoundIsShownInTheChangeLayout) {
  Scenario sc;
  StartEightEntries(sc);
  RunInvest(sc, "2{Enter}P7{Enter}");
  EXPECT_EQ(sc.Text(4, 20, 45), "INVESTMENT ACCOUNT TRANSACTION CHANGE PROGRAM");
  EXPECT_EQ(sc.Text(6, 3, 76),
            "Record Type (Blank=Help?)      [Q]       For:    [" + SlotText("Damaged", 25) + "]");
  EXPECT_EQ(sc.Text(7, 3, 76), "Record Date  MM/DD/YY" + std::string(5, ' ') + " 5/ 2/85" +
                                   std::string(7, ' ') + "Investment Account (0=Help?)   [ 1]");
  EXPECT_EQ(sc.Text(8, 3, 34), "Amount               $ [   300.00]");
  EXPECT_EQ(sc.s.find.found_record, 8);
  EXPECT_EQ(sc.s.files.current_entry.check_number, 777);
  // The change form's first slot waits.
  EXPECT_EQ(sc.s.screen().cursor_row(), 6);
  EXPECT_EQ(sc.s.screen().cursor_col(), 35);
}

TEST(InvestFind, TheFindFormStandsBelowTheTitle) {
  Scenario sc;
  StartEightEntries(sc);
  RunInvest(sc, "3{Enter}");
  EXPECT_EQ(sc.Text(7, 20, 47), "(F)ee        (P)urchase     (R)ollover Dividend");
  EXPECT_EQ(sc.Text(8, 20, 21), "(S)ale       (I)ncome");
  EXPECT_EQ(sc.Text(9, 20, 26), "[ ] Enter record type here");
  EXPECT_EQ(sc.Text(12, 20, 44), "HOW DO YOU WANT TO IDENTIFY THE TRANSACTION?");
  EXPECT_EQ(sc.Text(14, 24, 37), "By Record Number from report   [    ]");
  EXPECT_EQ(sc.Text(15, 24, 39), "By Date                        MM/DD/YY");
  EXPECT_EQ(sc.Text(16, 24, 42), "By Dollar Amount             $ [         ]");
  EXPECT_EQ(sc.Text(21, 20, 31), "For non-record number searches,");
  EXPECT_EQ(sc.Text(23, 20, 50), "Use Record Number = [B   ] for backwards searches.");
  EXPECT_EQ(sc.s.screen().cursor_row(), 9);
  EXPECT_EQ(sc.s.screen().cursor_col(), 21);
}

TEST(InvestFind, ATypeOutsideTheFiveOffersTheFormAgain) {
  for (const char* keys : {"Z3{Enter}", "Q7{Enter}", "{Enter}", "{PgUp}"}) {
    Scenario sc;
    StartEightEntries(sc);
    RunInvest(sc, std::string("2{Enter}") + keys);
    EXPECT_EQ(sc.Text(9, 24, 22), "Enter record type here") << keys;
    EXPECT_EQ(sc.Text(25, 29, 28), std::string(28, ' ')) << keys;
    EXPECT_EQ(sc.s.screen().cursor_col(), 21) << keys;
    EXPECT_FALSE(SoundedNotFound(sc)) << keys;
  }
}

TEST(InvestFind, EscOnTheFindFormLeavesForTheMenu) {
  for (const char* keys : {"2{Enter}{Esc}", "3{Enter}{Esc}", "2{Enter}P{Esc}"}) {
    Scenario sc;
    StartEightEntries(sc);
    RunInvest(sc, keys);
    EXPECT_EQ(sc.Text(6, 29, 24), "INVESTMENT ACCOUNTS MENU") << keys;
  }
}

TEST(InvestFind, TheChangeProgramsFindOpensTheHiddenScreen) {
  Scenario sc;
  StartEightEntries(sc);
  RunInvest(sc, "2{Enter}P{#223}{Tab}{Tab}{Tab}{Tab}200{Enter}");
  EXPECT_EQ(FlashTones(sc), 5);
  EXPECT_EQ(sc.Text(23, 34, 13), "(Magic Word!)");

  // After a key the search goes on, forwards.
  RunInvest(sc, "2{Enter}P{#223}{Tab}{Tab}{Tab}{Tab}200{Enter}x");
  EXPECT_EQ(ShownRemarks(sc), SlotText("Second buy", 25));
  EXPECT_FALSE(sc.s.find.search_backwards);
}

TEST(InvestFind, TheDeleteProgramsFindDoesNot) {
  Scenario sc;
  StartEightEntries(sc);
  RunInvest(sc, "3{Enter}P{#223}{Tab}{Tab}{Tab}{Tab}200{Enter}");
  EXPECT_EQ(FlashTones(sc), 0);
  EXPECT_EQ(ShownRemarks(sc), SlotText("Second buy", 25));
}

}  // namespace
}  // namespace tw::test

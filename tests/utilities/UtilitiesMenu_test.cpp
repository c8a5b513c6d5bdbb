// The utilities menu: reached from main-menu choice 3, its items, the
// choices it refuses, and Esc back to the main menu.

#include <gtest/gtest.h>

#include "utilities/UtilitiesFixture.h"

namespace tw::test {
namespace {

TEST(UtilitiesMenu, OpensFromMainMenuChoiceThreeUnderTheOwnersName) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  // Fills all 20 bytes of the name in record 2, so the blank expected in the 21st column shows
  // where the name ends.
  WriteRecord(sc.File("GROUP1.dat"), 2, std::vector<std::uint8_t>(20, 'O'));
  OpenUtilities(sc);
  sc.Run();
  EXPECT_EQ(sc.Text(2, 3, 21), std::string(20, 'O') + " ");
  EXPECT_EQ(sc.Text(6, 29, 28), "PROGRAM UTILITIES SUBROUTINE");
  EXPECT_EQ(sc.Text(9, 29, 20), "   CHOOSE A FUNCTION");
  EXPECT_EQ(sc.Text(11, 29, 31), "1. Sort Investment File by date");
  EXPECT_EQ(sc.Text(14, 29, 44), "4. Add/Change/Delete Investment Account Name");
  EXPECT_EQ(sc.Text(15, 29, 40), "5. Add/Change/Delete Purchase Group Name");
  EXPECT_EQ(sc.Text(18, 29, 23), "8. Start New Data Files");
  EXPECT_EQ(sc.Text(21, 28, 42), "[ ] Make a selection, then press ENTER key");
}

// No Esc follows the choice, so the flag is read while the chosen utility is still open. The pack
// relies on this flag to decide which menu it ends in.
TEST(UtilitiesMenu, MarksWhatItStartsAsStartedFromTheUtilities) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  OpenUtilities(sc);
  sc.Type("4{Enter}");
  sc.Run();
  EXPECT_TRUE(sc.s.started_from_utilities);
}

// 9 and 0 lie just outside the choices 1 to 8. Each choice gets a fresh scenario, so an error
// message left by the previous one cannot pass for its own.
TEST(UtilitiesMenu, RefusesChoicesItDoesNotOffer) {
  for (const char* choice : {"9", "0", "a", " "}) {
    Scenario sc;
    StartDataFiles(sc.dir.path());
    OpenUtilities(sc);
    sc.Type(std::string(choice) + "{Enter}");
    sc.Run();
    EXPECT_EQ(sc.Text(25, 29, 28), kDataError) << choice;
    EXPECT_EQ(sc.Text(6, 29, 28), "PROGRAM UTILITIES SUBROUTINE") << choice;
  }
}

TEST(UtilitiesMenu, EscReturnsToTheMainMenu) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  OpenUtilities(sc);
  sc.Type("{Esc}");
  sc.Run();
  EXPECT_EQ(sc.Text(6, 29, 17), "        MAIN MENU");
}

// Choices 1 to 3 return by themselves, since newly started files have no entries to sort or pack;
// an Esc after them would leave for the main menu. Choices 4 to 7 need one Esc, and 8 is declined
// with n.
TEST(UtilitiesMenu, EveryUtilityComesBackToIt) {
  for (const char* keys : {"1{Enter}", "2{Enter}", "3{Enter}", "4{Enter}{Esc}", "5{Enter}{Esc}",
                           "6{Enter}{Esc}", "7{Enter}{Esc}", "8{Enter}n{Enter}"}) {
    Scenario sc;
    StartDataFiles(sc.dir.path());
    OpenUtilities(sc);
    sc.Type(keys);
    sc.Run();
    EXPECT_EQ(sc.Text(6, 29, 28), "PROGRAM UTILITIES SUBROUTINE") << keys;
  }
}

}  // namespace
}  // namespace tw::test

// The checking menu: its items, the choices it refuses, Esc back to the
// main menu, and the notice of bills due.

#include <gtest/gtest.h>

#include "support/Notices.h"
#include "support/Scenario.h"

namespace tw::test {
namespace {

// 8 is one past the last item, so it is refused with the notice and the menu stays on the screen.
TEST(CheckingMenu, ShowsItemsAndRefusesOtherChoices) {
  Scenario sc;
  SkipBanner(sc);
  sc.Type("1{Enter}8{Enter}");
  sc.Run();
  EXPECT_EQ(sc.Text(6, 29, 21), "CHECKING ACCOUNT MENU");
  EXPECT_EQ(sc.Text(17, 29, 24), "7. Change active account");
  EXPECT_EQ(sc.Text(25, 29, 28), kDataError);
}

TEST(CheckingMenu, EscReturnsToMainMenu) {
  Scenario sc;
  SkipBanner(sc);
  sc.Type("1{Enter}{Esc}");
  sc.Run();
  EXPECT_TRUE(sc.Shows("MAIN MENU"));
}

// The first two cases lie on either side of the run's date, January 15, 1985: a bill due that day
// counts, one due the next does not. The third has a later month but an earlier year, so the year
// must be compared first. It also belongs to account 2.
TEST(CheckingMenu, NoticeForBillsDueByToday) {
  struct Case {
    int month, day, year, account;
    bool notice;
  } cases[] = {{1, 15, 85, 1, true}, {1, 16, 85, 1, false}, {12, 1, 84, 2, true}};
  for (const Case& c : cases) {
    Scenario sc;
    SkipBanner(sc);
    StartDataFiles(sc.dir.path());
    AddEntries(sc.File("unpaid.dat"),
               {MakeEntry('U', c.month, c.day, c.year, 10, "Rent", c.account)});
    sc.Type("1{Enter}");
    sc.Run();
    std::string notice = "You have unpaid bills to pay ";
    // Comparing the match with the expected flag lets one line check both that the notice appears
    // and that it stays away.
    EXPECT_EQ(sc.Text(2, 29, 29) == notice, c.notice) << c.month << "/" << c.day;
    if (c.notice) {
      EXPECT_EQ(sc.At(2, 29).fg, 0);
      EXPECT_EQ(sc.At(2, 29).bg, 15);
    }
  }
}

}  // namespace
}  // namespace tw::test

// The minimum balance of the active account, kept in its check file's
// header.

#include <gtest/gtest.h>

#include "utilities/UtilitiesFixture.h"

namespace tw::test {
namespace {

// Account `k` with one check, balance 123.45, last check number 57 and the
// given minimum balance.
void PrepareAccount(Scenario& sc, int minimum, int k = 1) {
  StartDataFiles(sc.dir.path());
  AddEntries(sc.File("check" + std::to_string(k) + ".dat"),
             {MakeEntry('C', 1, 2, 85, 10, "Grocer", 1, 57)}, 123.45, 57, minimum);
}

// The header bytes other than the minimum balance (bytes 5-6).
std::vector<std::uint8_t> HeaderWithoutSetting(const Scenario& sc, const std::string& file) {
  std::vector<std::uint8_t> bytes = sc.Bytes(file);
  // The header is the file's first 46-byte record; the entries after it are dropped.
  bytes.resize(46);
  // Both bytes of the setting are blanked so that headers taken before and after a change compare
  // equal whatever amount was stored.
  bytes[5] = bytes[6] = 0;
  return bytes;
}

TEST(MinimumBalance, ShowsThePresentSettingInItsSlot) {
  struct Case {
    int minimum;
    // The number has a leading blank and is filled to the four columns of the slot. With four
    // digits there is no room for that blank, so 1234 fills the slot alone.
    std::string shown;
  } cases[] = {{250, " 250"}, {5, " 5  "}, {0, " 0  "}, {1234, "1234"}};
  for (const Case& c : cases) {
    Scenario sc;
    PrepareAccount(sc, c.minimum);
    OpenUtilities(sc);
    // The keys end on the form, so its text is still on the screen when Run returns.
    sc.Type("7{Enter}");
    sc.Run();
    EXPECT_EQ(sc.Text(12, 29, 25), "Present Setting:  $[" + c.shown + "]") << c.minimum;
    EXPECT_EQ(sc.Text(14, 29, 30), "(Note: Use dollars & no cents)") << c.minimum;
  }
}

TEST(MinimumBalance, StoresTheTypedAmountInWholeDollars) {
  struct Case {
    const char* typed;  // the whole slot
    // Amounts are rounded, so 12.6 is stored as 13, and a slot of blanks stores 0. Each text is
    // four characters long to cover the old " 250" completely; a shorter one would leave some of
    // its digits behind.
    int stored;
  } cases[] = {{"12.6", 13},   {"  20", 20},  {"    ", 0},
               {"9999", 9999}, {"9 99", 999}, {"1E3 ", 1000}};
  for (const Case& c : cases) {
    Scenario sc;
    PrepareAccount(sc, 250);
    const std::vector<std::uint8_t> before = HeaderWithoutSetting(sc, "check1.dat");
    OpenUtilities(sc);
    sc.Type(std::string("7{Enter}") + c.typed + "{Enter}");
    sc.Run();
    // Starts at a value other than 57, so the check below passes only if Header fills it in.
    std::int16_t last_check = 0;
    EXPECT_EQ(sc.Header("check1.dat", &last_check).minimum_balance, c.stored) << c.typed;
    // Everything else stays, the last check number above all.
    EXPECT_EQ(last_check, 57) << c.typed;
    EXPECT_EQ(HeaderWithoutSetting(sc, "check1.dat"), before) << c.typed;
    EXPECT_EQ(sc.Text(6, 29, 28), "PROGRAM UTILITIES SUBROUTINE") << c.typed;
  }
}

TEST(MinimumBalance, RefusesANegativeOrTooLargeAmountAndAsksAgain) {
  // These read as numbers but cannot be stored: 1E5 is 100000, beyond 16 bits, and -0.5 is below
  // zero and would round to -1.
  for (const char* typed : {"-5  ", "1E5 ", "-0.5"}) {
    Scenario sc;
    PrepareAccount(sc, 250);
    OpenUtilities(sc);
    bool asked_again = false;
    // The screen has to be looked at while the form is still waiting. The flag starts false, so a
    // dump that does not happen fails the test too.
    sc.console.set_on_dump([&](const HeadlessConsole&) {
      asked_again = sc.Text(12, 29, 19) == "Present Setting:  $" &&
                    sc.s.console.screen().cursor_row() == 12 &&
                    sc.s.console.screen().cursor_col() == 49;
    });
    sc.Type(std::string("7{Enter}") + typed + "{Enter}{Dump}");
    sc.Run();
    EXPECT_TRUE(asked_again) << typed;
    EXPECT_EQ(sc.Header("check1.dat").minimum_balance, 250) << typed;
    EXPECT_EQ(sc.Text(25, 29, 28), std::string(28, ' ')) << typed;  // no message
  }
}

TEST(MinimumBalance, TextThatIsNoAmountIsADataErrorOnTheSlot) {
  // Unlike the refused amounts above, these do not read as a number at all: "12,5" and "1,00" have
  // a short group after the comma, "999," has none, and the others leave a character unread or
  // hold no digit. That is why a message is expected here and none there.
  for (const char* typed : {"abc ", "12,5", "1,00", "999,", "1.5.", "5 $ ", "-   "}) {
    Scenario sc;
    PrepareAccount(sc, 250);
    const std::vector<std::uint8_t> before = sc.Bytes("check1.dat");
    OpenUtilities(sc);
    sc.Type(std::string("7{Enter}") + typed + "{Enter}");
    sc.Run();
    EXPECT_EQ(sc.Text(25, 29, 28), kDataError) << typed;
    EXPECT_EQ(sc.s.console.screen().cursor_row(), 12) << typed;
    EXPECT_EQ(sc.s.console.screen().cursor_col(), 49) << typed;
    EXPECT_EQ(sc.Bytes("check1.dat"), before) << typed;
  }
  // Corrected on the same form, the amount is stored.
  Scenario sc;
  PrepareAccount(sc, 250);
  OpenUtilities(sc);
  // After the error the cursor is back at the start of the slot, so "  75" replaces all of "12,5".
  sc.Type("7{Enter}12,5{Enter}  75{Enter}");
  sc.Run();
  EXPECT_EQ(sc.Header("check1.dat").minimum_balance, 75);
}

TEST(MinimumBalance, AfterARefusalTheNextAmountIsStored) {
  Scenario sc;
  PrepareAccount(sc, 250);
  OpenUtilities(sc);
  sc.Type("7{Enter}-5  {Enter}  75{Enter}");
  sc.Run();
  EXPECT_EQ(sc.Header("check1.dat").minimum_balance, 75);
}

TEST(MinimumBalance, EscWritesNothing) {
  Scenario sc;
  PrepareAccount(sc, 250);
  const std::vector<std::uint8_t> before = sc.Bytes("check1.dat");
  OpenUtilities(sc);
  // The slot is filled but Enter is not pressed, so the typed 99 must be dropped.
  sc.Type("7{Enter}  99{Esc}");
  sc.Run();
  EXPECT_EQ(sc.Bytes("check1.dat"), before);
}

TEST(MinimumBalance, BelongsToTheActiveAccount) {
  Scenario sc;
  // Both accounts start with a minimum of 0, so an amount written to the wrong file shows up in
  // check1.dat at the end.
  PrepareAccount(sc, 0, 3);
  MakeAccountActive(sc, 3);
  WriteTextFile(sc.File("account.tw"), "One\r\nTwo\r\nThree\r\n");
  OpenUtilities(sc);
  std::string label;
  // Runs at the {Dump} between the menu choice and the amount, when the form shows the name from
  // the third line of account.tw.
  sc.console.set_on_dump([&](const HeadlessConsole&) { label = sc.Text(2, 3, 21); });
  sc.Type("7{Enter}{Dump} 300{Enter}");
  sc.Run();
  EXPECT_EQ(label, Padded("Three", 21));
  EXPECT_EQ(sc.Header("check3.dat").minimum_balance, 300);
  EXPECT_EQ(sc.Header("check1.dat").minimum_balance, 0);
}

}  // namespace
}  // namespace tw::test

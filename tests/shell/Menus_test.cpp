// The main menu, the exit screen, the error test, the hand-over, the drive
// change, and the banner.

#include <gtest/gtest.h>

#include <fstream>

#include "support/Notices.h"
#include "support/Scenario.h"

namespace tw::test {
namespace {

// Runs the program on scripted keys and checks what the main menu and the screens reached from it
// leave behind: screen cells, tones, the session state in sc.s and files on disk. Each case builds
// its own Scenario, so nothing carries over between cases. Files, drives and keys have to be set
// up before Run, because start-up happens inside it. When the keys run out, Run returns with the
// screen as it stood, so a key string often stops short on purpose to leave a prompt or message
// up.
void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

TEST(MainMenu, DrawsFrameTitleAndItems) {
  Scenario sc;
  SkipBanner(sc);
  sc.Run();
  EXPECT_EQ(sc.At(1, 1).ch, 201);
  EXPECT_EQ(sc.At(1, 80).ch, 187);
  EXPECT_EQ(sc.At(3, 1).ch, 200);
  EXPECT_EQ(sc.At(24, 78).ch, 205);
  EXPECT_EQ(sc.Text(2, 37, 13), "Tallywix-5.10");
  // The Scenario fixes the date, so the check does not depend on the day the test runs.
  EXPECT_EQ(sc.Text(2, 67, 10), "01-15-1985");
  EXPECT_EQ(sc.Text(6, 29, 17), "        MAIN MENU");
  EXPECT_EQ(sc.Text(9, 29, 17), "SELECT A PROGRAM:");
  EXPECT_EQ(sc.Text(11, 29, 19), "1. Checking Account");
  EXPECT_EQ(sc.Text(16, 29, 15), "6. Program Exit");
  EXPECT_EQ(sc.Text(21, 28, 42), "[ ] Make a selection, then press ENTER key");
  EXPECT_EQ(sc.Text(25, 1, 11), "Esc to quit");
}

TEST(MainMenu, InvalidChoicesShowDataErrorAndKeepTheMenu) {
  // Letter case matters here: a capital E is refused, while a small e opens the error test used
  // further down.
  for (const char* keys : {"{Enter}", "E{Enter}", "7{Enter}", "x{Enter}"}) {
    Scenario sc;
    SkipBanner(sc);
    sc.Type(keys);
    sc.Run();
    EXPECT_EQ(sc.Text(25, 29, 28), kDataError) << keys;
    EXPECT_TRUE(sc.Shows("MAIN MENU")) << keys;
  }
}

TEST(MainMenu, PageFlippingDrawsEachMenuOnTheOtherPage) {
  Scenario sc;
  SkipBanner(sc);
  // The answer has to be n: a y would end the program before a second menu could be drawn.
  sc.Type("6{Enter}n{Enter}");
  sc.Run();
  // First menu on page 0, the second (after the exit screen) on page 1.
  EXPECT_EQ(sc.s.screen().shown_page(), 1);
  EXPECT_TRUE(sc.Shows("MAIN MENU"));
}

TEST(ExitScreen, YesEndsAnythingElseReturnsToMainMenu) {
  struct Case {
    const char* keys;
    bool ends;
  } cases[] = {{"6{Enter}y{Enter}", true},
               {"{Esc}Y{Enter}", true},
               {"6{Enter}N{Enter}", false},
               {"6{Enter}{Enter}", false},
               {"6{Enter}{Esc}", false}};
  for (const Case& c : cases) {
    Scenario sc;
    SkipBanner(sc);
    sc.Type(c.keys);
    // Run returns true when the program ended by itself and false when it was still waiting as the
    // keys ran out. The menu can therefore be checked only in the cases that do not end.
    EXPECT_EQ(sc.Run(), c.ends) << c.keys;
    if (!c.ends) {
      EXPECT_TRUE(sc.Shows("MAIN MENU")) << c.keys;
    }
  }
}

TEST(ExitScreen, AsksInHighlightColours) {
  Scenario sc;
  SkipBanner(sc);
  sc.Type("6{Enter}");
  sc.Run();
  EXPECT_EQ(sc.Text(11, 29, 23), "Tallywix-5 Exit Routine");
  EXPECT_EQ(sc.Text(12, 29, 28), "Enter Y to return to DOS [ ]");
  // 0 on 15 is the default highlight pair; text in the normal colours would be 7 on 0.
  EXPECT_EQ(sc.At(12, 29).fg, 0);
  EXPECT_EQ(sc.At(12, 29).bg, 15);
}

TEST(ErrorTest, ShowsTheHandlersAnswerForTheTypedCode) {
  // 61 and 71 have messages of their own at column 30; the other codes get the numbered line at
  // column 25. The number has a field of two places: 99 fills it, 5 is padded to " 5", and 123
  // overflows it and is printed in full behind a %. A typed 300 is reported as error 5.
  struct Case {
    const char* code;
    int row, col;
    std::string text;
  } cases[] = {
      {"61", 9, 30, "DISK FULL"},
      {"71", 9, 30, "DRIVE DOOR OPEN"},
      {"99", 9, 25, "Error 99  has occurred in line 1251"},
      {"123", 9, 25, "Error %123  has occurred in line 1251"},
      {"300", 9, 25, "Error  5  has occurred in line 1251"},
  };
  for (const Case& c : cases) {
    Scenario sc;
    SkipBanner(sc);
    // No key follows the code's Enter, so the run stops with the message still on the screen.
    sc.Type(std::string("e{Enter}") + c.code + "{Enter}");
    sc.Run();
    EXPECT_EQ(sc.Text(c.row, c.col, static_cast<int>(c.text.size())), c.text) << c.code;
    EXPECT_EQ(sc.Text(11, 30, 25), "PRESS ANY KEY TO CONTINUE") << c.code;
  }
}

TEST(ErrorTest, EveryOutcomeEndsInTheMainMenu) {
  for (const char* code : {"53", "62", "61", "71", "27", "99"}) {
    Scenario sc;
    SkipBanner(sc);
    // The trailing blank answers a message that waits for a key; without it the run would stop
    // there, short of the menu.
    sc.Type(std::string("e{Enter}") + code + "{Enter} ");
    sc.Run();
    EXPECT_TRUE(sc.Shows("MAIN MENU")) << code;
  }
}

TEST(ErrorTest, PromptsAtRowTwelve) {
  Scenario sc;
  SkipBanner(sc);
  // Without an Enter the prompt is still up when the keys run out. The nine cells from column 35
  // end at column 43, where the typed 4 stands.
  sc.Type("e{Enter}4");
  sc.Run();
  EXPECT_EQ(sc.Text(12, 35, 9), "Error:  4");
}

TEST(HandOver, CompanionNotFoundRestartsWithoutBannerOnTheSameDrive) {
  Scenario sc({{'B', "b"}});
  WriteText(sc.File("CHAIN.tw"), "B:\r\n");
  bool shown = false;
  sc.console.set_on_dump(
      [&](const HeadlessConsole&) { shown = sc.Text(9, 32, 17) == "Program not found"; });
  sc.Type("4{Enter}");
  sc.Run();
  EXPECT_EQ(sc.program_start.calls, 1);
  // The pause: two inaudible tones of 30 ticks.
  std::vector<ToneRecord> pause = {{30000, 30}, {30000, 30}};
  // The two tones must follow each other directly, but may stand anywhere in the record, so other
  // sounds before or after them do not matter.
  EXPECT_NE(
      std::search(sc.console.tones().begin(), sc.console.tones().end(), pause.begin(), pause.end()),
      sc.console.tones().end());
  EXPECT_TRUE(sc.Shows("MAIN MENU"));
  EXPECT_FALSE(sc.Shows("Press any key to continue"));
  // A restart that lost the drive would show an empty one here. The hand-over file must be gone as
  // well, or the next start would skip its banner too.
  EXPECT_EQ(sc.s.files.data_drive, "B:");
  EXPECT_FALSE(std::filesystem::exists(sc.File("CHAIN.tw")));
}

TEST(HandOver, WritesTheDataDriveForTheCompanion) {
  Scenario sc({{'B', "b"}});
  WriteText(sc.File("CHAIN.tw"), "B:\r\n");
  sc.program_start.present = true;
  sc.Type("4{Enter}");
  // With the companion present, its start leaves Run by this exception, so control does not come
  // back to the menu.
  EXPECT_THROW(sc.Run(), CompanionStarted);
  // Start-up deletes the CHAIN.tw it reads, so these bytes are not the ones written above but a
  // new file made for the companion.
  auto bytes = sc.Bytes("CHAIN.tw");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "B:\r\n");
}

TEST(DataDrive, ChangesOnlyToLettersThatAreDrives) {
  // A small b typed at the prompt is taken as B:. A refused letter leaves the prompt up, so those
  // cases need an {Esc} to get back to the menu, with the drive unchanged.
  struct Case {
    const char* keys;
    std::string drive;
  } cases[] = {
      {"5{Enter}b{Enter}", "B:"},
      {"5{Enter}x{Enter}{Esc}", ""},
      {"5{Enter}a{Enter}{Esc}", ""},  // A: has no directory
      {"5{Enter}{Esc}", ""},
  };
  for (const Case& c : cases) {
    Scenario sc({{'B', "b"}});
    SkipBanner(sc);
    sc.Type(c.keys);
    sc.Run();
    EXPECT_EQ(sc.s.files.data_drive, c.drive) << c.keys;
    EXPECT_TRUE(sc.Shows("MAIN MENU")) << c.keys;
  }
}

TEST(DataDrive, BlankOrInvalidAnswerAsksAgainShowingTheOldDrive) {
  Scenario sc({{'B', "b"}});
  SkipBanner(sc, "B:");
  sc.Type("5{Enter}x{Enter}");
  sc.Run();
  // The x was refused and no {Esc} follows, so the prompt is up again, with the drive in force
  // between its brackets.
  EXPECT_EQ(sc.Text(8, 29, 31), "Enter new data disk drive: [B:]");
  EXPECT_EQ(sc.s.files.data_drive, "B:");
}

TEST(DataDrive, EnterKeepsTheDriveAndReloadsNames) {
  Scenario sc({{'B', "b"}});
  SkipBanner(sc, "B:");
  // The names file lies in the drive's directory and not in the home, so finding Home shows that
  // the names come from the data drive.
  WriteText(sc.File("b/account.tw"), "Home\r\n");
  sc.Type("5{Enter}{Enter}");
  sc.Run();
  EXPECT_EQ(sc.s.files.data_drive, "B:");
  EXPECT_EQ(sc.s.account_names[1], "Home");
}

TEST(DataDrive, LetterWithoutItsDiskIsDriveDoorOpenUntilTheDiskComesBack) {
  Scenario sc({{'B', "floppy", false}});
  SkipBanner(sc);
  int waits = 0;
  sc.console.set_on_dump([&](const HeadlessConsole&) {
    if (sc.Text(9, 30, 15) == "DRIVE DOOR OPEN") ++waits;
    if (waits == 2) std::filesystem::create_directory(sc.File("floppy"));
  });
  // The first {Dump} counts one wait, and the blank after it retries while the directory is still
  // missing. The second {Dump} counts two and creates the directory, so the next blank's retry
  // succeeds.
  sc.Type("5{Enter}b{Enter}{Dump} {Dump} ");
  sc.Run();
  EXPECT_EQ(waits, 2);  // retried once in vain, then the access went on
  EXPECT_EQ(sc.s.files.data_drive, "B:");
  EXPECT_TRUE(std::filesystem::exists(sc.File("floppy/check1.dat")));
  EXPECT_TRUE(sc.Shows("MAIN MENU"));
}

TEST(Banner, ZSwitchesPageFlippingOffOtherKeysDoNot) {
  struct Case {
    const char* key;
    bool flip;
  } cases[] = {{"z", false}, {"Z", false}, {"a", true}, {"{Up}", true}};
  for (const Case& c : cases) {
    // The banner is not skipped here, as it is the banner that takes the key. {Up} shows that a
    // key without a character also dismisses it.
    Scenario sc;
    sc.Type(c.key);
    sc.Run();
    EXPECT_EQ(sc.s.page_flip, c.flip) << c.key;
    EXPECT_TRUE(sc.Shows("MAIN MENU")) << c.key;
  }
}

TEST(Banner, DrawsThePortico) {
  Scenario sc;
  // With no key typed, the run stops while the banner waits.
  sc.Run();
  EXPECT_EQ(sc.At(1, 4).ch, 213);
  EXPECT_EQ(sc.At(1, 77).ch, 184);
  EXPECT_EQ(sc.At(4, 7).ch, 210);
  EXPECT_EQ(sc.At(12, 66).ch, 186);
  EXPECT_EQ(sc.At(12, 70).ch, 179);
  EXPECT_EQ(sc.At(21, 64).ch, 213);
  EXPECT_EQ(sc.At(22, 78).ch, 196);
  EXPECT_EQ(sc.Text(5, 33, 13), "Tallywix-5.10");
  EXPECT_EQ(sc.Text(7, 28, 24), "Personal Finance Manager");
  EXPECT_EQ(sc.At(25, 27).fg, 0);  // reverse normal colours
  EXPECT_EQ(sc.At(25, 27).bg, 7);
}

}  // namespace
}  // namespace tw::test

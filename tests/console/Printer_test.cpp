/*
 * Runs printers built by MakePrinter from a setting string, and compares what they leave behind,
 * byte for byte, with the expected text. File printers are judged by the file they append to, lp
 * printers by the log of a fake lp command. Text is held back and sent only at certain calls, so
 * many checks sit between two printer calls and depend on that order. PrinterPaper, which turns
 * control codes and PC glyphs into output text, is driven directly, without a printer. Failures
 * are expected as a DeviceError with a code, raised by the call that tries to send.
 */
#include "console/Printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "console/FilePrinter.h"
#include "console/PrinterText.h"
#include "support/FakeLp.h"
#include "support/ReadFile.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Gives the code of the DeviceError that the step raises, or 0 when it returns normally. An
// exception of another type is not caught here and fails the test.
int ErrorCodeOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const DeviceError& error) {
    return error.code();
  }
  return 0;
}

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep the directories of tests running at the same time
    // apart.
    dir_ = fs::temp_directory_path() /
           ("tw_printer_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // File printers append, so a file left by an earlier run under the same process id would add
    // its text to the result.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void InstallLp(int status) { lp_.Install(status); }
  std::string Jobs() const { return lp_.Jobs(); }

  fs::path dir_;
  test::FakeLp lp_;
};

TEST_F(PrinterTest, DefaultIsPrinterTxtInTheDefaultDirectory) {
  fs::create_directories(dir_ / "home");
  auto printer = MakePrinter("", dir_.string(), (dir_ / "home").string());
  printer->PrintLine("HELLO");
  printer->EndReport();
  EXPECT_EQ(ReadFile(dir_ / "home" / "printer.txt"), "HELLO\n");

  auto fallback = MakePrinter("file:", dir_.string());
  fallback->PrintLine("AGAIN");
  fallback->EndReport();
  EXPECT_EQ(ReadFile(dir_ / "printer.txt"), "AGAIN\n");
}

TEST_F(PrinterTest, FilePathsResolveAgainstTheBaseDirectoryAndAppend) {
  fs::create_directories(dir_ / "out");
  std::ofstream(dir_ / "out" / "report.txt") << "EARLIER\n";
  // The default directory given here does not exist, so the test passes only if a relative path is
  // resolved against the base directory instead.
  auto relative = MakePrinter("file:out/report.txt", dir_.string(), "/nonexistent");
  relative->PrintLine("FIRST");
  relative->FormFeed();
  relative->EndReport();
  relative->PrintLine("SECOND");
  relative->EndReport();
  // The one form feed is the one printed: ending a report adds none, and the second report follows
  // straight on in the same file.
  EXPECT_EQ(ReadFile(dir_ / "out" / "report.txt"), "EARLIER\nFIRST\n\fSECOND\n");

  auto absolute = MakePrinter("file:" + (dir_ / "abs.txt").string(), "/nonexistent");
  absolute->PrintLine("X");
  absolute->EndReport();
  EXPECT_EQ(ReadFile(dir_ / "abs.txt"), "X\n");
}

// Each case: pieces of text sent one after the other, then a line break.
TEST(PrinterPaper, TranslatesControlCodesAndGlyphsAndWrapsAtTheMargin) {
  struct Case {
    std::vector<std::string> pieces;
    std::string expected;
  };
  // Exactly as wide as the paper. The line is not broken when its 80th column fills but when more
  // text comes, so a break right after it yields one line end, not two.
  const std::string rule(80, '-');
  // Two of these fill a line: with three, 40 + 40 reach the margin and the third starts a new line
  // of 40.
  const std::string half(40, '=');
  const Case cases[] = {
      {{""}, "\n"},
      {{std::string("\0HEAD", 5)}, "HEAD\n"},  // the first page eject prints nothing
      {{"\x0cHEAD"}, "\fHEAD\n"},              // later ones are form feeds
      {{"HEAD\r"}, "HEAD\n\n"},                // a CR ends the line, the break leaves one empty
      {{"ENTRIES\r TOTAL\x0c"}, "ENTRIES\n TOTAL\f\n"},
      {{"\xcd\xcd \x01"}, "\xE2\x95\x90\xE2\x95\x90 \xE2\x98\xBA\n"},
      {{rule}, rule + "\n"},  // a full line and its break: one line
      {{rule, "NEXT"}, rule + "\nNEXT\n"},
      {{half, half, half}, half + half + "\n" + half + "\n"},
      {{half, half, "\rTOTAL"}, half + half + "\nTOTAL\n"},  // no empty line after a full one
      {{half, "\rTOTAL"}, half + "\nTOTAL\n"},
      // Characters outside plain ASCII anywhere in a long run.
      {{"ABCDEFGHIJ\xcdKLMNOPQRSTUV\x7fWXYZ\x1f!"},
       "ABCDEFGHIJ\xE2\x95\x90KLMNOPQRSTUV\xE2\x8C\x82WXYZ\xE2\x96\xBC!\n"},
  };
  for (const Case& c : cases) {
    // A new paper for each case, because it carries state from one piece to the next: the column
    // reached, and whether the first page eject has passed.
    PrinterPaper paper;
    std::string out;
    for (const std::string& piece : c.pieces) paper.Append(out, piece);
    paper.LineBreak(out);
    EXPECT_EQ(out, c.expected) << c.pieces.front();
  }
}

// The printer's own store of held bytes takes the same text as a string
// does, piece by piece, as its room grows past several steps and after it
// is emptied.
TEST(PrinterPaper, HeldBytesTakeWhatAStringTakes) {
  // The fixed seed gives the same pieces on every run, so a failure can be repeated.
  std::mt19937 random(7);
  // The NUL is added as a counted string, since within the literal it would end the text there.
  const std::string alphabet =
      std::string("ABC xyz 0123456789.$-") + "\xcd\x01\x7f\x1f\r\x0c" + std::string(1, '\0');
  PrinterPaper on_string;
  PrinterPaper on_held;
  PrintedBytes held;
  for (int round = 0; round < 2; ++round) {
    std::string expected;
    for (int piece = 0; piece < 2000; ++piece) {
      // Lengths run from 0 to 119, so there are empty pieces as well as pieces longer than a line
      // of 80.
      std::string text(random() % 120, ' ');
      for (char& c : text) c = alphabet[random() % alphabet.size()];
      EXPECT_EQ(on_held.Append(held, text), on_string.Append(expected, text));
      // Breaks follow pieces 0, 3, 6 and so on; the others run on in the same line, so wrapping
      // also depends on what earlier pieces left.
      if (piece % 3 == 0) {
        on_held.LineBreak(held);
        on_string.LineBreak(expected);
      }
    }
    ASSERT_EQ(held.view(), expected);
    // Only the bytes are emptied. Both papers keep their place in the line, so the second round
    // goes on from equal states and its texts can still be compared.
    held.clear();
  }
}

TEST_F(PrinterTest, APageIsSentWhenTheNextOneBeginsOrTheReportWaits) {
  fs::path file = dir_ / "p.txt";
  auto printer = MakePrinter("file:" + file.string(), dir_.string());
  printer->PrintLine("PAGE 1");
  printer->FormFeed();
  // The form feed completes the page but does not send it; the file is not even created yet.
  EXPECT_FALSE(fs::exists(file));
  printer->PrintLine("PAGE 2");
  // The first line of page 2 sends page 1 and is itself still held.
  EXPECT_EQ(ReadFile(file), "PAGE 1\n\f");
  printer->Flush();
  EXPECT_EQ(ReadFile(file), "PAGE 1\n\fPAGE 2\n");
  printer->PrintLine("END");
  printer->EndReport();
  EXPECT_EQ(ReadFile(file), "PAGE 1\n\fPAGE 2\nEND\n");
}

TEST_F(PrinterTest, AnAbandonedReportKeepsWhatWasSentAndDropsTheRest) {
  fs::path file = dir_ / "p.txt";
  auto printer = MakePrinter("file:" + file.string(), dir_.string());
  printer->PrintLine("SENT");
  printer->Flush();
  printer->PrintLine("HELD");
  // Flush has already put the first line in the file, where it stays; only the text held since
  // then is dropped.
  printer->AbandonReport();
  printer->PrintLine("NEXT");
  printer->EndReport();
  EXPECT_EQ(ReadFile(file), "SENT\nNEXT\n");
}

TEST_F(PrinterTest, UnopenableDestinationIsADeviceFault) {
  // The file is opened when the first page is sent.
  auto missing_dir = MakePrinter("file:no/such/dir/p.txt", dir_.string());
  missing_dir->PrintLine("X");
  EXPECT_EQ(ErrorCodeOf([&] { missing_dir->Flush(); }), err::kDeviceFault);
  // The path resolves to the test's own directory, which exists but cannot be opened for writing.
  auto a_directory = MakePrinter("file:.", dir_.string());
  a_directory->PrintLine("X");
  EXPECT_EQ(ErrorCodeOf([&] { a_directory->EndReport(); }), err::kDeviceFault);
}

TEST_F(PrinterTest, FullDiskIsOutOfPaperWhenAPageIsSent) {
  // On Linux this device opens normally and refuses each write with "no space left", so the fault
  // comes from the write and not from the opening.
  auto printer = MakePrinter("file:/dev/full", dir_.string());
  printer->PrintLine("X");
  printer->FormFeed();
  EXPECT_EQ(ErrorCodeOf([&] { printer->PrintLine("Y"); }), err::kOutOfPaper);
  // The retry after the key fails the same way while the disk stays full.
  EXPECT_EQ(ErrorCodeOf([&] { printer->PrintLine("Y"); }), err::kOutOfPaper);
  EXPECT_EQ(ErrorCodeOf([&] { printer->Flush(); }), err::kOutOfPaper);
  EXPECT_EQ(ErrorCodeOf([&] { printer->EndReport(); }), err::kOutOfPaper);
}

TEST_F(PrinterTest, LpDropsAnAbandonedReportWhole) {
  InstallLp(0);
  auto printer = MakePrinter("lp", dir_.string());
  printer->PrintLine("PAGE 1");
  printer->FormFeed();
  printer->PrintLine("PAGE 2");
  // Unlike a file printer, lp gets nothing at a flush: the report abandoned next leaves no trace
  // in the log.
  printer->Flush();
  printer->AbandonReport();
  printer->PrintLine("NEXT");
  printer->EndReport();
  EXPECT_EQ(Jobs(), "args:\nNEXT\n");
}

TEST(Printer, SaysWhereTheReportsGo) {
  EXPECT_EQ(MakePrinter("file:/tmp/out.txt", "/x")->Where(), "/tmp/out.txt");
  EXPECT_EQ(MakePrinter("file:out.txt", "/x")->Where(), "/x/out.txt");
  EXPECT_EQ(MakePrinter("lp", "/x")->Where(), "lp");
  EXPECT_EQ(MakePrinter("lp:desk", "/x")->Where(), "lp -d desk");
}

TEST_F(PrinterTest, LpGetsEachReportAsOneJob) {
  InstallLp(0);
  auto printer = MakePrinter("lp", dir_.string());
  printer->PrintLine("PAGE 1");
  printer->FormFeed();
  printer->PrintLine("PAGE 2");
  EXPECT_EQ(Jobs(), "");  // nothing goes before the report ends
  printer->EndReport();
  printer->EndReport();  // an empty report sends no job
  printer->PrintLine("NEXT");
  printer->EndReport();
  EXPECT_EQ(Jobs(), "args:\nPAGE 1\n\fPAGE 2\nargs:\nNEXT\n");
}

TEST_F(PrinterTest, LpQueueIsPassedAsOneArgument) {
  InstallLp(0);
  // A shell given this name unquoted would end the lp command at the semicolon, and the log would
  // lack the rest of the name.
  auto printer = MakePrinter("lp:office laser; rm -rf x", dir_.string());
  printer->PrintLine("X");
  printer->EndReport();
  EXPECT_EQ(Jobs(), "args:-d office laser; rm -rf x\nX\n");
}

TEST_F(PrinterTest, FailingOrMissingLpIsADeviceFault) {
  InstallLp(1);
  auto failing = MakePrinter("lp", dir_.string());
  failing->PrintLine("X");
  EXPECT_EQ(ErrorCodeOf([&] { failing->EndReport(); }), err::kDeviceFault);
  // The failed report is dropped, not sent again with the next one.
  InstallLp(0);
  failing->PrintLine("Y");
  failing->EndReport();
  // The fake lp logged X although it exited with 1, so a second X before Y would show the failed
  // report being sent again.
  EXPECT_EQ(Jobs(), "args:\nX\nargs:\nY\n");

  lp_.Remove();
  auto missing = MakePrinter("lp", dir_.string());
  missing->PrintLine("X");
  EXPECT_EQ(ErrorCodeOf([&] { missing->EndReport(); }), err::kDeviceFault);
}

// A printer that fails says why when the report is handed over: lp's own
// message, "lp: not found", or the system's error for a file.
TEST_F(PrinterTest, AFailingPrinterSaysWhy) {
  // A plain file used as a directory in a path gives "Not a directory", while a name that is
  // absent gives "No such file or directory".
  std::ofstream(dir_ / "plain") << "a file, not a directory";
  const std::string under_file = (dir_ / "plain" / "printer.txt").string();
  const std::string nowhere = (dir_ / "missing" / "printer.txt").string();
  struct Case {
    const char* what;
    std::function<void()> prepare;
    std::string setting;
    std::string reason;
  } cases[] = {
      {"a queue that refuses the job",
       [&] { lp_.Install(1, "lp: The printer or class does not exist."); }, "lp:nosuch",
       "lp: The printer or class does not exist."},
      {"an lp that fails without a word", [&] { lp_.Install(2); }, "lp",
       "lp failed to take the report (exit status 2)"},
      {"no lp", [&] { lp_.Remove(); }, "lp", "lp: not found"},
      {"a file below a file", [] {}, "file:" + under_file,
       "printer file " + under_file + ": opening: Not a directory"},
      {"a file in a missing directory", [] {}, "file:" + nowhere,
       "printer file " + nowhere + ": opening: No such file or directory"},
  };
  for (const Case& c : cases) {
    // Sets up lp just before the printer is used. The file cases change nothing, as they do not
    // need lp.
    c.prepare();
    auto printer = MakePrinter(c.setting, dir_.string());
    printer->PrintLine("X");
    try {
      printer->EndReport();
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const DeviceError& error) {
      EXPECT_EQ(error.code(), err::kDeviceFault) << c.what;
      EXPECT_EQ(std::string(error.what()), c.reason) << c.what;
    }
  }
}

TEST(MakePrinter, RefusesAnUnknownSetting) {
  EXPECT_THROW(MakePrinter("printer.txt", "/tmp"), std::invalid_argument);
  // Starting with "lp" is not enough: a queue must follow a colon, as in "lp:desk".
  EXPECT_THROW(MakePrinter("lpr", "/tmp"), std::invalid_argument);
}

}  // namespace
}  // namespace tw

// A report's text to the screen or the printer, and a print job that is
// dropped unless it ends.

#include "kit/ReportOutput.h"

#include <gtest/gtest.h>

#include "support/Scenario.h"

namespace tw::test {
namespace {

constexpr Place kTestPlace{9901};

TEST(ReportOutput, TheScreenTakesTheReportsControlCharacters) {
  Scenario sc;
  TextScreen& screen = sc.s.screen();
  screen.Write("old");
  ReportFormFeed(sc.s, ReportSink::kScreen, kTestPlace);  // clears the screen
  EXPECT_EQ(screen.CharAt(1, 1), ' ');
  ReportWriteLine(sc.s, ReportSink::kScreen, kTestPlace, std::string("\0AB\rCD", 6));
  EXPECT_EQ(screen.CharAt(1, 1), 0);  // a blank cell of its own
  EXPECT_EQ(screen.TextAt(1, 2, 3), "AB");
  EXPECT_EQ(screen.TextAt(2, 1, 2), "CD");
  EXPECT_EQ(screen.cursor_row(), 3);
  ReportWrite(sc.s, ReportSink::kScreen, kTestPlace, "EF");
  EXPECT_EQ(screen.TextAt(3, 1, 2), "EF");
  EXPECT_EQ(screen.cursor_col(), 3);
  EXPECT_EQ(sc.printer.text, "");
}

TEST(ReportOutput, ThePrinterGetsTheSameText) {
  Scenario sc;
  ReportWriteLine(sc.s, ReportSink::kPrinter, kTestPlace, std::string("\0AB\rCD", 6));
  ReportWrite(sc.s, ReportSink::kPrinter, kTestPlace, "EF");
  ReportFormFeed(sc.s, ReportSink::kPrinter, kTestPlace);
  FlushPrinter(sc.s, kTestPlace);
  EXPECT_EQ(sc.printer.text, "AB\nCD\nEF\f");
  EXPECT_EQ(sc.s.screen().CharAt(1, 1), ' ');
}

TEST(ReportOutput, APrintJobIsDroppedUnlessItEnds) {
  Scenario sc;
  {
    PrintJob job(sc.s);
    sc.s.printer.PrintLine("UNFINISHED");
  }
  EXPECT_EQ(sc.printer.abandoned, 1);
  EXPECT_EQ(sc.printer.text, "");
  {
    PrintJob job(sc.s);
    sc.s.printer.PrintLine("DONE");
    job.End(kTestPlace);
  }
  EXPECT_EQ(sc.printer.abandoned, 1);
  EXPECT_EQ(sc.printer.reports, 1);
  EXPECT_EQ(sc.printer.text, "DONE\n");
  // With no report going on there is nothing to drop.
  sc.s.printer.AbandonReport();
  EXPECT_EQ(sc.printer.abandoned, 1);
}

TEST(ReportOutput, TheDestinationKeepsTheEndOfALongPath) {
  Scenario sc;
  ShowPrinterDestination(sc.s);
  EXPECT_EQ(sc.s.screen().TextAt(20, 29, 56), "Printing to the test printer");

  class LongPathPrinter : public RecordingPrinter {
   public:
    std::string Where() const override {
      return "/home/someone/" + std::string(60, 'd') + "/out.txt";
    }
  } printer;
  Session s(sc.console, printer, sc.clock, sc.program_start, sc.disk, sc.dir.path().string());
  ShowPrinterDestination(s);
  EXPECT_EQ(s.screen().TextAt(20, 29, 31), "...");
  EXPECT_EQ(s.screen().TextAt(20, 73, 80), "/out.txt");
}

}  // namespace
}  // namespace tw::test

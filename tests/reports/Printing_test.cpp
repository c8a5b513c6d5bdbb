// Reports on the printer: the printed page layout, 50 lines a sheet, the
// summary after the last line, the prompts while printing, and printer
// errors: a retried page printed once, an abandoned report dropped.

#include <gtest/gtest.h>

#include "reports/ReportFixture.h"
#include "shell/Menus.h"
#include "support/FakeLp.h"
#include "text/ErrorCode.h"

namespace tw::test {
namespace {

// Each deposit is 1.00, so a total equals the number of entries counted. Dates stay within 28 days
// a month, as in the paging tests.
std::vector<EntryRecord> Deposits(int count) {
  std::vector<EntryRecord> entries;
  for (int i = 1; i <= count; ++i)
    entries.push_back(MakeEntry('D', 1 + (i - 1) / 28, 1 + (i - 1) % 28, 85, 1, "Deposit"));
  return entries;
}

// The printed text as sheets (split at form feeds) of lines.
std::vector<std::vector<std::string>> Sheets(const std::string& text) {
  // There is one sheet from the start, so empty text gives one empty sheet, and text ending in a
  // form feed gives an empty last sheet. The sheet counts in the tests include that one.
  std::vector<std::vector<std::string>> sheets(1);
  std::string line;
  for (char c : text) {
    if (c == '\f') {
      // A line cut off by the form feed without a line break still belongs to the sheet before it.
      // If nothing is pending, no blank line is added.
      if (!line.empty()) sheets.back().push_back(line);
      line.clear();
      sheets.emplace_back();
    } else if (c == '\n') {
      sheets.back().push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) sheets.back().push_back(line);
  return sheets;
}

const std::string kHeading1 =
    " REC  TRANSA'N  CHECK  T V PUR         REMARKS             TRANSAC'N   BALANCE";
const std::string kHeading2 = " NO.    DATE     NO.   X ? GRP                              AMOUNT";
const std::string kSummaryHeading =
    "           TRANSACTION TYPE   TOTAL FOR PERIOD    TOTAL FOR ACCOUNT";

// The five lines a printed page begins with.
void ExpectPageHead(const std::vector<std::string>& sheet, const std::string& what) {
  // A failed ASSERT returns from this helper only, and the calling test runs on. Tests that index
  // further lines check the sheet's size themselves.
  ASSERT_GE(sheet.size(), 5u) << what;
  EXPECT_EQ(sheet[0].substr(0, 8), " 1/ 1/ 1") << what;
  EXPECT_EQ(sheet[0].substr(19, 22), "TRANSACTION REPORT FOR") << what;
  EXPECT_EQ(sheet[1], "") << what;
  EXPECT_EQ(sheet[2], kHeading1) << what;
  EXPECT_EQ(sheet[3], kHeading2) << what;
  EXPECT_EQ(sheet[4], std::string(80, '-')) << what;
}

TEST(ReportPrinting, FiftyLinesASheetThenTheSummary) {
  Scenario sc;
  AddCheckEntries(sc, Deposits(51));
  RunReports(sc, "1{Enter}" + Period("010101", "123199", "p"));
  auto sheets = Sheets(sc.printer.text);
  // Two pages and the sheet after the summary's form feed, empty.
  ASSERT_EQ(sheets.size(), 3u);
  ExpectPageHead(sheets[0], "page 1");
  EXPECT_EQ(sheets[0].size(), 55u);
  EXPECT_EQ(sheets[0][5].substr(0, 4), "   1");
  EXPECT_EQ(sheets[0][54].substr(0, 4), "  50");
  ExpectPageHead(sheets[1], "page 2");
  ASSERT_EQ(sheets[1].size(), 14u);
  EXPECT_EQ(sheets[1][5].substr(0, 4), "  51");
  EXPECT_EQ(sheets[1][6], "");
  EXPECT_EQ(sheets[1][7], kSummaryHeading);
  EXPECT_EQ(sheets[1][8], "           Deposits             $     51.00         $     51.00");
  EXPECT_TRUE(sheets[2].empty());
  EXPECT_EQ(sc.printer.reports, 1);  // handed over before "Done." shows
  EXPECT_EQ(sc.Text(24, 1, 44), " Done. Home for Main Menu, Esc for submenu  ");
  EXPECT_EQ(sc.At(24, 45).ch, 205);  // the frame's rule goes on
  EXPECT_EQ(sc.Text(20, 29, 28), "Printing to the test printer");
}

// The full sheet starts page 2 before the report finds that no entry follows. That page has 5 + 7
// = 12 lines, not 13, because the summary's opening line break is used up by the hyphens and
// leaves no blank line. Esc then finishes the report, which counts it.
TEST(ReportPrinting, AFiftiethLineThatIsTheLastStartsAFreshSheetBeforeTheSummary) {
  Scenario sc;
  AddCheckEntries(sc, Deposits(50));
  RunReports(sc, "1{Enter}" + Period("010101", "123199", "P") + "{Esc}");
  auto sheets = Sheets(sc.printer.text);
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets[0].size(), 55u);
  ExpectPageHead(sheets[1], "page 2");
  // The summary's line break ends the full line of hyphens.
  ASSERT_EQ(sheets[1].size(), 12u);
  EXPECT_EQ(sheets[1][5], kSummaryHeading);
  EXPECT_EQ(sc.printer.reports, 1);
  EXPECT_TRUE(sc.Shows("Checking Account Reports Menu"));
}

// At 41 lines the summary moves to a sheet of its own, which gets no page head: it opens with the
// blank line and the summary heading. At 40 it still fits below the entries, so there is only that
// sheet and the empty one after the form feed.
TEST(ReportPrinting, ASummaryAfterMoreThanFortyLinesGoesOnTheNextSheet) {
  Scenario sc;
  AddCheckEntries(sc, Deposits(41));
  RunReports(sc, "1{Enter}" + Period("010101", "123199", "P"));
  auto sheets = Sheets(sc.printer.text);
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets[0].size(), 46u);
  EXPECT_EQ(sheets[1].front(), "");
  EXPECT_EQ(sheets[1][1], kSummaryHeading);

  Scenario forty;
  AddCheckEntries(forty, Deposits(40));
  RunReports(forty, "1{Enter}" + Period("010101", "123199", "P"));
  EXPECT_EQ(Sheets(forty.printer.text).size(), 2u);
}

TEST(ReportPrinting, AnyOtherKeyOnThePrintedSummaryPrintsItAgain) {
  Scenario sc;
  AddCheckEntries(sc, Deposits(2));
  RunReports(sc, "1{Enter}" + Period("010101", "123199", "P") + "{PgUp}{Enter}{Home}");
  auto sheets = Sheets(sc.printer.text);
  ASSERT_EQ(sheets.size(), 4u);
  EXPECT_EQ(sheets[1].size(), 8u);
  EXPECT_EQ(sheets[1], sheets[2]);
  // Each printing is handed over before its "Done." shows.
  EXPECT_EQ(sc.printer.reports, 3);
  EXPECT_TRUE(sc.Shows("        MAIN MENU"));
}

TEST(ReportPrinting, AListWithoutSummaryEndsWithTheDonePrompt) {
  Scenario sc;
  EntryRecord check = MakeEntry('C', 1, 5, 85, 245, "Doctor", 2, 245);
  check.tax_flag = 'Y';
  AddCheckEntries(sc, {check});
  RunReports(sc, "2{Enter}" + Period("010101", "123199", "P"));
  auto sheets = Sheets(sc.printer.text);
  // With no summary there is no form feed yet at the prompt, so the text is a single sheet of 5
  // head lines and one entry.
  ASSERT_EQ(sheets.size(), 1u);
  ASSERT_EQ(sheets[0].size(), 6u);
  EXPECT_EQ(sheets[0][5],
            "   1       1/ 5/85    245        2        Doctor                        $245.00");
  EXPECT_EQ(sc.Text(24, 1, 44), " Done. Home for Main Menu, Esc for submenu  ");
}

// A printer whose sending fails as told.
class FailingPrinter : public Printer {
 public:
  std::string Where() const override { return "the failing printer"; }
  int fail_with = 0;  // the next Send raises this code (0: none)
  // When false, the failure lasts and each further Send raises it too.
  bool fail_once = false;
  std::string text;
  // Counts the calls of Finish; abandoned counts those of Discard. Together they show how a report
  // ended.
  int reports = 0;
  int abandoned = 0;

 protected:
  void Send(std::string_view bytes) override {
    if (fail_with) {
      // The code is copied first because fail_with may be cleared before the error is raised,
      // which lets the retry through. Raising comes before the text is added, so a failed Send
      // leaves no trace in it.
      int code = fail_with;
      if (fail_once) fail_with = 0;
      RaiseError(code);
    }
    text += bytes;
  }
  void Finish() override { ++reports; }
  void Discard() override { ++abandoned; }
};

bool RunOn(Scenario& sc, Printer& printer, const std::string& keys) {
  // The scenario's own session is tied to its own printer, so a second one is built here on the
  // same console, clock, disk and directory. It ends with this function; the tests then look at
  // the screen, the printer and the files.
  Session s(sc.console, printer, sc.clock, sc.program_start, sc.disk, sc.dir.path().string());
  sc.Type(keys);
  try {
    RunProgram(s, Destination::kReportsMenu);
    // True means the program ended by itself, false that it was still waiting when the keys ran
    // out.
    return true;
  } catch (const KeysExhausted&) {
    return false;
  }
}

// The space answers the error message and the sheet is sent again. If the failed attempt were kept
// as well, the first sheet's lines would appear twice. The second sheet has 5 head lines, the 10
// remaining entries and the 8 summary lines.
TEST(ReportPrinting, OutOfPaperPrintsThePageOnceAfterTheKey) {
  Scenario sc;
  AddCheckEntries(sc, Deposits(60));
  FailingPrinter printer;
  printer.fail_with = err::kOutOfPaper;
  printer.fail_once = true;
  // The first sheet is sent when the second begins: the key after the
  // message retries it.
  RunOn(sc, printer, "1{Enter}" + Period("010101", "123199", "P") + " {Esc}");
  auto sheets = Sheets(printer.text);
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets[0].size(), 55u);
  EXPECT_EQ(sheets[1].size(), 5u + 10 + 8);
  EXPECT_EQ(printer.reports, 1);
  EXPECT_EQ(printer.abandoned, 0);
}

// Unlike lack of paper, this error is not retried: after the key the program is at the main menu.
// The report is discarded once and never finished, and the header keeps its 5, where the deposits
// would have made it 60.
TEST(ReportPrinting, APrinterFaultAbandonsTheReport) {
  Scenario sc;
  AddCheckEntries(sc, Deposits(60), 5);
  FailingPrinter printer;
  printer.fail_with = err::kDeviceFault;
  RunOn(sc, printer, "1{Enter}" + Period("010101", "123199", "P") + " ");
  EXPECT_TRUE(sc.Shows("        MAIN MENU"));
  EXPECT_EQ(printer.text, "");
  EXPECT_EQ(printer.abandoned, 1);
  EXPECT_EQ(printer.reports, 0);
  EXPECT_DOUBLE_EQ(sc.Header("check1.dat").balance, 5);
}

// A printer that fails when the report is handed over is reported before
// "Done." shows: the handler's PRINTER ERROR, and then the main menu.
TEST(ReportPrinting, APrinterThatFailsIsReportedBeforeDone) {
  struct Case {
    const char* what;
    const char* report;  // the reports menu's choice
    void (*prepare)(FakeLp&);
    const char* setting;  // "" for a printer file below a plain file
  } cases[] = {
      {"a refusing queue, register", "1", [](FakeLp& lp) { lp.Install(1, "lp: refused"); }, "lp"},
      {"a refusing queue, tax list", "2", [](FakeLp& lp) { lp.Install(1, "lp: refused"); },
       "lp:desk"},
      {"no lp, register", "1", [](FakeLp& lp) { lp.Remove(); }, "lp"},
      {"an unwritable file, register", "1", [](FakeLp&) {}, ""},
      {"an unwritable file, tax list", "2", [](FakeLp&) {}, ""},
  };
  for (const Case& c : cases) {
    Scenario sc;
    EntryRecord check = MakeEntry('C', 1, 5, 85, 245, "Doctor", 2, 245);
    check.tax_flag = 'Y';
    AddCheckEntries(sc, {check, MakeEntry('D', 1, 6, 85, 10, "Refund")}, 5);
    sc.dir.Write("plain", "");
    FakeLp lp;
    c.prepare(lp);
    const std::string setting =
        *c.setting ? c.setting : "file:" + (sc.dir.path() / "plain" / "printer.txt").string();
    auto printer = MakePrinter(setting, sc.dir.path().string());
    // The page shown when the report first waits for a key.
    std::string first_wait;
    sc.console.set_on_dump([&](const HeadlessConsole&) {
      for (int row = 1; row <= kScreenRows; ++row) first_wait += sc.Row(row) + "\n";
    });
    RunOn(sc, *printer,
          std::string(c.report) + "{Enter}" + Period("010101", "123199", "P") + "{Dump} ");
    EXPECT_NE(first_wait.find("PRINTER ERROR"), std::string::npos) << c.what << first_wait;
    EXPECT_EQ(first_wait.find("Done."), std::string::npos) << c.what << first_wait;
    EXPECT_TRUE(sc.Shows("        MAIN MENU")) << c.what;
  }
}

}  // namespace
}  // namespace tw::test

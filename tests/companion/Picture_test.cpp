// Graphs as SVG pictures in the data directory and as text on the printer.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "budget/BudgetFixture.h"
#include "companion/CompanionScenario.h"
#include "console/Glyphs.h"
#include "console/Printer.h"
#include "forecast/ForecastFixture.h"
#include "support/FakeLp.h"
#include "text/Cp437.h"

namespace tw::test {
namespace {

// The shell's own lookup decides: command -v ends with status 0 when the tool is on the PATH. Its
// output is thrown away, as only the status counts here.
bool Installed(const char* tool) {
  return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

int Shell(const std::string& command) {
  // std::system returns a wait status, not the exit code itself, so it has to be unpacked. A
  // command ended by a signal has no exit code and gives -1, which fails the comparisons with 0.
  int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// A data set with something for every graph: a name that XML must escape, a
// balance below zero, an entry left out.
void WriteDataSet(const std::filesystem::path& dir) {
  // The ampersand and the angle brackets are there on purpose: written into the SVG unescaped they
  // would make it malformed XML, so xmllint would refuse the picture.
  StartCompanionData(dir, {"Food & Drink"}, {"Broker", "Savings <B&L>"});
  // All in 1985: $1000 in and $250.50 out in January, $1200 out in February, so the entries
  // together come to -450.50. The last check has day 0, which is no date, and is the one entry the
  // graphs leave out.
  AddEntries(dir / "check1.dat", {
                                     MakeEntry('D', 1, 5, 85, 1000),
                                     MakeEntry('C', 1, 9, 85, 250.5, "", 1, 1),
                                     MakeEntry('C', 2, 9, 85, 1200, "", 1, 2),
                                     MakeEntry('C', 2, 0, 85, 1, "", 1, 3),
                                 });
  // The first investment account buys for $650. The second sells for $100 with nothing bought, so
  // the amount invested in it is -$100 and the graph has a value below zero to draw.
  AddEntries(dir / "INVEST.DAT",
             {MakeEntry('P', 1, 1, 85, 650, "", 1), MakeEntry('S', 1, 2, 85, 100, "", 2)});
  // $200 budgeted for group 1, against the $250.50 its January check spends, so the month's budget
  // is overspent by $50.50. The stream is a temporary: the file is closed at the end of the
  // statement, before the program opens it.
  std::ofstream(dir / "BUDGET.DAT", std::ios::binary)
      << BudgetBytes(EveryMonth(1, 1, 1985, 200, false, "Food & Drink"));
}

// The four choices of the graphs' menu. The second Enter takes the form with the values it offers,
// which is why the pictures below carry the period 01/01/01 to 12/31/99 in their names.
const char* const kGraphs[] = {"1{Enter}{Enter}", "2{Enter}{Enter}", "3{Enter}{Enter}",
                               "4{Enter}{Enter}"};
// The budget of the month, from the graphs' menu: today is 01-15-1985.
const char* const kBudgetPicture = "{Esc}2{Enter}1{Enter}{Enter}s";
// In the order of kGraphs, with the budget's picture last. The period stands as MMDDYY-MMDDYY, the
// budget's month as year and month; a change to how pictures are named has to be followed here.
const char* const kPictures[] = {"balance1-010101-123199.svg", "spending1-010101-123199.svg",
                                 "income1-010101-123199.svg", "invested-010101-123199.svg",
                                 "budget1-1985-01.svg"};

// One run of the program writes the five pictures, then each is put through two tools: xmllint for
// well-formed XML and rsvg-convert for an SVG that can be drawn.
TEST(Picture, EachGraphIsAPictureABrowserShows) {
  // Without the tools the test is skipped rather than failed, so the suite still runs on a machine
  // that lacks them.
  if (!Installed("xmllint") || !Installed("rsvg-convert"))
    GTEST_SKIP() << "xmllint and rsvg-convert come with tools/install-deps.sh";
  Scenario sc;
  WriteDataSet(sc.dir.path());
  std::string keys = "1{Enter}";  // the graphs' menu
  // After s has written the picture, two Esc lead back to the graphs' menu, where the next choice
  // is typed. The fourth graph ends there too, so kBudgetPicture can begin with the Esc that
  // leaves this menu.
  for (const char* graph : kGraphs) keys += std::string(graph) + "s{Esc}{Esc}";
  sc.Type(keys + kBudgetPicture);
  RunPlot510(sc);
  for (const char* name : kPictures) {
    std::string file = sc.File(name).string();
    // A missing picture ends the test here, as the commands below would have nothing to work on.
    ASSERT_TRUE(std::filesystem::exists(file)) << name;
    EXPECT_EQ(Shell("xmllint --noout '" + file + "' 2>/dev/null"), 0) << name;
    std::string png = file + ".png";
    EXPECT_EQ(Shell("rsvg-convert '" + file + "' -o '" + png + "' 2>/dev/null"), 0) << name;
    // A PNG file begins with the byte 0x89 and then the letters PNG, hence the three characters
    // from position 1.
    EXPECT_EQ(sc.dir.Read(std::string(name) + ".png").substr(1, 3), "PNG") << name;
  }
}

// Names as wide as they come, everything in one month (the narrowest graph
// by month) and the longest notice of what was left out: the header of
// each entry file points past its end.
void WriteWideDataSet(const std::filesystem::path& dir, int account_name_length) {
  // W is among the widest letters of a proportional font, so twenty of them try the drawn width of
  // a name and not just its length in characters.
  const std::string widest(20, 'W');
  StartCompanionData(dir, {widest}, {widest, "Broker"});
  // Opened without append, so the one name of the wanted length replaces whatever the file held
  // before.
  std::ofstream(dir / "account.tw") << std::string(account_name_length, 'W') << "\r\n";
  // The deposit and the large check fall in January 1985. The check with day 0 is no valid entry
  // and puts a left-out notice on the picture.
  AddEntries(dir / "check1.dat",
             {MakeEntry('D', 1, 5, 85, 1000, "", 0), MakeEntry('C', 1, 9, 85, 99999.99, "", 1, 1),
              MakeEntry('C', 1, 0, 85, 1, "", 1, 2)});
  // The same pattern for the investments: a large purchase, a sale from the second account that
  // takes it below zero, and a purchase with day 0 to be left out.
  AddEntries(dir / "INVEST.DAT",
             {MakeEntry('P', 1, 5, 85, 99999.99, "", 1), MakeEntry('S', 1, 9, 85, 1000, "", 2),
              MakeEntry('P', 1, 0, 85, 1, "", 1)});
  std::ofstream(dir / "BUDGET.DAT", std::ios::binary)
      << BudgetBytes(EveryMonth(1, 1, 1985, 999999.99, true, widest));
  // Each of the two files holds its header in record 1 and three entries in records 2 to 4, so a
  // next record of 9 claims entries that are not there.
  AccountHeader past_end;
  past_end.next_record = 9;
  // Encoded once for both files and written over record 1 after the entries are in place, so just
  // the header changes and the entries stay as they are.
  const EntryBytes header = EncodeHeader(past_end, 0);
  for (const char* file : {"check1.dat", "INVEST.DAT"})
    WriteRecord(dir / file, 1, std::vector<std::uint8_t>(header.begin(), header.end()));
}

// The <text> elements of a picture, one a line as they are written.
std::vector<std::string> TextElements(const std::string& svg) {
  // This leans on the way the pictures are written: a text element has to begin its line and end
  // on it. An indented element would be passed over, which the least count in ExpectTextsInside is
  // there to notice.
  std::vector<std::string> texts;
  std::istringstream lines(svg);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("<text ")) texts.push_back(line);
  return texts;
}

// The picture's texts rendered on a canvas larger by a margin all round,
// with the picture's own area painted over: what is left of them is what
// runs past the picture's edge. True when nothing is left, that is when the
// rendering is that of no text at all.
bool InsideWhenRendered(const TempDir& dir, const std::string& svg,
                        const std::vector<std::string>& texts) {
  std::smatch size;
  // The three attributes must stand in this order. The left edge may be negative, as when a
  // picture is widened to the left for long names, so its group takes a minus sign; width and
  // height are whole numbers.
  const std::regex root("width=\"(\\d+)\" height=\"(\\d+)\" viewBox=\"(-?\\d+) ");
  if (!std::regex_search(svg, size, root)) {
    // The ASSERT macros return without a value and cannot be used in a function that returns bool,
    // so the failure is recorded by hand.
    ADD_FAILURE() << "no size in the picture";
    return false;
  }
  const int width = std::stoi(size[1]), height = std::stoi(size[2]), left = std::stoi(size[3]);
  // Added on each side: a picture 600 wide with its left edge at 0 is drawn on a canvas 1400 wide
  // that runs from -400 to 1000, so text that crosses the edge has room to show.
  const int margin = 400;
  // Draws the given elements on the enlarged canvas and returns the PNG's bytes. The font family
  // is set on this root because the text elements are taken out of the picture without their
  // surroundings.
  auto render = [&](const std::vector<std::string>& elements, const std::string& name) {
    std::string doc = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      std::to_string(width + 2 * margin) + "\" height=\"" +
                      std::to_string(height + 2 * margin) + "\" viewBox=\"" +
                      std::to_string(left - margin) + " " + std::to_string(-margin) + " " +
                      std::to_string(width + 2 * margin) + " " +
                      std::to_string(height + 2 * margin) + "\" font-family=\"sans-serif\">\n";
    for (const std::string& element : elements) doc += element + "\n";
    // SVG paints in document order, so the white rectangle has to come after the texts to cover
    // what lies within the picture. Put before them it would hide nothing and good texts would
    // count as overruns.
    doc += "<rect x=\"" + std::to_string(left) + "\" y=\"0\" width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\" fill=\"#ffffff\"/>\n</svg>\n";
    dir.Write(name + ".svg", doc);
    const std::string path = (dir.path() / name).string();
    // The tool's error output is left visible here, so a failed conversion tells its reason in the
    // test log.
    EXPECT_EQ(Shell("rsvg-convert '" + path + ".svg' -o '" + path + ".png'"), 0);
    return dir.Read(name + ".png");
  };
  // Both canvases have the same size and come from the same tool, so equal pixels are taken to
  // give equal bytes. The two names keep the files apart, as the order in which the two sides are
  // evaluated is not fixed.
  return render(texts, "texts") == render({}, "none");
}

// Every text of the picture inside it as rendered; when one is not, which.
void ExpectTextsInside(const TempDir& dir, const std::string& svg) {
  ASSERT_FALSE(svg.empty());
  const std::vector<std::string> texts = TextElements(svg);
  // Guards against a check that passes on nothing: with no texts found, both renderings would be
  // the same and the picture would count as good.
  EXPECT_GE(texts.size(), 8u);
  // The texts are tried together first, which takes two conversions. Just when that fails are they
  // tried one by one, to name those that run over.
  if (InsideWhenRendered(dir, svg, texts)) return;
  ADD_FAILURE() << "a text runs past the edge of the picture";
  for (const std::string& text : texts) EXPECT_TRUE(InsideWhenRendered(dir, svg, {text})) << text;
}

TEST(Picture, EveryTextLiesInsideThePictureAsRendered) {
  if (!Installed("rsvg-convert")) GTEST_SKIP() << "rsvg-convert comes with tools/install-deps.sh";
  // An account name as long as the widest group name, then one three times as long.
  for (int name_length : {20, 60}) {
    Scenario sc;
    WriteWideDataSet(sc.dir.path(), name_length);
    std::string keys = "1{Enter}";  // the graphs' menu
    for (const char* graph : kGraphs) keys += std::string(graph) + "s{Esc}{Esc}";
    sc.Type(keys + kBudgetPicture);
    RunPlot510(sc);
    for (const char* name : kPictures) {
      // ExpectTextsInside knows neither the picture nor the name's length, so the trace adds them
      // to its failures.
      SCOPED_TRACE(std::string(name) + ", account name of " + std::to_string(name_length));
      ExpectTextsInside(sc.dir, sc.dir.Read(name));
    }
  }
}

TEST(Picture, HoldsTheTitlePeriodAxesValuesAndWhatWasLeftOut) {
  Scenario sc;
  WriteDataSet(sc.dir.path());
  // The invested graph comes second and the keys end on it, so the status rows checked at the end
  // speak of that picture.
  sc.Type("1{Enter}3{Enter}{Enter}s{Esc}{Esc}4{Enter}{Enter}s");
  RunPlot510(sc);
  std::string income = sc.dir.Read("income1-010101-123199.svg");
  // The angle brackets tie a value to the whole content of an element, so $250.50 cannot match
  // inside a longer number. February's spending is 1200.00, not 1201.00: the $1 check with day 0
  // is counted in the left-out note instead.
  for (const char* text : {"INCOME AND SPENDING, ACCOUNT 1", "Period 01/01/01 - 12/31/99",
                           "Dollars", "Month", ">Jan<", ">Feb<", ">'85<", ">$1000.00<", ">$250.50<",
                           ">$1200.00<", ">Income<", ">Spending<", "check1.dat: 1 entry left out"})
    EXPECT_NE(income.find(text), std::string::npos) << text;
  // The investment's name is looked for in its escaped form, and the sale without a purchase as
  // -$100.00.
  std::string invested = sc.dir.Read("invested-010101-123199.svg");
  for (const char* text :
       {"Savings &lt;B&amp;L&gt;", ">$650.00<", ">-$100.00<", ">below zero<", ">$1000<"})
    EXPECT_NE(invested.find(text), std::string::npos) << text;
  EXPECT_EQ(sc.Text(22, 2, 23), "SVG picture written to ");
  // A long path can run on from row 22 into row 23, so the two rows are joined before the search.
  EXPECT_NE((sc.Row(22) + sc.Row(23)).find(sc.File("invested-010101-123199.svg").string()),
            std::string::npos);
}

TEST(Picture, TheBudgetOfAMonthHoldsItsGroupsAmountsAndOverspendingInASecondColour) {
  Scenario sc;
  WriteDataSet(sc.dir.path());
  // Added after Food & Drink, Rent becomes group 2, the number used by its budget and its check
  // below.
  AddNames(sc.File("GROUP1.dat"), {"Rent"});
  // The file is written with both budgets together: $200 for group 1 and $700 for group 2.
  sc.dir.Write("BUDGET.DAT", BudgetBytes(EveryMonth(1, 1, 1985, 200, false, "Food & Drink")) +
                                 BudgetBytes(EveryMonth(1, 2, 1985, 700)));
  // Beside the data set's January check of 250.50 for Food & Drink.
  AddEntries(sc.File("check1.dat"),
             {MakeEntry('C', 1, 10, 85, 650, "", 2, 2), MakeEntry('W', 1, 11, 85, 12, "", 0)});
  // No Esc in front, unlike kBudgetPicture, as this run starts at the companion's own menu.
  sc.Type("2{Enter}1{Enter}{Enter}s");
  RunPlot510(sc);
  const std::string svg = sc.dir.Read("budget1-1985-01.svg");
  for (const char* text :
       {">BUDGET FOR JANUARY 1985, ACCOUNT 1<", ">1 Food &amp; Drink<", ">2 Rent<", ">Unbudgeted<",
        ">$200.00 available<", ">$250.50 spent<", ">$700.00 available<", ">$650.00 spent<",
        ">$12.00 spent<", ">Spent over budget<", ">Dollars<"})
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  // Food's spending went over: its bar and amount in red, Rent's in green.
  EXPECT_NE(svg.find("fill=\"#aa0000\">$250.50 spent<"), std::string::npos);
  // $650 of $700 stays within the budget. The colour is searched together with the amount that
  // follows it, so a green element elsewhere in the picture does not satisfy the check.
  EXPECT_NE(svg.find("fill=\"#00aa00\">$650.00 spent<"), std::string::npos);
  EXPECT_EQ(sc.Text(22, 2, 23), "SVG picture written to ");
}

TEST(Picture, ReplacesOneOfTheSameNameAndLeavesNoTemporaryFile) {
  // The data set lies on drive B, mapped to the directory b, so the picture is expected there and
  // not in the scenario's main directory.
  Scenario sc({{'B', "b"}});
  WriteDataSet(sc.dir.path() / "b");
  sc.dir.Write("CHAIN.tw", "B:\r\n");
  std::ofstream(sc.dir.path() / "b" / "balance1-010101-123199.svg") << "old picture";
  sc.Type("1{Enter}1{Enter}{Enter}s");
  RunPlot510(sc);
  std::ifstream in(sc.dir.path() / "b" / "balance1-010101-123199.svg");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // rfind with position 0 tests the beginning alone: the XML declaration must stand where the old
  // text stood.
  EXPECT_EQ(text.rfind("<?xml", 0), 0u);
  for (const auto& entry : std::filesystem::directory_iterator(sc.dir.path() / "b"))
    EXPECT_EQ(entry.path().filename().string().find("~"), std::string::npos) << entry.path();
}

TEST(Picture, AFailedWriteIsReportedAndLeavesNothingBehind) {
  Scenario sc;
  WriteDataSet(sc.dir.path());
  // A directory in the picture's place cannot be renamed over.
  std::filesystem::create_directory(sc.File("balance1-010101-123199.svg"));
  // Listed after the blocking directory is made, so that directory belongs to both lists and a
  // difference can only come from what the program leaves.
  auto names = sc.dir.Names();
  sc.Type("1{Enter}1{Enter}{Enter}s");
  RunPlot510(sc);
  EXPECT_TRUE(sc.Shows("PRESS ANY KEY TO CONTINUE"));
  EXPECT_EQ(sc.dir.Names(), names);
  // The first run ends with the message still up. This one repeats it and adds a key, to see that
  // the message gives way to the menu.
  sc.Type("1{Enter}1{Enter}{Enter}sx");
  RunPlot510(sc);
  EXPECT_TRUE(sc.Shows("GRAPHS & UTILITIES"));  // after the key, the menu
}

// The forecast of account 1 from 12/20/26: $1000 and a minimum of $500, a
// bill overdue, one on the 31st, the salary, a bill left out; the account's
// name and the payees as long as `name_length` and the slots allow.
void WriteForecastSet(const std::filesystem::path& dir, int name_length) {
  StartCompanionData(dir);
  std::ofstream(dir / "account.tw") << std::string(name_length, 'W') << "\r\n";
  // No entries, so the forecast starts from the $1000 balance alone.
  AddEntries(dir / "check1.dat", {}, 1000.00, 0, 500);
  const std::string payee(25, 'P');
  // The overdue 20 and the 800 of January 31 bring 1000 down to 180, the lowest balance. The third
  // bill has month 13 and is left out; with the header in record 1 it is record 4 of the file.
  AddEntries(dir / "unpaid.dat", {UnpaidBill(12, 10, 26, 20.00, payee, 1, 'N'),
                                  UnpaidBill(1, 31, 27, 800.00, payee, 1, 'M'),
                                  UnpaidBill(13, 1, 27, 5.00, payee, 1, 'N')});
  // Due on the same day as the 800 bill. The lowest balance is still 180, so within a day the
  // bills count before the income.
  WriteIncomeFile(dir / kIncomeFile, {Income(1, 31, 27, 1600.00, "Salary", 1)});
}

TEST(Picture, TheForecastIsAPictureABrowserShows) {
  if (!Installed("xmllint") || !Installed("rsvg-convert"))
    GTEST_SKIP() << "xmllint and rsvg-convert come with tools/install-deps.sh";
  Scenario sc({}, "12-20-2026");
  WriteForecastSet(sc.dir.path(), 5);
  sc.Type("3{Enter}2{Enter}{Tab}045{Enter}gs{Esc}s");  // from the graph, then from the list
  RunPlot510(sc);
  // 45 days on from 12/20/26: 11 to the end of December, 31 for January and 3 more, which gives
  // 02/03/27.
  const std::string name = "forecast1-122026-020327.svg";
  const std::string file = sc.File(name).string();
  EXPECT_EQ(sc.Text(22, 2, 23), "SVG picture written to ");
  EXPECT_NE((sc.Row(22) + sc.Row(23)).find(file), std::string::npos);
  EXPECT_EQ(Shell("xmllint --noout '" + file + "' 2>/dev/null"), 0);
  EXPECT_EQ(Shell("rsvg-convert '" + file + "' -o '" + file + ".png' 2>/dev/null"), 0);
  EXPECT_EQ(sc.dir.Read(name + ".png").substr(1, 3), "PNG");
  const std::string svg = sc.dir.Read(name);
  for (const char* text :
       {">FORECAST OF CHECKING ACCOUNT 1: WWWWW<", ">Period 12/20/26 - 02/03/27<",
        ">Minimum balance $500<", ">$400<", ">$0<", ">Jan<", ">Feb<", ">12/20/26<",
        "fill=\"#aa0000\">Lowest balance $180.00 on 01/31/27, below the minimum balance<",
        "fill=\"#aa0000\">Left out: unpaid.dat record 4, PPPPPPPPPPPPPPPPPPPPPPPPP: no such "
        "date<"})
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  // The lowest balance of each of the 46 days, held from its start to its
  // end: 92 points.
  const std::size_t points = svg.find("<polyline points=\"");
  // Without the polyline the position is npos and the cut below would be meaningless, so the test
  // stops here.
  ASSERT_NE(points, std::string::npos);
  // The searched text is 18 characters long, so the search from there finds the quote that closes
  // the list. Each point is an x,y pair with one comma, and counting commas counts points.
  const std::string list = svg.substr(points, svg.find('"', points + 18) - points);
  EXPECT_EQ(std::count(list.begin(), list.end(), ','), 92);
}

TEST(Picture, TheForecastsTextsLieInsideThePictureAsRendered) {
  if (!Installed("rsvg-convert")) GTEST_SKIP() << "rsvg-convert comes with tools/install-deps.sh";
  for (int name_length : {20, 60}) {
    SCOPED_TRACE("account name of " + std::to_string(name_length));
    Scenario sc({}, "12-20-2026");
    WriteForecastSet(sc.dir.path(), name_length);
    // With 0 days the forecast ends on the day it starts, so the picture's name has the same date
    // twice.
    sc.Type("3{Enter}2{Enter}{Tab}000{Enter}s");  // today alone: the narrowest span
    RunPlot510(sc);
    ExpectTextsInside(sc.dir, sc.dir.Read("forecast1-122026-122026.svg"));
  }
}

TEST(Printout, EveryPageAsTextWithAFormFeedAfterIt) {
  Scenario sc;
  std::vector<std::string> groups;
  std::vector<EntryRecord> checks;
  // Group g gets one check of 10 times g dollars, from $10 up to $130, so a group's bar can be
  // told from its number.
  for (int g = 1; g <= 13; ++g) {
    groups.push_back("Group " + std::to_string(g));
    checks.push_back(MakeEntry('C', 1, 1, 85, 10.0 * g, "", g, g));
  }
  StartCompanionData(sc.dir.path(), groups);
  AddEntries(sc.File("check1.dat"), checks);
  sc.Type("1{Enter}2{Enter}{Enter}p");
  RunPlot510(sc);
  const std::vector<std::string>& lines = sc.printer.lines;
  // Thirteen groups fill two pages. The check also makes sure that the list is not empty before
  // its front is read.
  ASSERT_EQ(std::count(lines.begin(), lines.end(), "\f"), 2);
  // The two pages go out as one report, not one for each page.
  EXPECT_EQ(sc.printer.reports, 1);
  // Starts at 1 so that the line before exists.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i] == "\f") {
      EXPECT_FALSE(lines[i - 1].empty()) << "empty rows at the foot of a page";
    }
  }
  EXPECT_EQ(lines.front(),
            " SPENDING BY GROUP, ACCOUNT 1                               01/01/01 - 12/31/99");
  // 130 on a scale of 0 to 200; the printer takes the text as UTF-8.
  const std::string bar = Cp437ToUtf8(std::string(1, glyph::kSingleVertical) +
                                      std::string(26, glyph::kFullBlock) + std::string(15, ' ')) +
                          "     $130.00";
  // 40 columns stand for the 200 of the scale, $5 a block, so 130 gives 26 blocks.
  EXPECT_NE(std::find(lines.begin(), lines.end(), " 13 Group 13" + std::string(13, ' ') + bar),
            lines.end());
  // The first group as well as the thirteenth, so neither page's rows have been lost.
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& line) { return line.starts_with("  1 Group 1 "); }),
            lines.end());
  EXPECT_EQ(sc.Text(22, 2, 27), "Printed to the test printer");
}

// P on a graph says on the status rows where the printout went, or why the
// printer failed; the graph stays on the screen either way.
TEST(Printout, SaysWhereItWentOrWhyThePrinterFailed) {
  struct Case {
    const char* what;
    void (*prepare)(FakeLp&);
    std::string setting;  // "DIR/" stands for the data directory
    std::string status;
  } cases[] = {
      {"a file", [](FakeLp&) {}, "file:DIR/out.txt", "Printed to DIR/out.txt"},
      {"lp", [](FakeLp& lp) { lp.Install(0); }, "lp", "Printed to lp"},
      {"a queue", [](FakeLp& lp) { lp.Install(0); }, "lp:desk", "Printed to lp -d desk"},
      {"a queue that refuses the job",
       [](FakeLp& lp) { lp.Install(1, "lp: The printer or class does not exist."); }, "lp:desk",
       "Not printed: lp: The printer or class does not exist."},
      {"no lp", [](FakeLp& lp) { lp.Remove(); }, "lp", "Not printed: lp: not found"},
      {"a file below a file", [](FakeLp&) {}, "file:DIR/plain/out.txt",
       "Not printed: printer file DIR/plain/out.txt: opening: Not a directory"},
  };
  for (const Case& c : cases) {
    Scenario sc;
    WriteDataSet(sc.dir.path());
    // An empty ordinary file. The last case uses it as if it were a directory, which makes opening
    // the file below it fail.
    sc.dir.Write("plain", "");
    FakeLp lp;
    c.prepare(lp);
    const std::string dir = sc.dir.path().string() + "/";
    // Puts the real directory in for the first DIR/, which is enough as no setting or status has
    // more than one. A text without it comes back unchanged.
    auto in_dir = [&](std::string text) {
      if (std::size_t at = text.find("DIR/"); at != std::string::npos) text.replace(at, 4, dir);
      return text;
    };
    // The printer is made from the setting, in place of the scenario's test printer, so the
    // session is put together by hand. It holds the printer by reference and is declared after it,
    // so the printer outlives it.
    auto printer = MakePrinter(in_dir(c.setting), dir);
    Session s(sc.console, *printer, sc.clock, sc.program_start, sc.disk, dir);
    sc.Type("1{Enter}1{Enter}{Enter}p");
    // The exception is the expected end of the run: it comes when the typed keys are used up and
    // leaves the screen as it stood, for the checks below.
    try {
      RunCompanion(s);
    } catch (const KeysExhausted&) {
    }
    // A long status runs on into the second row, so both are joined and the blanks at the end
    // dropped.
    std::string status = sc.Text(22, 2, 78) + sc.Text(23, 2, 78);
    status.erase(status.find_last_not_of(' ') + 1);
    EXPECT_EQ(status, in_dir(c.status)) << c.what;
    EXPECT_EQ(sc.Text(4, 2, 27), "BALANCE OF CHECKING ACCOUNT") << c.what;
    if (c.status.starts_with("Printed")) {
      // The printout is in the file or with the fake lp, depending on the case; joining the two
      // lets one search serve both.
      const std::string printed = sc.dir.Read("out.txt") + lp.Jobs();
      EXPECT_NE(printed.find(" BALANCE OF CHECKING ACCOUNT 1"), std::string::npos) << c.what;
    }
  }
}

}  // namespace
}  // namespace tw::test

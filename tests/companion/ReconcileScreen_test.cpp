// The companion's reconcile, row 4 of its menu: a month after its import,
// a statement of a past date, the suggestion, a draft left and gone on
// with, finishing with a difference, the re-check, and the refusals.

#include <gtest/gtest.h>

#include "companion/CompanionScenario.h"
#include "import/Fixtures.h"
#include "reconcile/ReconcileFixture.h"
#include "records/DataSet.h"
#include "support/Notices.h"

namespace tw::test {
namespace {

// The statement form of account 1, from the companion's menu.
constexpr const char* kStatementForm = "4{Enter}1{Enter}{Enter}";

// Account 1 before its March statement: the opening deposit verified by
// balancing, check 301 and check 302 typed in, a withdrawal of April.
struct ScreenData {
  ScreenData() : sc({}, ReconcileData::kToday) {
    StartCompanionData(sc.dir.path(), {"Food", "Rent"});
    // The amounts come to the balance given: 2000 - 800 - 10 - 20 = 1170. The entries are numbered
    // 1 to 4 in this order, and the tests refer to them by these numbers.
    AddEntries(sc.File("check1.dat"),
               {Verified(MakeEntry('D', 2, 28, 24, 2000, "Opening deposit")),
                MakeEntry('C', 3, 1, 24, 800, "Rent", 2, 301),
                MakeEntry('C', 3, 20, 24, 10, "Newsagent", 1, 302),
                MakeEntry('W', 4, 10, 24, 20, "Cash machine")},
               1170, 400);
  }
  // Runs plot510 afresh with `keys`, as far as they go.
  void Run(const std::string& keys) {
    // Each call starts at the companion's menu again, so the keys have to lead from there, while
    // the files keep what earlier calls wrote.
    sc.Type(keys);
    EXPECT_FALSE(RunPlot510(sc));
  }
  // The row of the list showing the entry whose payee is `payee`.
  std::string ListRow(const std::string& payee) const {
    // The search is limited to the list's rows, as the suggestion on row 21 can name a payee too.
    // Column 1 is cut off so that the result begins with the mark, and an empty result means that
    // the entry is not listed.
    for (int row = 8; row <= 19; ++row)
      if (sc.Row(row).find(payee) != std::string::npos) return Trimmed(row).substr(1);
    return "";
  }
  // A row without its blanks at the end.
  std::string Trimmed(int row) const {
    // On a blank row nothing is found, and npos + 1 is 0, so the whole text is erased.
    std::string text = sc.Row(row);
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  // Whether `text` stands at the row and column.
  bool At(int row, int col, const std::string& text) const {
    // Compares as many columns as the text has, so whatever follows it on the row does not matter.
    return sc.Text(row, col, static_cast<int>(text.size())) == text;
  }
  // Entry numbers count from 1, the opening deposit, without the header.
  bool VerifiedEntry(int n) const { return sc.Entry("check1.dat", n).verified_flag == 'Y'; }
  Scenario sc;
};

TEST(ReconcileScreen, AMonthAfterItsImportIsClearedFromTheImportAndFinished) {
  ScreenData d;
  // The statement has to lie in the data directory, as the import is given the bare file name.
  std::filesystem::copy_file(ReconcileFixtureFile("march.ofx"), d.sc.File("march.ofx"));
  // The import's screen saves the statement; the reconcile proposes it.
  d.Run("6{Enter}march.ofx{Enter}s{Enter}" + std::string(kStatementForm));
  EXPECT_TRUE(d.At(8, 5, "No statement of this account is kept yet."));
  EXPECT_TRUE(d.At(12, 5, "Statement date (MM/DD/YY)     [03/31/24]"));
  EXPECT_TRUE(d.At(13, 5, "Ending balance                [2,382.82      ]"));

  // The one more Enter takes the proposed date and balance as they stand and opens the list.
  d.Run(std::string(kStatementForm) + "{Enter}");
  const Scenario& sc = d.sc;
  EXPECT_EQ(sc.Text(4, 16, 50), "RECONCILE ACCOUNT 1 WITH THE STATEMENT OF 03/31/24");
  EXPECT_EQ(sc.Text(5, 2, 16), "Opening balance ");
  EXPECT_TRUE(sc.Shows("Opening balance 2,000.00: the entries verified so far"));
  // Check 301 was typed in before the import and keeps its number 2; the i shows that the import
  // found it on the statement.
  EXPECT_EQ(d.ListRow("Rent"),
            "[i]     2  03/01/24  301      Rent                           -800.00");
  // The import added entries 5 to 7 behind the four that were there.
  EXPECT_EQ(d.ListRow("Green"),
            "[i]     5  03/04/24  WTHDRWL  Green Grocer                    -62.18");
  EXPECT_EQ(d.ListRow("ACME"),
            "[i]     6  03/15/24  DEPOSIT  ACME Payroll                  1,250.00");
  // Check 302 is dated before the statement's end but was not on it, so it is listed without a
  // mark.
  EXPECT_EQ(d.ListRow("News"),
            "[ ]     3  03/20/24  302      Newsagent                       -10.00");
  EXPECT_EQ(d.ListRow("Cash machine"), "");  // dated after the statement
  // Five entries are open up to 03/31/24: 2, 3, 5, 6 and 7. The opening deposit is verified
  // already and counts in the opening balance, so the marked ones must make up 2,382.82 - 2,000.00
  // = 382.82.
  EXPECT_TRUE(d.At(20, 2, "Marked 4 of 5 entries: 382.82"));
  EXPECT_TRUE(d.Trimmed(20).ends_with("   DIFFERENCE 0.00"));
  // The cursor's line is highlighted.
  EXPECT_EQ(sc.At(8, 2).bg, sc.s.colors.highlight_bg);
  EXPECT_NE(sc.At(9, 2).bg, sc.s.colors.highlight_bg);

  // The second Enter finishes at once, as a difference of 0.00 needs no question.
  d.Run(std::string(kStatementForm) + "{Enter}{Enter}");
  EXPECT_EQ(sc.Text(5, 30, 20), "STATEMENT RECONCILED");
  EXPECT_TRUE(sc.Shows("4 entries verified; the statement is kept with a difference of 0.00."));
  EXPECT_TRUE(d.VerifiedEntry(2) && d.VerifiedEntry(5) && d.VerifiedEntry(6) && d.VerifiedEntry(7));
  EXPECT_FALSE(d.VerifiedEntry(3) || d.VerifiedEntry(4));  // the outstanding check, April
  // The header does not take the statement's date, 03/31/24, as the date last balanced.
  EXPECT_EQ(sc.Header("check1.dat").date_last_balanced, "04-03-24");

  // The next statement opens where this one closed.
  d.Run(kStatementForm);
  EXPECT_TRUE(sc.Shows("Last statement kept: 03/31/24, ending balance 2,382.82"));
  EXPECT_FALSE(sc.Shows("Opening balance"));
}

TEST(ReconcileScreen, AStatementOfAPastDateLeavesLaterEntriesOutAndTheSuggestionIsMarkedByS) {
  ScreenData d;
  // The eight characters of the date fill their slot and the cursor goes on to the balance by
  // itself, so no Tab stands between them.
  const std::string list = std::string(kStatementForm) + "03/10/24" + "1,200{Enter}";
  d.Run(list);
  const Scenario& sc = d.sc;
  EXPECT_EQ(d.ListRow("Rent"),
            "[ ]     2  03/01/24  301      Rent                           -800.00");
  // Dated 03/20/24, ten days after this statement, so it is not offered for marking.
  EXPECT_EQ(d.ListRow("News"), "");
  // Nothing is marked yet: the ending balance of 1,200 less the opening 2,000 leaves -800.00, just
  // the amount of the rent.
  EXPECT_TRUE(d.Trimmed(20).ends_with("DIFFERENCE -800.00"));
  EXPECT_EQ(sc.At(20, 78).bg, sc.s.colors.highlight_bg);  // a difference left stands out
  EXPECT_TRUE(d.At(21, 2, "Mark 301 Rent -800.00 to agree: S marks it"));

  // The run before stopped with the list open and was not left by Esc, so no draft asks to be gone
  // on with and the same keys lead to the list again.
  d.Run(list + "L");
  EXPECT_TRUE(sc.Shows("ENTRIES DATED AFTER THE STATEMENT: THEY DO NOT COUNT"));
  EXPECT_TRUE(sc.Shows("    3  03/20/24  302      Newsagent"));
  EXPECT_TRUE(sc.Shows("    4  04/10/24  WTHDRWL  Cash machine"));

  d.Run(list + "L{Esc}S");
  // A mark set by the user is an x, where one from the import is an i.
  EXPECT_EQ(d.ListRow("Rent").substr(0, 3), "[x]");
  EXPECT_TRUE(d.Trimmed(20).ends_with("DIFFERENCE 0.00"));
  EXPECT_EQ(sc.At(20, 78).bg, sc.s.colors.normal_bg);
  // With nothing left to explain, the suggestion's row is blank.
  EXPECT_EQ(sc.Text(21, 1, 80).find_first_not_of(' '), std::string::npos);

  // S brings the difference to zero, so Enter finishes without asking.
  d.Run(list + "S{Enter}");
  EXPECT_TRUE(sc.Shows("1 entry verified; the statement is kept with a difference of 0.00."));
  EXPECT_TRUE(d.VerifiedEntry(2));
  EXPECT_FALSE(d.VerifiedEntry(3));
}

TEST(ReconcileScreen, SeveralSetsOrNoneAreSaidAndSMarksNothing) {
  const struct {
    const char* balance;
    const char* says;
  } cases[] = {
      {"1995.50", "2 sets of entries make up the difference"},
      {"1997", "No set of up to 4 entries makes up the difference"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.balance);
    ScreenData d;
    // Added to the four entries of ScreenData, so the balance is 1170 - 9 = 1161. Two equal
    // amounts are what makes the suggestion ambiguous: with 1995.50 the difference is -4.50 and
    // either coffee alone explains it, while no combination gives the -3.00 of 1997.
    AddEntries(d.sc.File("check1.dat"),
               {MakeEntry('W', 3, 3, 24, 4.5, "Coffee"), MakeEntry('W', 3, 5, 24, 4.5, "Coffee")},
               1161, 400);
    d.Run(std::string(kStatementForm) + "03/06/24" + c.balance + "{Enter}S");
    EXPECT_TRUE(d.At(21, 2, c.says));
    // The three are the rent and the two coffees; the rest is dated after 03/06/24. None is marked
    // although S was typed.
    EXPECT_TRUE(d.sc.Shows("Marked 0 of 3 entries: 0.00"));
  }
}

TEST(ReconcileScreen, EscKeepsTheMarksAsADraftThatTheNextStartOffersToGoOnWith) {
  ScreenData d;
  // Kept byte for byte, as leaving a reconcile may change the statements file but not the entries.
  const auto check_file = d.sc.Bytes("check1.dat");
  // Rent and the newsagent marked, then the newsagent unmarked again.
  d.Run(std::string(kStatementForm) + "03/31/24" + "2382.82{Enter} {Down}  {Esc}");
  EXPECT_TRUE(d.At(6, 29, "RECONCILE WITH A STATEMENT"));  // back in the reconcile's menu
  EXPECT_EQ(d.sc.Bytes("check1.dat"), check_file);
  // The kept statements are read through the session's own files, so those the run left open are
  // closed first.
  d.sc.s.files.CloseAll();
  const KeptStatements kept = ReadKeptStatements(d.sc.s.files);
  const StatementBlock* draft = kept.DraftOf(1);
  ASSERT_NE(draft, nullptr);
  // Just the rent: the second blank on the newsagent took its mark back before Esc.
  EXPECT_EQ(draft->entries.size(), 1u);

  d.Run(kStatementForm);
  EXPECT_EQ(d.Trimmed(9),
            "    The reconcile of the statement of 03/31/24, ending balance 2,382.82,");
  EXPECT_TRUE(d.At(10, 5, "was left unfinished with 1 entry marked."));
  EXPECT_TRUE(d.At(12, 5, "Go on where you left it? (Y/N) [ ]"));

  // Y skips the form, since the date and the balance come from the draft along with its marks.
  d.Run(std::string(kStatementForm) + "Y{Enter}");
  EXPECT_EQ(d.ListRow("Rent").substr(0, 3), "[x]");
  EXPECT_EQ(d.ListRow("News").substr(0, 3), "[ ]");
  EXPECT_TRUE(d.sc.Shows("Marked 1 of 2 entries: -800.00"));

  // N starts afresh from the statement's form.
  d.Run(std::string(kStatementForm) + "N{Enter}");
  EXPECT_TRUE(d.sc.Shows("Statement date (MM/DD/YY)"));
}

TEST(ReconcileScreen, FinishingWithADifferenceAsksFirstAndKeepsTheDifference) {
  ScreenData d;
  // With nothing marked, 1,990 less the opening 2,000 leaves a difference of -10.00.
  const std::string list = std::string(kStatementForm) + "03/31/24" + "1990{Enter}";
  d.Run(list + "{Enter}");
  EXPECT_TRUE(d.At(22, 2, "Finish with the difference of -10.00 kept with the statement? (Y/N)"));
  // N takes the question away and goes back to the list; up to here no statements file has been
  // written.
  d.Run(list + "{Enter}N");
  EXPECT_EQ(d.sc.Text(22, 1, 80).find_first_not_of(' '), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(d.sc.File(kStatementsFile)));

  // After N, Enter asks again, and it is the Y that finishes. No entry was marked, so the
  // statement is kept with none verified.
  d.Run(list + "{Enter}N{Enter}Y");
  EXPECT_TRUE(d.sc.Shows("0 entries verified; the statement is kept with a difference of -10.00."));
  d.sc.s.files.CloseAll();
  const KeptStatements kept = ReadKeptStatements(d.sc.s.files);
  ASSERT_NE(kept.LastStatement(1), nullptr);
  // Compared in whole cents, which avoids comparing fractions of a dollar.
  EXPECT_EQ(CentsOf(kept.LastStatement(1)->difference), -1000);
  EXPECT_EQ(d.sc.Header("check1.dat").date_last_balanced, "04-03-24");
}

TEST(ReconcileScreen, TheReCheckIsChoiceTwoOfTheReconcileMenu) {
  ScreenData d;
  // The blank marks the rent, the first line of the list. 2,000 - 800 = 1,200 leaves no
  // difference, so Enter finishes and there is a statement to re-check.
  d.Run(std::string(kStatementForm) + "03/31/24" + "1200{Enter} {Enter}");
  ASSERT_TRUE(d.VerifiedEntry(2));
  d.Run("4{Enter}2{Enter}");
  EXPECT_TRUE(d.sc.Shows("RE-CHECK OF THE KEPT STATEMENTS"));
  EXPECT_TRUE(d.sc.Shows("1 statement kept: it holds."));

  // The rent deleted in the checking programs, as their delete leaves it.
  EntryRecord rent = d.sc.Entry("check1.dat", 2);
  // Just the type changes; date, number, payee and amount stay in the record.
  rent.type = 'Z';
  const EntryBytes bytes = EncodeEntry(rent);
  // Record 1 is the header, so entry 2 is record 3.
  WriteRecord(d.sc.File("check1.dat"), 3, {bytes.begin(), bytes.end()});
  d.Run("4{Enter}2{Enter}");
  EXPECT_TRUE(d.sc.Shows("Account 1, statement of 03/31/24: no longer holds"));
  EXPECT_TRUE(d.sc.Shows("  deleted: 03/01/24 301 Rent -800.00 (entry 2)"));
  // The statement stays kept and is counted, though it no longer holds.
  EXPECT_TRUE(d.sc.Shows("1 statement kept: 1 no longer holds."));
}

TEST(ReconcileScreen, SlotsOutsideTheirBoundsAreRefusedAndNothingIsWritten) {
  // The keys come from the cases in three kinds: an account out of range, dates refused for their
  // day or their form, and amounts refused for their size or their comma. The blank after 3-31-24
  // fills the slot's eighth column, so the keys that follow land in the balance.
  const struct {
    const char* name;
    std::string keys;
    int row;  // of the slot edited again
  } cases[] = {
      {"account 11", "4{Enter}1{Enter}11{Enter}", 9},
      {"no such date", std::string(kStatementForm) + "02/30/24" + "5{Enter}", 12},
      {"a date of no form", std::string(kStatementForm) + "3-31-24 " + "5{Enter}", 12},
      {"beyond a million", std::string(kStatementForm) + "03/31/24" + "1000000.01{Enter}", 13},
      {"no amount", std::string(kStatementForm) + "03/31/24" + "12,50{Enter}", 13},
      {"an opening beyond a million",
       std::string(kStatementForm) + "03/31/24" + "5{Tab}-2,000,000{Enter}", 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenData d;
    // The whole directory is compared, so a draft or a statements file written in spite of the
    // refusal would show.
    const auto before = Contents(d.sc.dir);
    d.Run(c.keys);
    EXPECT_EQ(d.sc.Text(25, 29, 28), kDataError);
    // The cursor waits in the slot that was refused, not in the first one of the form.
    EXPECT_EQ(d.sc.s.screen().cursor_row(), c.row);
    EXPECT_EQ(Contents(d.sc.dir), before);
  }
}

TEST(ReconcileScreen, ADamagedStatementsFileOrAnAccountWithoutFilesIsRefused) {
  const struct {
    const char* name;
    std::string keys;
    std::string why;
  } cases[] = {
      {"damaged", "4{Enter}1{Enter}{Enter}",
       "STATEMNT.DAT is damaged (record 1: of no known kind): it is left as it is"},
      {"no check file", "4{Enter}1{Enter}2{Enter}03/31/24" + std::string("5{Enter}"),
       "account 2 has no check2.dat or GROUP2.dat: start new data files first"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenData d;
    // Removed in both cases; the damaged file is met with account 1, which does not need it.
    std::filesystem::remove(d.sc.File("check2.dat"));
    d.sc.dir.Write(kStatementsFile, c.name == std::string("damaged") ? std::string(48, 'Q') : "");
    // Taken after the set-up, so the comparison at the end covers what the program does and
    // nothing else.
    const auto before = Contents(d.sc.dir);
    d.Run(c.keys);
    // On a failure row 7 of the screen is printed, to show what stood there instead.
    EXPECT_TRUE(d.sc.Shows(c.why)) << d.sc.Row(7);
    EXPECT_TRUE(d.sc.Shows("Nothing was written."));
    EXPECT_EQ(Contents(d.sc.dir), before);
  }
}

}  // namespace
}  // namespace tw::test

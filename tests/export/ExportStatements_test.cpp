// The kept statements in the export: a comment of the journal on each
// statement's date, after that day's transactions, and STATEMNT.DAT as CSV
// beside the other data files; a damaged statements file is a note.

#include <gtest/gtest.h>

#include "export/ExportFixture.h"
#include "records/StatementRecords.h"

namespace tw::test {
namespace {

// A block may encode to several records. They are appended with no separator, so the blocks' order
// here fixes the record numbers that the export reports.
std::string StatementsFile(const std::vector<StatementBlock>& blocks) {
  std::string bytes;
  for (const StatementBlock& block : blocks)
    for (const StatementRecordBytes& record : EncodeStatementBlock(block))
      bytes.append(record.begin(), record.end());
  return bytes;
}

// The account and reconciliation day are fixed: the expected journal line's "Checking:1" and
// "reconciled 2024-04-03" come from here. Entries are left empty for the caller to fill.
StatementBlock Kept(char kind, StoredDay date, double opening, double ending) {
  StatementBlock block;
  block.kind = kind;
  block.account = 1;
  block.date = date;
  block.opening = opening;
  block.ending = ending;
  block.reconciled = {4, 3, 2024};
  return block;
}

struct StatementsData : ExportData {
  StatementsData() {
    AccountNames({"Joint"});
    // The two transactions stand on either side of the statement's date, so its place can be
    // checked from both ends.
    Checks(1, {Verified(MakeEntry('D', 3, 31, 24, 100, "Pay")),
               Verified(MakeEntry('W', 4, 1, 24, 20, "Cash"))});
    // Opening 0 plus the one deposit of 100 equals the ending 100, hence "difference $0.00" and "1
    // cleared" in the expected comment.
    StatementBlock march = Kept(statement_kind::kStatement, {3, 31, 24}, 0, 100);
    march.entries = {KeptEntryOf(MakeEntry('D', 3, 31, 24, 100, "Pay"))};
    // A draft and an import record are no statements of the journal.
    dir.Write(kStatementsFile,
              StatementsFile({Kept(statement_kind::kDraft, {4, 30, 24}, 100, 80), march,
                              Kept(statement_kind::kImport, {4, 30, 24}, 0, 80)}));
  }
};

TEST(ExportStatements, EachStatementIsACommentOfTheJournalAfterTheTransactionsOfItsDay) {
  StatementsData data;
  data.Export();
  const std::string journal = data.dir.Read("tallywix.journal");
  const std::string note =
      "; 2024-03-31 statement of Assets:Checking:1 Joint: opening $0.00, ending $100.00, "
      "difference $0.00, 1 cleared, reconciled 2024-04-03\n";
  const std::size_t at = journal.find(note);
  ASSERT_NE(at, std::string::npos) << journal;
  // If the deposit were missing, find would give npos, the largest position, and this would fail
  // as well.
  EXPECT_LT(journal.find("2024-03-31 * Pay"), at);
  EXPECT_GT(journal.find("2024-04-01 * Cash"), at);
  // The draft and the import record both carry 30 April, so this one search rules out both.
  EXPECT_EQ(journal.find("2024-04-30 statement"), std::string::npos);
}

TEST(ExportStatements, TheStatementsFileIsWrittenAsCsvAndADamagedOneIsNoted) {
  StatementsData data;
  ExportResult result = data.Export();
  // The draft comes first in the file and so is record 1. The CSV keeps it, although the journal
  // leaves it out.
  EXPECT_NE(data.dir.Read("csv/statemnt.csv").find("1,D,1,0,4,30,24,"), std::string::npos);
  EXPECT_EQ(result.written.back(), data.dir / "csv/statemnt.csv");

  // The second export runs over the output of the first, so the journal must be written anew
  // without the statement it held before.
  data.dir.Write(kStatementsFile, std::string(48, 'Q'));
  result = data.Export();
  EXPECT_EQ(result.notes.back(),
            "STATEMNT.DAT: damaged (record 1: of no known kind); its statements are left out");
  EXPECT_EQ(data.dir.Read("tallywix.journal").find("statement of Assets"), std::string::npos);
}

}  // namespace
}  // namespace tw::test

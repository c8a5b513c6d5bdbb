// A file of fixed records beside the checkbook: none until its first write,
// and within a save the records the save holds.

#include "store/RecordFile.h"

#include <gtest/gtest.h>

#include "records/DataSet.h"
#include "store/ErrorOf.h"
#include "store/Save.h"
#include "support/TempDir.h"

namespace tw::testing {
namespace {

std::vector<std::uint8_t> Record(char fill) {
  // Eight bytes, the record length these tests give each RecordFile, so a whole record compares
  // equal only if all its bytes match.
  return std::vector<std::uint8_t>(8, static_cast<std::uint8_t>(fill));
}

// Declaration order matters: disk is built from dir's path and files from disk, and destruction
// runs in reverse, so the directory outlasts both.
struct Drive {
  TempDir dir;
  Disk disk{Drives{dir.path(), {}}};
  DataFiles files{disk};
};

TEST(RecordFile, AFileNotThereHoldsNoRecordsAndReadingMakesNone) {
  Drive d;
  RecordFile budgets(d.files, kBudgetFile, 8);
  EXPECT_EQ(budgets.record_count(), 0);
  EXPECT_FALSE(budgets.cut_short());
  // Reading past the end gives a record of zeros, not an error.
  EXPECT_EQ(budgets.Read(1), Record('\0'));
  EXPECT_TRUE(d.dir.Names().empty());
}

TEST(RecordFile, AWriteOutsideASaveIsASaveOfItsOwn) {
  Drive d;
  RecordFile budgets(d.files, kBudgetFile, 8);
  budgets.Write(2, Record('b'));
  // Record 2 starts at byte (2 - 1) * 8 = 8, so writing it first leaves record 1 as eight zeros.
  EXPECT_EQ(d.dir.Read(kBudgetFile), std::string(8, '\0') + std::string(8, 'b'));
  // No rollback file left; the save is kept in the history.
  EXPECT_EQ(d.dir.Names(), (std::set<std::string>{kBudgetFile, kHistoryFile}));
  EXPECT_EQ(budgets.record_count(), 2);
}

TEST(RecordFile, WithinASaveReadsSeeTheHeldRecordsAndAFailureWritesNone) {
  Drive d;
  d.dir.Write(kBudgetFile, std::string(8, 'a'));
  RecordFile budgets(d.files, kBudgetFile, 8);
  const int error = ErrorOf([&] {
    SaveWhole(d.files, [&] {
      budgets.Write(1, Record('x'));
      budgets.Write(3, Record('y'));
      EXPECT_EQ(budgets.Read(1), Record('x'));
      // The count includes held writes: record 3 makes it 3 while the disk still has one record.
      EXPECT_EQ(budgets.record_count(), 3);
      RaiseError(err::kDiskFull, "disk full");
    });
  });
  EXPECT_EQ(error, err::kDiskFull);
  EXPECT_EQ(d.dir.Read(kBudgetFile), std::string(8, 'a'));
  // The same object counts 1 again, so nothing held outlives the failed save.
  EXPECT_EQ(budgets.record_count(), 1);
}

TEST(RecordFile, AFileCutShortIsToldApart) {
  Drive d;
  // 12 bytes are one whole record and 4 bytes of a second.
  d.dir.Write(kBudgetFile, std::string(12, 'a'));
  RecordFile budgets(d.files, kBudgetFile, 8);
  EXPECT_TRUE(budgets.cut_short());
}

TEST(RecordFile, ARecordOfTheWrongLengthIsRefused) {
  Drive d;
  RecordFile budgets(d.files, kBudgetFile, 8);
  EXPECT_EQ(ErrorOf([&] { budgets.Write(1, std::vector<std::uint8_t>(7, 1)); }),
            err::kBadRecordNumber);
  // The refusal comes before the write creates a file.
  EXPECT_TRUE(d.dir.Names().empty());
}

}  // namespace
}  // namespace tw::testing

// INCOME.DAT: its record layout, and incomes added, changed and deleted,
// each saved whole, the numbers of the others kept.

#include "forecast/IncomeFile.h"

#include <gtest/gtest.h>

#include "forecast/ForecastFixture.h"
#include "store/ErrorOf.h"
#include "support/ScriptedCalls.h"

namespace tw::test {
namespace {

using tw::testing::ErrorOf;

TEST(IncomeRecord, LaysOutEachFieldAndReadsItBack) {
  const IncomeRecord income = Income(2, 31, 27, 1234.56, "Salary", 3, kYearlyIncome);
  const std::vector<std::uint8_t> bytes = EncodeIncome(income);
  ASSERT_EQ(bytes.size(), 43u);
  // The four numbers take two bytes each, low byte first: account 3, month 2, day 31, year 27.
  // With the kind before them and the repeat after, that makes 10 bytes.
  const std::vector<std::uint8_t> head = {'I', 3, 0, 2, 0, 31, 0, 27, 0, 'Y'};
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 10), head);
  // The payee fills the last 25 bytes, 18 to 42: six letters and 19 spaces. The bytes between the
  // head and the payee are checked only by the decoding below.
  EXPECT_EQ(std::string(bytes.begin() + 18, bytes.end()), "Salary                   ");
  EXPECT_EQ(DecodeIncome(bytes), income);

  // Deletion changes the first byte from 'I' to 'Z' and keeps the other fields, so a deleted
  // income still reads back in full.
  IncomeRecord deleted = income;
  deleted.deleted = true;
  EXPECT_EQ(EncodeIncome(deleted)[0], 'Z');
  EXPECT_EQ(DecodeIncome(EncodeIncome(deleted)), deleted);
}

TEST(IncomeRecord, BytesOfNoIncomeAreRefused) {
  std::vector<std::uint8_t> bytes = EncodeIncome(Income(1, 1, 27, 5, "X"));
  bytes[0] = 0;
  EXPECT_FALSE(DecodeIncome(bytes));
  // The kind is put right again so that the length, now 42 bytes, is the only reason left for
  // refusal.
  bytes[0] = 'I';
  bytes.pop_back();
  EXPECT_FALSE(DecodeIncome(bytes));
}

class IncomeFileTest : public ::testing::Test {
 protected:
  // The order of these members matters: each is built from those above it, and they are destroyed
  // in reverse.
  TempDir dir;
  std::shared_ptr<tw::testing::ScriptedCalls> calls =
      std::make_shared<tw::testing::ScriptedCalls>();
  Disk disk{Drives{dir.path(), {}}, calls};
  DataFiles files{disk};
  IncomeFile income{files};
};

TEST_F(IncomeFileTest, AddsChangesAndDeletesKeepingTheNumbers) {
  // A file that does not exist yet reads as no incomes.
  EXPECT_TRUE(income.ReadAll().empty());
  EXPECT_EQ(income.Add(Income(1, 1, 27, 100, "First")), 1);
  EXPECT_EQ(income.Add(Income(1, 2, 27, 200, "Second")), 2);
  EXPECT_EQ(income.Add(Income(1, 3, 27, 300, "Third")), 3);
  // The deleted record keeps its place, so the third income is still number 3 in the next call and
  // the file still holds three records.
  income.Delete(2);
  income.Change(3, Income(4, 4, 28, 333, "Third, later", 2, kOnceIncome));
  const std::vector<StoredIncome> all = income.ReadAll();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].income, Income(1, 1, 27, 100, "First"));
  EXPECT_TRUE(all[1].income.deleted);
  EXPECT_EQ(all[1].number, 2);
  EXPECT_EQ(all[2].income, Income(4, 4, 28, 333, "Third, later", 2, kOnceIncome));
  EXPECT_EQ(dir.Read(kIncomeFile).size(), 3u * kIncomeRecordLength);
  // No rollback file left; the history of saves keeps each one.
  EXPECT_EQ(dir.Names(), (std::set<std::string>{kHistoryFile, kIncomeFile}));
}

TEST_F(IncomeFileTest, RefusesANumberNotThereOrDeleted) {
  income.Add(Income(1, 1, 27, 100, "First"));
  income.Delete(1);
  // Record 1 is there but deleted, 2 lies just past the end, and 0 and -3 come before the first.
  for (int number : {0, 1, 2, -3}) {
    EXPECT_EQ(ErrorOf([&] { income.Delete(number); }), err::kBadRecordNumber) << number;
    EXPECT_EQ(ErrorOf([&] { income.Change(number, Income(1, 1, 27, 1, "X")); }),
              err::kBadRecordNumber)
        << number;
  }
}

TEST_F(IncomeFileTest, RefusesAnIncomeWithAFaultAndSaysWhich) {
  struct Case {
    IncomeRecord income;
    const char* why;
  } cases[] = {
      {Income(1, 1, 27, 10, "X", 0), "the account must be 1-10"},
      {Income(1, 1, 27, 10, "X", 11), "the account must be 1-10"},
      {Income(13, 1, 27, 10, "X"), "the month must be 1-12"},
      {Income(1, 32, 27, 10, "X"), "the day must be 1-31"},
      {Income(1, 0, 27, 10, "X"), "the day must be 1-31"},
      {Income(1, 1, 0, 10, "X"), "the year must be 1-99"},
      {Income(1, 1, 27, 10, "X", 1, 'W'), "the repeat must be monthly, yearly or once"},
      {Income(1, 1, 27, 0, "X"), "the amount must be above 0 and below 10,000,000"},
      {Income(1, 1, 27, -5, "X"), "the amount must be above 0 and below 10,000,000"},
      {Income(1, 1, 27, 1e7, "X"), "the amount must be above 0 and below 10,000,000"},
  };
  for (const Case& c : cases) {
    // The check alone and the refusal by Add must give the same words.
    EXPECT_EQ(IncomeFault(c.income), c.why);
    try {
      income.Add(c.income);
      // Reached only when Add accepts the faulty income without throwing.
      ADD_FAILURE() << c.why;
    } catch (const DeviceError& e) {
      EXPECT_EQ(e.code(), err::kIllegalArgument);
      EXPECT_EQ(std::string(e.what()), c.why);
    }
  }
  // The day is checked against 1-31 whatever the month, so 31 February passes, as does an amount
  // one cent below the limit.
  EXPECT_EQ(IncomeFault(Income(2, 31, 27, 9999999.99, "X")), "");
  // Every refusal came before any write: neither the income file nor the history of saves was
  // created.
  EXPECT_TRUE(dir.Names().empty());
}

TEST_F(IncomeFileTest, ADamagedFileIsRefusedAndNotWrittenTo) {
  income.Add(Income(1, 1, 27, 100, "First"));
  // The two kinds of damage are a fragment of three bytes and a whole record's length of zeros.
  for (const std::string& damage : {std::string("cut"), std::string(43, '\0')}) {
    // Cutting back to the first 43 bytes removes the damage of the previous round, so each round
    // starts from one good record.
    const std::string bytes = dir.Read(kIncomeFile).substr(0, 43) + damage;
    dir.Write(kIncomeFile, bytes);
    // Record 1 itself is sound, yet changing or deleting it is refused too, because damage
    // anywhere bars the whole file.
    for (const auto& step : std::vector<std::function<void()>>{
             [&] { income.ReadAll(); }, [&] { income.Add(Income(1, 1, 27, 5, "X")); },
             [&] { income.Change(1, Income(1, 1, 27, 5, "X")); }, [&] { income.Delete(1); }})
      EXPECT_EQ(ErrorOf(step), err::kBadRecordNumber);
    EXPECT_EQ(dir.Read(kIncomeFile), bytes);
  }
}

TEST_F(IncomeFileTest, AFailedSaveLeavesTheFileAsItWas) {
  // This save succeeds before the writes start to fail, so there is a file to preserve and a
  // history file already in place.
  income.Add(Income(1, 1, 27, 100, "First"));
  const std::string before = dir.Read(kIncomeFile);
  // From here each positioned write reports a full disk, which both an added and a changed income
  // must pass on as kDiskFull.
  calls->FailEvery(tw::testing::Call::kPWrite, ENOSPC);
  EXPECT_EQ(ErrorOf([&] { income.Add(Income(1, 2, 27, 5, "Second")); }), err::kDiskFull);
  EXPECT_EQ(ErrorOf([&] { income.Change(1, Income(1, 2, 27, 5, "Other")); }), err::kDiskFull);
  EXPECT_EQ(dir.Read(kIncomeFile), before);
  // The failed saves leave no rollback file behind.
  EXPECT_EQ(dir.Names(), (std::set<std::string>{kHistoryFile, kIncomeFile}));
}

}  // namespace
}  // namespace tw::test

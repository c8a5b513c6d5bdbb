/*
 * Pins the slot positions that Table(n) hands out, as rows and columns of a screen of 25 rows and
 * 80 columns. Some tables are compared slot by slot, in order, through ExpectFields; the rest are
 * only held to limits that apply to all 37. Numbers just outside that range must end in a
 * DeviceError.
 */
#include <gtest/gtest.h>

#include <vector>

#include "forms/FieldTable.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

// Columns count from 1 and both ends belong to the slot, so {6, 54, 57} is four cells wide and
// {10, 57, 57} is one.
struct Place {
  int row, first, last;
};

void ExpectFields(int n, const std::vector<Place>& expected) {
  const FieldTable& table = Table(n);
  // ASSERT_EQ leaves this helper at a wrong count, before the loop could index past the end of
  // expected; the calling test still goes on with its next table.
  ASSERT_EQ(table.count, static_cast<int>(expected.size())) << "table " << n;
  for (int i = 0; i < table.count; ++i) {
    EXPECT_EQ(table.fields[i].row, expected[i].row) << "table " << n << " field " << i + 1;
    EXPECT_EQ(table.fields[i].first_col, expected[i].first) << "table " << n << " field " << i + 1;
    EXPECT_EQ(table.fields[i].last_col, expected[i].last) << "table " << n << " field " << i + 1;
  }
}

TEST(FieldTables, EntryFormEndsWithTheActionSlotOnItsFirstRow) {
  ExpectFields(4, {{6, 54, 57},
                   {7, 50, 51},
                   {7, 53, 54},
                   {7, 56, 57},
                   {8, 33, 57},
                   {9, 49, 57},
                   {10, 57, 57},
                   {11, 56, 57},
                   {6, 78, 78}});
}

TEST(FieldTables, FindReportPeriodAndPayBillsForms) {
  ExpectFields(8, {{9, 21, 21},
                   {14, 56, 59},
                   {15, 56, 59},
                   {16, 55, 56},
                   {16, 58, 59},
                   {16, 61, 62},
                   {17, 56, 64}});
  ExpectFields(28, {{10, 41, 42},
                    {10, 44, 45},
                    {10, 47, 48},
                    {11, 41, 42},
                    {11, 44, 45},
                    {11, 47, 48},
                    {15, 30, 30}});
  ExpectFields(37, {{8, 59, 60}, {8, 62, 63}, {8, 65, 66}, {9, 63, 66}});
}

TEST(FieldTables, OneColumnSlotsOfMenusAndPagingKeys) {
  ExpectFields(1, {{12, 55, 55}});
  ExpectFields(2, {{21, 29, 29}});
  ExpectFields(7, {{24, 1, 1}});
  ExpectFields(33, {{24, 1, 1}});
}

TEST(FieldTables, EveryTableIsWellFormed) {
  for (int n = 1; n <= 37; ++n) {
    const FieldTable& table = Table(n);
    EXPECT_GE(table.count, 1) << "table " << n;
    EXPECT_LE(table.count, kMaxFields) << "table " << n;
    for (int i = 0; i < table.count; ++i) {
      const FieldPlace& f = table.fields[i];
      EXPECT_TRUE(f.row >= 1 && f.row <= 25) << "table " << n << " field " << i + 1;
      EXPECT_TRUE(f.first_col >= 1 && f.last_col <= 80) << "table " << n << " field " << i + 1;
      // Equal columns are allowed, as a slot of one cell has them.
      EXPECT_LE(f.first_col, f.last_col) << "table " << n << " field " << i + 1;
    }
  }
}

TEST(FieldTables, NumbersOutsideOneTo37AreRefused) {
  EXPECT_THROW(Table(0), DeviceError);
  EXPECT_THROW(Table(38), DeviceError);
}

}  // namespace
}  // namespace tw

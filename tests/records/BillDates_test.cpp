#include "records/BillDates.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

struct BillCase {
  char recurring;
  int month, day, year;
  char type_after;
  int month_after, day_after, year_after;
};

// A paid bill moves on by its recurring slot; the day is kept as it is,
// even one the next month lacks, so the stored bill keeps its day.
TEST(BillDates, APaidBillMovesByItsRecurringSlot) {
  const BillCase cases[] = {
      {'M', 1, 15, 27, 'U', 2, 15, 27},   {'M', 12, 31, 27, 'U', 1, 31, 28},
      {'M', 1, 31, 27, 'U', 2, 31, 27},   {'Y', 2, 29, 28, 'U', 2, 29, 29},
      {'Y', 12, 31, 27, 'U', 12, 31, 28}, {'N', 3, 1, 27, 'Z', 3, 1, 99},
      {' ', 3, 1, 27, 'Z', 3, 1, 99},
  };
  for (const BillCase& c : cases) {
    EntryRecord bill;
    bill.type = 'U';
    bill.tax_flag = c.recurring;
    bill.month = c.month;
    bill.day = c.day;
    bill.year = c.year;
    bill.amount = 42.5;
    const EntryRecord after = BillAfterPayment(bill);
    SCOPED_TRACE(std::string(1, c.recurring) + " " + std::to_string(c.month) + "/" +
                 std::to_string(c.day) + "/" + std::to_string(c.year));
    EXPECT_EQ(after.type, c.type_after);
    EXPECT_EQ(after.month, c.month_after);
    EXPECT_EQ(after.day, c.day_after);
    EXPECT_EQ(after.year, c.year_after);
    EXPECT_EQ(after.amount, 42.5);
    EXPECT_EQ(after.tax_flag, c.recurring);
  }
}

}  // namespace
}  // namespace tw

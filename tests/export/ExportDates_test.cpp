// Stored dates have two-digit years and accept days the month lacks; the
// journal needs calendar dates, and amounts to the cent.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "export/ExportFixture.h"
#include "export/JournalAmount.h"
#include "export/LedgerTools.h"
#include "records/Mbf.h"
#include "text/CalendarDate.h"

namespace tw::test {
namespace {

// Tests how stored dates and amounts turn into journal text, first on the conversion functions
// alone and then on a whole export. The tables pin down the century (years 1 to 68 are 20xx, 69 to
// 99 are 19xx), the move to a month's last day and the dates refused outright. StoredIn56Bits
// builds amounts as the files hold them, to show that cents survive the way through a double. The
// OddDates tests share one set of entries, exported in SetUp, and look for each entry either in
// the journal or in the list of those left out.
TEST(CalendarDateOf, GivesTheCenturyAndMovesDaysTheMonthLacks) {
  struct Case {
    int month, day, year;
    const char* date;  // nullptr: no calendar holds it
  } cases[] = {
      {1, 1, 1, "2001-01-01"},    {12, 31, 68, "2068-12-31"}, {1, 1, 69, "1969-01-01"},
      {12, 31, 99, "1999-12-31"}, {2, 31, 85, "1985-02-28"},  {2, 29, 84, "1984-02-29"},
      {2, 29, 85, "1985-02-28"},  {2, 30, 4, "2004-02-29"},   {4, 31, 90, "1990-04-30"},
      {13, 1, 85, nullptr},       {0, 1, 85, nullptr},        {1, 0, 85, nullptr},
      {1, 32, 85, nullptr},       {1, 1, 0, nullptr},         {1, 1, 100, nullptr},
      {-1, 1, 85, nullptr},       {1, -5, 85, nullptr},
  };
  for (const Case& c : cases) {
    std::optional<CalendarDate> date = CalendarDateOf(c.month, c.day, c.year);
    std::string shown =
        std::to_string(c.month) + "/" + std::to_string(c.day) + "/" + std::to_string(c.year);
    if (c.date == nullptr) {
      EXPECT_FALSE(date) << shown;
    } else {
      // ASSERT ends the test here, because the next line dereferences the optional, which is
      // undefined when it is empty.
      ASSERT_TRUE(date) << shown;
      EXPECT_EQ(IsoDate(*date), c.date) << shown;
    }
  }
}

// At least two decimals are written, and more only when the value needs them: 100 gives $100.00,
// while 10.005 keeps its third decimal. The minus sign follows the dollar sign, and negative zero
// loses it.
TEST(JournalAmount, WritesTheDecimalsTheAmountIsStoredWith) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {12.34, "$12.34"},
      {100, "$100.00"},
      {-0.5, "$-0.50"},
      {0, "$0.00"},
      {-0.0, "$0.00"},
      {10.005, "$10.005"},
      {0.125, "$0.125"},
      {1234567.89, "$1234567.89"},
      {1.0 / 3, "$0.3333333333333333"},
  };
  for (const Case& c : cases) EXPECT_EQ(JournalAmount(c.value), c.text) << c.value;
}

// An amount rounded straight to the files' 56-bit mantissa, as amounts
// computed in that precision are stored, read back as the double nearest to
// it: often not the double nearest to the typed text.
double StoredIn56Bits(const char* typed) {
  // Read as long double, because a double has 53 bits of mantissa and could round the text before
  // the step to 56 bits. The text must be a positive amount: the sign bit is cleared below, and
  // zero has no leading bit to imply.
  long double exact = std::strtold(typed, nullptr);
  int exponent;
  // The fraction lies in [0.5, 1), so scaled by 2^56 its highest set bit is bit 55, the one the
  // format leaves implied.
  long double fraction = std::frexp(exact, &exponent);
  auto mantissa = static_cast<std::uint64_t>(std::llround(std::ldexp(fraction, 56)));
  if (mantissa >> 56) {  // rounded up to the next power of two
    mantissa >>= 1;
    ++exponent;
  }
  std::array<std::uint8_t, 8> bytes{};
  // Lowest byte first; the seventh byte holds the top seven mantissa bits under the sign.
  for (int i = 0; i < 7; ++i) bytes[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
  bytes[6] &= 0x7F;  // the implied bit's place holds the sign
  // The exponent is stored with 128 added. For 1.00 the fraction is 0.5 and the exponent 1, so
  // this byte is 129 and the mantissa bytes are all zero once the implied bit is cleared.
  bytes[7] = static_cast<std::uint8_t>(exponent + 128);
  return FromMbf(bytes.data());
}

TEST(JournalAmount, CentsRoundedTo56BitsStayCents) {
  int off_nearest = 0;
  for (int cents = 1; cents <= 20000; ++cents) {
    char typed[32];
    std::snprintf(typed, sizeof typed, "%d.%02d", cents / 100, cents % 100);
    double stored = StoredIn56Bits(typed);
    // Rounding to 56 bits and then to a double can end on a neighbour of the double that a single
    // rounding gives. Such amounts are counted to prove that the loop meets them.
    if (stored != std::strtod(typed, nullptr)) ++off_nearest;
    ASSERT_EQ(JournalAmount(stored), std::string("$") + typed);
  }
  // The case the decimals must allow for does occur in these amounts.
  EXPECT_GT(off_nearest, 0);
}

class OddDates : public ::testing::Test {
 protected:
  void SetUp() override {
    data.Checks(1, checks);
    data.Investments(
        {MakeEntry('P', 2, 31, 90, 10.00, "Buy", 1), MakeEntry('S', 13, 1, 90, 4.00, "Sell", 1)});
    result = data.Export();
    journal = data.dir.Read("tallywix.journal");
  }

  // The order matters: messages name entries by their place here, counted from 1, and
  // TheToolsCountWhatIsKept takes the first three as the ones the journal keeps.
  const std::vector<EntryRecord> checks = {
      MakeEntry('C', 2, 31, 85, 20.00, "Rent", 1, 101),
      MakeEntry('D', 2, 29, 84, 100.00, "Leap day"),
      MakeEntry('D', 2, 29, 85, 50.00, "No leap day"),
      MakeEntry('C', 13, 5, 85, 25.00, "Month 13", 1, 102),
      MakeEntry('D', 1, 0, 85, 1.00, "Day 0"),
      MakeEntry('D', 1, 1, 0, 2.00, "Year 0"),
      MakeEntry('W', 1, 1, 100, 3.00, "Year 100", 1),
      MakeEntry('Z', 1, 1, 85, 4.00, "Deleted"),
  };
  ExportData data;
  ExportResult result;
  std::string journal;
};

// The stored date is added only where the day was moved: 2/29/84 exists and gets no such remark,
// while 2/29/85 does.
TEST_F(OddDates, ADayTheMonthLacksMovesToItsLastDayWithTheStoredDate) {
  EXPECT_NE(journal.find("1985-02-28 (101) Rent  ; check1.dat entry 1, stored date 2/31/85\n"),
            std::string::npos);
  EXPECT_NE(journal.find("1984-02-29 Leap day  ; check1.dat entry 2\n"), std::string::npos);
  EXPECT_NE(journal.find("1985-02-28 No leap day  ; check1.dat entry 3, stored date 2/29/85\n"),
            std::string::npos);
  EXPECT_NE(journal.find("1990-02-28 Buy  ; INVEST.DAT entry 1, stored date 2/31/90\n"),
            std::string::npos);
}

TEST_F(OddDates, DatesNoCalendarHoldsAreLeftOutAndListed) {
  std::vector<std::string> listed;
  for (const LeftOutEntry& entry : result.left_out) listed.push_back(DescribeLeftOut(entry));
  std::vector<std::string> expected = {
      "check1.dat entry 4 (C 13/5/85 $25.00 Month 13): no such date",
      "check1.dat entry 5 (D 1/0/85 $1.00 Day 0): no such date",
      "check1.dat entry 6 (D 1/1/00 $2.00 Year 0): no such date",
      "check1.dat entry 7 (W 1/1/100 $3.00 Year 100): no such date",
      "check1.dat entry 8 (Z 1/1/85 $4.00 Deleted): deleted",
      "INVEST.DAT entry 2 (S 13/1/90 $4.00 Sell): no such date",
  };
  // Order counts too: the checking entries come before the investment one, each in file order.
  EXPECT_EQ(listed, expected);
  // The journal's heading lists them too, and none is a transaction.
  for (const std::string& line : expected)
    EXPECT_NE(journal.find(";   " + line + "\n"), std::string::npos);
  for (const char* remark : {"Month 13", "Day 0", "Year 0 ", "Year 100 ", "Deleted "})
    EXPECT_EQ(journal.find(std::string(" ") + remark + " ;"), std::string::npos) << remark;
}

TEST_F(OddDates, TheToolsCountWhatIsKept) {
  SKIP_WITHOUT("hledger");
  SKIP_WITHOUT("ledger");
  std::vector<EntryRecord> kept(checks.begin(), checks.begin() + 3);
  // The three kept entries give -20.00 + 100.00 + 50.00 = 130.00.
  EXPECT_DOUBLE_EQ(BalanceOf(HledgerBalances({data.Journal()}), "Assets:Checking:1"),
                   RegisterTotal(kept));
  EXPECT_DOUBLE_EQ(BalanceOf(LedgerBalances(data.Journal()), "Assets:Checking:1"),
                   RegisterTotal(kept));
  // Only the purchase of 10.00 counts; the sale in month 13 would have brought it down to 6.00.
  EXPECT_DOUBLE_EQ(BalanceOf(HledgerBalances({data.Journal()}), "Assets:Investments:1"), 10.00);
}

}  // namespace
}  // namespace tw::test

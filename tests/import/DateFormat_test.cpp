/*
 * Checks reading dates by a strptime-like format, judging such a format beforehand, and fitting a
 * year into two digits. ParseDate gives an empty optional for text it refuses; a date it reads is
 * compared through IsoDate.
 */
#include "import/DateFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tw {
namespace {

struct DateCase {
  const char* text;
  const char* format;
  std::optional<std::string> date;  // as IsoDate shows it
};

TEST(ParseDate, ReadsByTheFormat) {
  // %y turns 69 into 1969 but 68 into 2068. A time is read by its conversions and then dropped.
  // Blanks around the date are passed over, while other text left at the end, as in "2024x",
  // refuses it. Without separators the empty format wants all eight digits, so the seven of
  // "2024011" fail.
  const DateCase cases[] = {
      {"01/15/2024", "%m/%d/%Y", "2024-01-15"},
      {"1/5/2024", "%m/%d/%Y", "2024-01-05"},
      {"1/5/2024", "%-m/%-d/%Y", "2024-01-05"},
      {"15.01.2024", "%d.%m.%Y", "2024-01-15"},
      {"15.01.24", "%d.%m.%y", "2024-01-15"},
      {"15.01.69", "%d.%m.%y", "1969-01-15"},
      {"15.01.68", "%d.%m.%y", "2068-01-15"},
      {"15 Jan 2024", "%d %b %Y", "2024-01-15"},
      {"15 january 2024", "%d %B %Y", "2024-01-15"},
      {"2024-01-15 10:32:07", "%Y-%m-%d %H:%M:%S", "2024-01-15"},
      {"  2024-01-15 ", "%Y-%m-%d", "2024-01-15"},
      {"2024-02-29", "%Y-%m-%d", "2024-02-29"},
      // The empty format reads ISO dates.
      {"2024-01-15", "", "2024-01-15"},
      {"2024/01/15", "", "2024-01-15"},
      {"2024.1.5", "", "2024-01-05"},
      {"20240115", "", "2024-01-15"},
      // Refused: not of the form, or no such date.
      {"2023-02-29", "%Y-%m-%d", std::nullopt},
      {"2024-04-31", "%Y-%m-%d", std::nullopt},
      {"2024-13-01", "%Y-%m-%d", std::nullopt},
      {"2024-00-10", "%Y-%m-%d", std::nullopt},
      {"01/15/2024", "%d/%m/%Y", std::nullopt},
      {"01/15/2024x", "%m/%d/%Y", std::nullopt},
      {"01-15-2024", "%m/%d/%Y", std::nullopt},
      {"15 Jnu 2024", "%d %b %Y", std::nullopt},
      {"24-01-15", "%Y-%m-%d", std::nullopt},
      {"", "", std::nullopt},
      {"15/01/2024", "", std::nullopt},
      {"2024011", "", std::nullopt},
  };
  for (const DateCase& c : cases) {
    std::optional<StatementDate> date = ParseDate(c.text, c.format);
    std::optional<std::string> shown;
    if (date) shown = IsoDate(*date);
    EXPECT_EQ(shown, c.date) << '"' << c.text << "\" by \"" << c.format << '"';
  }
}

TEST(CheckDateFormat, NeedsYearMonthAndDayAndKnownConversions) {
  std::string why;
  EXPECT_TRUE(CheckDateFormat("%d.%m.%Y", &why));
  // The empty format names no year, month or day and still passes, because ParseDate takes it as
  // ISO.
  EXPECT_TRUE(CheckDateFormat("", &why));
  EXPECT_FALSE(CheckDateFormat("%m/%Y", &why));
  EXPECT_EQ(why, "the date format needs a year, a month and a day");
  EXPECT_FALSE(CheckDateFormat("%m/%d/%Q", &why));
  EXPECT_EQ(why, "the date format knows no %Q");
  EXPECT_FALSE(CheckDateFormat("%m/%d/%Y%", &why));
}

TEST(TwoDigitYear, HoldsTheYearsOfThePercentYRule) {
  EXPECT_EQ(TwoDigitYear(1969), 69);
  EXPECT_EQ(TwoDigitYear(1999), 99);
  EXPECT_EQ(TwoDigitYear(2001), 1);
  EXPECT_EQ(TwoDigitYear(2068), 68);
  EXPECT_EQ(TwoDigitYear(2000), std::nullopt);  // would be 0
  // A year is refused if its two digits would come back as another: 1968 would be 68, read as
  // 2068, and 2069 would be 69, read as 1969.
  EXPECT_EQ(TwoDigitYear(1968), std::nullopt);
  EXPECT_EQ(TwoDigitYear(2069), std::nullopt);
}

}  // namespace
}  // namespace tw

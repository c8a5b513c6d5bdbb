// A template read once and filled many times, and the rounding it shares
// with the amounts in cents.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "text/FormatTemplate.h"

namespace tw {
namespace {

TEST(ParsedTemplate, FillsLikeFormatTemplateEachTime) {
  const ParsedTemplate line("####  ##_/##_/## \\     \\ ! $$#####.##");
  const std::array<TemplateArg, 7> first = {
      1, 1, 5, 85, std::string_view(" 101"), std::string_view("Y"), 30.0};
  const std::array<TemplateArg, 7> second = {
      2, 12, 31, 99, std::string_view("DEPOSIT"), std::string_view(""), -0.005};
  EXPECT_EQ(line.Format(first), "   1   1/ 5/85  101    Y     $30.00");
  EXPECT_EQ(line.Format(second), "   2  12/31/99 DEPOSIT       -$0.01");
  EXPECT_EQ(line.Format(first),
            FormatTemplate("####  ##_/##_/## \\     \\ ! $$#####.##",
                           {1, 1, 5, 85, std::string(" 101"), std::string("Y"), 30.0}));
  std::string out = "x";
  line.AppendTo(out, std::span(first.data(), 2));
  EXPECT_EQ(out, "x   1   1/");
}

// Literals longer than the short ones, fields wider than the blanks written
// in one block, and whole numbers past their field, each template filled
// twice so that a longer value leaves nothing behind for a shorter one.
TEST(ParsedTemplate, LongLiteralsWideFieldsAndOverflowsFillCleanly) {
  using Fill = std::vector<TemplateArg>;
  struct Case {
    std::string tmpl;
    Fill first, second;
    std::string first_expected, second_expected;
  };
  const std::string wide_text = "\\" + std::string(38, ' ') + "\\";  // 40 wide
  const std::vector<Case> cases = {
      {"## a literal of twenty-one ##",
       {12, 3},
       {4, 56},
       "12 a literal of twenty-one  3",
       " 4 a literal of twenty-one 56"},
      {wide_text + "|",
       {std::string_view("Long remarks text")},
       {std::string_view("")},
       "Long remarks text" + std::string(23, ' ') + "|",
       std::string(40, ' ') + "|"},
      {"####.", {10000}, {7}, "%10000.", "   7."},
      {"####|####", {123456789, 5}, {-12, 99999}, "%1.234568E+08|   5", " -12|%99999"},
  };
  for (const Case& c : cases) {
    const ParsedTemplate line(c.tmpl);
    EXPECT_EQ(line.Format(c.first), c.first_expected) << c.tmpl;
    EXPECT_EQ(line.Format(c.second), c.second_expected) << c.tmpl;
  }
}

// Lines filled one after another into the same room: each is the text
// Format gives, whatever the line before left in the room, values that
// start the template again included.
TEST(ParsedTemplate, FillingTheSameRoomGivesEachLineAlone) {
  const ParsedTemplate line("#### \\" + std::string(30, ' ') + "\\ $$#####.##|");
  using Fill = std::vector<TemplateArg>;
  const std::vector<Fill> fills = {
      {12345, std::string_view("A long remark of thirty chars!"), -98765.43},
      {7, std::string_view(""), 0.5},
      {1, std::string_view("x"), 1.0, 2, std::string_view("y")},
      {},
      {42},
  };
  std::string room;
  for (const Fill& values : fills) {
    EXPECT_EQ(line.Fill(room, values), line.Format(values));
  }
}

// A fill that needs more room than the room has moves the room: the text
// returned is where the room is afterwards, whether the room was grown by
// an earlier shorter line, is grown again by values that start the
// template again, or was empty (held inside the string).
TEST(ParsedTemplate, AFillThatGrowsTheRoomViewsTheRoomWhereItNowIs) {
  const ParsedTemplate short_line("## !");
  const ParsedTemplate long_line("#### \\" + std::string(60, ' ') + "\\ $$#####.##|");
  using Fill = std::vector<TemplateArg>;
  const Fill one_line = {12345, std::string_view("Landlord"), -98765.43};
  const Fill three_lines = {1, std::string_view("a"), 1.0, 2, std::string_view("b"), 2.0,
                            3, std::string_view("c"), 3.0};
  const Fill two_values = {7, std::string_view("x")};
  struct Case {
    const char* what;
    const ParsedTemplate* before;  // the line filled into the room first
    const Fill* values;
  };
  const Case cases[] = {
      {"a room a shorter line grew", &short_line, &one_line},
      {"a second and third pass", &long_line, &three_lines},
      {"an empty room", nullptr, &one_line},
  };
  for (const Case& c : cases) {
    std::string room;
    if (c.before) c.before->Fill(room, two_values);
    const std::string_view text = long_line.Fill(room, *c.values);
    EXPECT_EQ(text.data(), room.data()) << c.what;
    EXPECT_EQ(text, long_line.Format(*c.values)) << c.what;
  }
}

// The double nearest to "D.CC" followed by `tail`.
double Decimal(std::int64_t cents, const char* tail) {
  std::string text = std::to_string(cents / 100) + "." + std::to_string(cents % 100 / 10) +
                     std::to_string(cents % 10) + tail;
  return std::stod(text);
}

// Every amount written with half a cent more rounds up, as its decimal
// digits say, however its double falls around the half.
TEST(AmountInCents, HalvesRoundAwayFromZeroAtEveryCent) {
  for (std::int64_t cents = 0; cents <= 1000000; ++cents) {
    const double half = Decimal(cents, "5");
    ASSERT_EQ(AmountInCents(half), cents + 1) << half;
    ASSERT_EQ(AmountInCents(-half), -(cents + 1)) << half;
    ASSERT_EQ(AmountInCents(Decimal(cents, "4999")), cents) << half;
  }
}

TEST(AmountInCents, AgreesWithTheTemplatesOnTheEdges) {
  struct Case {
    double value;
    std::int64_t cents;
    const char* shown;
  };
  const Case cases[] = {{49.995, 5000, "    50.00"},
                        {49.994999, 4999, "    49.99"},
                        {2.675, 268, "     2.68"},
                        {-0.001, 0, "     0.00"},
                        {1e7, 1000000000, "%10000000.00"}};
  for (const Case& c : cases) {
    EXPECT_EQ(AmountInCents(c.value), c.cents) << c.value;
    EXPECT_EQ(FormatTemplate("######.##", {c.value}), c.shown) << c.value;
  }
}

TEST(ParsedTemplate, AnOverflowedTotalIsShownMarked) {
  const ParsedTemplate field("$$#####.##");
  const double infinite = std::numeric_limits<double>::infinity();
  for (double value : {infinite, -infinite, std::nan("")}) {
    const std::array<TemplateArg, 1> values = {value};
    EXPECT_EQ(field.Format(values).front(), '%') << value;
  }
  EXPECT_EQ(AmountInCents(infinite), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(AmountInCents(std::nan("")), 0);
}

}  // namespace
}  // namespace tw

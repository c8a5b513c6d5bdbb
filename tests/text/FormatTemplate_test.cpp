/*
 * Checks the text FormatTemplate gives for print templates, where runs of `#` take numbers and `!`
 * and backslash pairs take text. Most tests hand ExpectAll a table of templates, values and the
 * exact result, blanks included. The first tables take up numbers, text, literals and the number
 * of values in turn, and the later tests join them in whole screen and report lines. A value of
 * the wrong kind ends in a DeviceError instead of a text.
 */
#include "text/FormatTemplate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "text/ErrorCode.h"

namespace tw {
namespace {

struct Case {
  std::string tmpl;
  std::vector<TemplateValue> values;
  std::string expected;
};

// A failed case does not stop the ones after it. The message names the template because all cases
// fail on the same source line.
void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(FormatTemplate(c.tmpl, c.values), c.expected) << "template \"" << c.tmpl << "\"";
}

// The width counts sign, dollar and point: "$$#####.##" has ten positions, so 1234.5 prints as
// "$1234.50" behind two blanks. Rounding comes before the width is judged: 999999.999 becomes
// 1000000.00, which with its dollar needs eleven, and is printed in full behind a percent sign. A
// single `$` is a literal and stays in its column. The zero before the point is dropped where it
// has no room, as in "-.50", and a value that rounds to zero loses its minus.
TEST(FormatTemplate, NumericFields) {
  ExpectAll({
      {"##", {5}, " 5"},
      {"##", {0}, " 0"},
      {"##", {0.0}, " 0"},
      {"##", {123}, "%123"},
      {"##", {-5}, "-5"},
      {"####", {17}, "  17"},
      {"$$#####.##", {1234.5}, "  $1234.50"},
      {"$$#####.##", {0.5}, "     $0.50"},
      {"$$#####.##", {0.0}, "     $0.00"},
      {"$$#####.##", {-12.34}, "   -$12.34"},
      {"$$#####.##", {1234567.891}, "%$1234567.89"},
      {"$$#####.##", {999999.999}, "%$1000000.00"},
      {"$$#####.##", {-999999.99}, "%-$999999.99"},
      {"$$#####.##", {123456.0}, "$123456.00"},
      {"######.##", {70}, "    70.00"},
      {"######.##", {0.5}, "     0.50"},
      {"######.##", {-0.001}, "     0.00"},
      {"#######.##", {-123456.0}, "-123456.00"},
      {"$#######.##", {70.0}, "$     70.00"},
      {"#.##", {-0.5}, "-.50"},
      {"##.#", {9.96}, "10.0"},
      {".##", {0.25}, ".25"},
      {"$$", {7}, "$7"},
      {"$$", {0}, "$0"},
  });
}

// 1.005 is stored as a double slightly below the half and still has to print as 1.01, so the
// rounding goes by the decimal digits and not by the stored binary value. 2.674999 is below the
// half in its digits too, and stays 2.67.
TEST(FormatTemplate, RoundsHalvesAwayFromZeroOnTheDecimalValue) {
  ExpectAll({
      {"######.##", {2.125}, "     2.13"},
      {"######.##", {-2.125}, "    -2.13"},
      {"######.##", {2.675}, "     2.68"},
      {"######.##", {1.005}, "     1.01"},
      {"######.##", {2.674999}, "     2.67"},
      {"######.##", {0.565}, "     0.57"},  // its double lies below the half
      {"######.##", {-0.565}, "    -0.57"},
      {"####", {2.5}, "   3"},
      {"####", {-2.5}, "  -3"},
      {"####", {0.4}, "   0"},
      {"####", {-0.4}, "   0"},
      {"##.##", {0.005}, " 0.01"},
  });
}

// Seven digits in a field of two are five positions too many, and from there on the scientific
// form is used.
TEST(FormatTemplate, FarOverflowPrintsPercentAndScientificForm) {
  std::string out = FormatTemplate("##", {1234567.0});
  EXPECT_EQ(out, "%1.234567E+06");
  out = FormatTemplate("######.##", {-1e300});
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.substr(0, 2), "%-");
  EXPECT_NE(out.find('E'), std::string::npos);
  // Four positions too many still print in full.
  EXPECT_EQ(FormatTemplate("##", {123456}), "%123456");
  // No field holds an infinity or a NaN (a division by zero): they print
  // as a number too large, not as a crash.
  EXPECT_EQ(FormatTemplate("$$###.##", {HUGE_VAL}), "%INF");
  EXPECT_EQ(FormatTemplate("##", {-HUGE_VAL}), "%-INF");
  // Only the first four characters are compared; what may follow them is left open.
  EXPECT_EQ(FormatTemplate("#.#", {std::nan("")}).substr(0, 4), "%NAN");
}

// A backslash field is as wide as both backslashes and the blanks between them: three blanks make
// five positions, so "DEPOSIT" is cut to "DEPOS". Shorter text is filled up with blanks on the
// right, and an empty one still takes the full width.
TEST(FormatTemplate, TextFields) {
  ExpectAll({
      {"!", {std::string("yes")}, "y"},
      {"!", {std::string()}, " "},
      {"\\   \\", {std::string("DEPOSIT")}, "DEPOS"},
      {"\\   \\", {std::string(" 12")}, " 12  "},
      {"\\   \\", {std::string()}, "     "},
      {"\\\\", {std::string("abc")}, "ab"},
      {"[!:]", {std::string("B")}, "[B:]"},
  });
}

// An underscore makes the next character a literal, and at the very end of the template it prints
// itself. A backslash followed by something other than blanks and a closing backslash is a literal
// as well, so in the fifth case only the `!` takes a value.
TEST(FormatTemplate, LiteralsAndEscapes) {
  ExpectAll({
      {"##/##/##", {12, 31, 99}, "12/31/99"},
      {"##_/##_/##", {1, 5, 85}, " 1/ 5/85"},
      {"_#_!_\\ ##", {4}, "#!\\  4"},
      {"$ ##", {4}, "$  4"},
      {"\\x\\!", {std::string("q")}, "\\x\\q"},
      {"a.b ##", {1}, "a.b  1"},
      {"no fields", {}, "no fields"},
      {"end_", {}, "end_"},
  });
}

// The output stops before the first field left without a value, so the text between fields is
// printed but nothing behind that field. Values left over start the template again: three values
// in "x## y##." give "x 1 y 2." and then "x 3 y". A template without fields is printed once, even
// when a value is given.
TEST(FormatTemplate, WalksWithMoreOrFewerValuesThanFields) {
  ExpectAll({
      {"Start date: ##/##/## [MM/DD/YY]", {1, 1, 1}, "Start date:  1/ 1/ 1 [MM/DD/YY]"},
      {"a## b## c", {1}, "a 1 b"},
      {"a## b## c", {}, "a"},
      {"<##>", {1, 2, 3}, "< 1>< 2>< 3>"},
      {"x## y##.", {1, 2, 3}, "x 1 y 2.x 3 y"},
      {"no fields", {1}, "no fields"},
  });
}

// Text is not converted for a numeric field, even when it reads as a number. FAIL() is reached
// only if nothing was thrown.
TEST(FormatTemplate, WrongKindOfValueIsATypeMismatch) {
  try {
    FormatTemplate("##", {std::string("5")});
    FAIL();
  } catch (const DeviceError& e) {
    EXPECT_EQ(e.code(), err::kTypeMismatch);
  }
  EXPECT_THROW(FormatTemplate("!", {5}), DeviceError);
}

// The templates the screens and reports use, with values of the kind each
// receives.
TEST(FormatTemplate, SystemTemplates) {
  const std::string name20 = "ELECTRIC COMPANY    ";
  // Bytes above 127 in a template have to come out unchanged as literals.
  const std::string block(7, static_cast<char>(254));
  ExpectAll({
      {"$#######.##", {-1234.5}, "$  -1234.50"},
      {"[##_/##_/##]", {2, 28, 90}, "[ 2/28/90]"},
      {"[####]", {12}, "[  12]"},
      {"Error ##  has occurred in line ####", {6, 1230}, "Error  6  has occurred in line 1230"},
      {"Enter new data disk drive: [!:]", {std::string("A")}, "Enter new data disk drive: [A:]"},
      {"### \\                  \\ ", {12, name20}, " 12 ELECTRIC COMPANY     "},
      {"End date:   ##/##/##", {12, 31, 99}, "End date:   12/31/99"},
      {"CHECKBOOK BALANCE= $#######.##", {512.3}, "CHECKBOOK BALANCE= $    512.30"},
      {"!Grand Total= $#######.##!",
       {std::string("\r"), 99.5, std::string("\r")},
       "\rGrand Total= $     99.50\r"},
      {"## \\                   \\  $#######.##   ",
       {3, std::string("FOOD"), 10.0},
       " 3 FOOD                   $     10.00   "},
      {"####  ##_/##_/## \\     \\ ! ! ##  \\                       \\ $$#####.## $$######.##",
       {101, 3, 4, 91, std::string("CHECK"), std::string("Y"), std::string("*"), 5,
        std::string("GROCER"), 45.1, -20.0},
       " 101   3/ 4/91 CHECK   Y *  5  GROCER" + std::string(19, ' ') + "     $45.10     -$20.00"},
      {"\\                   \\" + std::string(5, ' ') + block + " Tallywix-5.10 " + block +
           std::string(9, ' ') + "\\        \\",
       {std::string("Data Drive is A:"), std::string("03-04-1991")},
       "Data Drive is A:     " + std::string(5, ' ') + block + " Tallywix-5.10 " + block +
           std::string(9, ' ') + "03-04-1991"},
  });
}

// Eight fields get seven values, so the closing `!` has none and prints nothing, while the date
// before it is complete.
TEST(FormatTemplate, HeadingStopsBeforeItsLastFieldWhenOneValueShort) {
  std::string tmpl =
      "##_/##_/##        \\                                             \\      ##_/##_/##!";
  std::string out = FormatTemplate(tmpl, {1, 1, 1, std::string("TOTALS"), 12, 31, 99});
  EXPECT_EQ(out, " 1/ 1/ 1        TOTALS" + std::string(41, ' ') + "      12/31/99");
}

}  // namespace
}  // namespace tw

/*
 * Checks, case by case, that a UTF-8 payee becomes a remarks field of exactly 25 code page 437
 * bytes, with runs of blanks, tabs and line breaks reduced to one space and outer ones dropped.
 */
#include "import/Payee.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

// Fills with spaces to 25, the field's width; a longer text would be cut.
std::string Padded(std::string text) {
  text.resize(25, ' ');
  return text;
}

TEST(PayeeRemarks, IsTwentyFiveCharactersOfCodePage437) {
  struct Case {
    const char* payee;
    std::string remarks;
  };
  // The long name is cut right after "than ", whose space is the 25th character, so it needs no
  // padding.
  const Case cases[] = {
      {"Corner Coffee", Padded("Corner Coffee")},
      {"  SAFEWAY    STORE\t#123  ", Padded("SAFEWAY STORE #123")},
      {"Line\r\nbreak", Padded("Line break")},
      {"A payee name longer than twenty-five", "A payee name longer than "},
      // Letters code page 437 has keep their codes; others become close letters.
      {"Caf\xC3\xA9 M\xC3\xBCller", Padded("Caf\x82 M\x81ller")},
      {"\xC3\x89lectricit\xC3\xA9", Padded("\x90lectricit\x82")},
      {"\xC5\x81\xC3\xB3\xC5\xBA", Padded("L\xA2z")},  // Łóź: ó is in the code page
      {"\xC3\x80 la \xC3\x95", Padded("A la O")},
      {"\xC5\x92uvre", Padded("OEuvre")},
      {"Joe\xE2\x80\x99s \xE2\x80\x9C"
       "Deli\xE2\x80\x9D \xE2\x80\x93 NYC",
       Padded("Joe's \"Deli\" - NYC")},
      {"Fee \xE2\x82\xAC"
       "5",
       Padded("Fee EUR5")},
      {"\xE6\x9D\xB1\xE4\xBA\xAC Store", Padded("?? Store")},
      {"", Padded("")},
  };
  for (const Case& c : cases) EXPECT_EQ(PayeeRemarks(c.payee), c.remarks) << c.payee;
}

}  // namespace
}  // namespace tw

/*
 * Checks how hledger-style rules become settings of a CsvFormat and purchase groups on statement
 * lines. ReadCsvRules puts rules text into a format the caller owns; MakeCsvFormat reaches the
 * same settings through the path in rules_file and lets the other choices win. ReadCsv then uses
 * the format's rules to set the group of a line. Mistakes come as ImportError, with the name and
 * line of the rules.
 */
#include "import/CsvRules.h"

#include <gtest/gtest.h>

#include <string>

#include "import/CsvReader.h"
#include "import/FileText.h"
#include "import/Fixtures.h"
#include "import/Statement.h"

namespace tw {
namespace {

using test::Fixture;

TEST(CsvRules, TheRulesFileGivesTheLayoutAndTheGroups) {
  CsvChoices choices;
  choices.rules_file = Fixture("groups.rules");
  CsvFormat format = MakeCsvFormat(choices);
  EXPECT_EQ(format.skip, 1);
  EXPECT_EQ(format.date_format, "%m/%d/%Y");
  ASSERT_EQ(format.columns.size(), 4u);
  EXPECT_EQ(format.columns[3], CsvField::kCheck);

  Statement statement = ReadCsv(ReadFileText(Fixture("signed.csv")), format, "signed.csv");
  ASSERT_EQ(statement.lines.size(), 6u);
  struct Expected {
    const char* payee;
    std::optional<int> group;
  };
  const Expected expected[] = {
      {"CORNER COFFEE", 1},           {"LANDLORD, LLC", std::nullopt},
      {"ACME PAYROLL", std::nullopt}, {"TRANSFER TO SAVINGS", std::nullopt},
      {"SAFEWAY GROCERY #123", 2},  // either pattern of the block
      {"Corner Coffee Beans", 3},   // the later block wins; "&" needs both
  };
  // The index also runs through the expected array, which is in bounds only because the assertion
  // above has fixed the number of lines at six.
  for (std::size_t i = 0; i < statement.lines.size(); ++i) {
    EXPECT_EQ(statement.lines[i].payee, expected[i].payee);
    EXPECT_EQ(statement.lines[i].group, expected[i].group) << expected[i].payee;
  }
}

TEST(CsvRules, TheCommandLineWinsOverTheRulesFile) {
  CsvChoices choices;
  choices.rules_file = Fixture("groups.rules");
  choices.date_format = "%d/%m/%Y";
  // Zero is a choice like another and replaces the file's 1, so "not given" has to be kept apart
  // from 0.
  choices.skip = 0;
  CsvFormat format = MakeCsvFormat(choices);
  EXPECT_EQ(format.date_format, "%d/%m/%Y");
  EXPECT_EQ(format.skip, 0);
  EXPECT_EQ(format.rules.size(), 3u);
}

TEST(CsvRules, SeparatorsDecimalMarkAndEncoding) {
  CsvFormat format;
  ReadCsvRules("fields date,amount\nseparator ;\ndecimal-mark ,\nencoding cp1252\nskip\n", "r",
               format);
  EXPECT_EQ(format.delimiter, ';');
  EXPECT_EQ(format.decimal_mark, ',');
  EXPECT_EQ(format.encoding, TextEncoding::kCp1252);
  EXPECT_EQ(format.skip, 1);
  // The same format is read into again: a text with no fields line is accepted, and its separator
  // replaces the ";" set before.
  ReadCsvRules("separator TAB\n", "r", format);
  EXPECT_EQ(format.delimiter, '\t');
  ReadCsvRules("separator \t\n", "r", format);
  EXPECT_EQ(format.delimiter, '\t');
}

TEST(CsvRules, MistakesNameTheFileAndLine) {
  struct Case {
    // A string and not a pointer, because the last case builds its pattern: 257 characters, one
    // over the limit.
    std::string rules;
    const char* message;
  };
  const Case cases[] = {
      {"skip 1\nbogus 3\n", "r:2: unknown rule \"bogus\""},
      {"skip x\n", "r:1: skip takes a number of lines"},
      {"fields date, payee\n", "r:1: the columns need an amount, or debit and credit in its place"},
      {"date-format %m/%Y\n", "r:1: the date format needs a year, a month and a day"},
      {"decimal-mark ;\n", "r:1: the decimal mark is \".\" or \",\""},
      {"encoding klingon\n", "r:1: the encoding is utf-8, latin1 or cp1252"},
      {"separator ab\n", "r:1: the separator \"ab\" is not one character"},
      {"  group 3\n", "r:1: an indented line belongs to an if block"},
      {"# note\nif FOO\n  group 100\n", "r:3: group takes a purchase group number 0-99"},
      {"if FOO\n  account2 x\n  comment y\n  skip\n",
       "r:4: an if block here sets only the group, not \"skip\""},
      {"if (unclosed\n  group 1\n", "r:1: not a pattern: (unclosed"},
      {"if\n  group 1\n", "r:2: an if block needs a pattern"},
      {"if %amount 12\n  group 1\n",
       "r:1: a pattern is matched against the payee only, not %amount"},
      {"if\n& foo\n  group 1\n", "r:2: \"&\" needs a pattern before it"},
      {"description %2\n", "r:1: \"description\" is given by a column: name it in the fields"},
      {"if " + std::string(257, 'x') + "\n  group 1\n",
       "r:1: a pattern of more than 256 characters"},
  };
  for (const Case& c : cases) {
    CsvFormat format;
    try {
      ReadCsvRules(c.rules, "r", format);
      ADD_FAILURE() << c.rules << " was taken";
    } catch (const ImportError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.rules;
    }
  }
}

TEST(CsvRules, PatternsSearchThePayeesFirst256Bytes) {
  CsvFormat format;
  ReadCsvRules("fields date,payee,amount\nif (a|b)*z\n  group 1\nif GROCER$\n  group 2\n", "r",
               format);
  // A payee of any length is searched no further than its start: the search
  // recurses by the character, and would run the stack out.
  std::string csv = "2024-01-02," + std::string(300000, 'a') + "z,-1.00\n";
  // 240 and the 7 bytes of " GROCER" make 247, so "$" finds the payee's end. With 250 it is 257
  // bytes: the part searched stops at "GROCE" and GROCER$ does not match.
  csv += "2024-01-03," + std::string(240, 'x') + " GROCER,-2.00\n";
  csv += "2024-01-04," + std::string(250, 'x') + " GROCER,-3.00\n";
  Statement statement = ReadCsv(csv, format, "r.csv");
  ASSERT_EQ(statement.lines.size(), 3u);
  EXPECT_EQ(statement.lines[0].group, std::nullopt);
  EXPECT_EQ(statement.lines[1].group, 2);
  EXPECT_EQ(statement.lines[2].group, std::nullopt);
}

TEST(CsvRules, HledgerAssignmentsOfAccountsAreReadAndNotUsed) {
  CsvFormat format;
  // A bare "if" takes its patterns from the lines below until the first indented one, so RENT and
  // LANDLORD are two alternatives of a single rule. The assignments around them add no rule.
  ReadCsvRules(
      "account1 assets:bank\ncurrency $\nnewest-first\n\nif\nRENT\nLANDLORD\n account2 "
      "expenses:rent\n group 4\n",
      "r", format);
  ASSERT_EQ(format.rules.size(), 1u);
  EXPECT_EQ(format.rules[0].group, 4);
  EXPECT_EQ(format.rules[0].alternatives.size(), 2u);
}

TEST(CsvRules, AMissingRulesFileIsNamed) {
  CsvChoices choices;
  choices.rules_file = "/no/such/file.rules";
  try {
    MakeCsvFormat(choices);
    ADD_FAILURE();
  } catch (const ImportError& e) {
    EXPECT_STREQ(e.what(), "/no/such/file.rules: No such file or directory");
  }
}

}  // namespace
}  // namespace tw

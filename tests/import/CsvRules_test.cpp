/*
 * Reads rules files in hledger's style and checks the CsvFormat they produce, the purchase groups
 * they give to statement lines, and the messages for mistakes. ReadCsvRules parses a text straight
 * into a format, while MakeCsvFormat first loads the file named in the choices and lets the other
 * choices override it. ReadCsv then applies the if blocks of that format to the records. Mistakes
 * arrive as an ImportError that names file and line.
 */
#include "import/CsvRules.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "import/CsvReader.h"
#include "import/FileText.h"
#include "import/Fixtures.h"
#include "import/Statement.h"
#include "support/TempDir.h"

namespace tw {
namespace {

using test::Fixture;

TEST(CsvRules, TheRulesFileGivesTheLayoutAndTheGroups) {
  CsvChoices choices;
  choices.rules_file = Fixture("groups.rules");
  CsvFormat format = MakeCsvFormat(choices);
  // The choices leave skip and date_format unset, so both values come from the rules file.
  EXPECT_EQ(format.skip, 1);
  EXPECT_EQ(format.date_format, "%m/%d/%Y");
  ASSERT_EQ(format.rules.names.size(), 4u);
  EXPECT_EQ(format.rules.names[3], "code");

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
  // The index runs over the statement but also reads expected; the size check above keeps it
  // within the six rows.
  for (std::size_t i = 0; i < statement.lines.size(); ++i) {
    EXPECT_EQ(statement.lines[i].payee, expected[i].payee);
    EXPECT_EQ(statement.lines[i].group, expected[i].group) << expected[i].payee;
  }
}

TEST(CsvRules, TheCommandLineWinsOverTheRulesFile) {
  CsvChoices choices;
  choices.rules_file = Fixture("groups.rules");
  choices.date_format = "%d/%m/%Y";
  // An explicit 0 must differ from a skip that was not given, or the file's own skip of 1 would
  // win. The blocks still come from the file, since the choices replace single settings and not
  // the rules as a whole.
  choices.skip = 0;
  CsvFormat format = MakeCsvFormat(choices);
  EXPECT_EQ(format.date_format, "%d/%m/%Y");
  EXPECT_EQ(format.skip, 0);
  EXPECT_EQ(format.rules.blocks.size(), 3u);
}

TEST(CsvRules, SeparatorsDecimalMarkAndEncoding) {
  CsvFormat format;
  ReadCsvRules("fields date,amount\nseparator ;\ndecimal-mark ,\nencoding cp1252\nskip\n", "r",
               format);
  EXPECT_EQ(format.delimiter, ';');
  EXPECT_EQ(format.decimal_mark, ',');
  EXPECT_EQ(format.encoding, TextEncoding::kCp1252);
  // A bare skip, without a number, means one line.
  EXPECT_EQ(format.skip, 1);
  // The same format is read into again: the new separator replaces the semicolon, and a text
  // without a fields line is accepted. The word TAB and a real tab character mean the same.
  ReadCsvRules("separator TAB\n", "r", format);
  EXPECT_EQ(format.delimiter, '\t');
  ReadCsvRules("separator \t\n", "r", format);
  EXPECT_EQ(format.delimiter, '\t');
}

TEST(CsvRules, MistakesNameTheFileAndLine) {
  struct Case {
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
      {"if FOO\n  account2 x\n  comment y\n  bogus\n", "r:4: unknown rule \"bogus\""},
      {"if (unclosed\n  group 1\n", "r:1: not a pattern: (unclosed"},
      {"if\n  group 1\n", "r:2: an if block needs a pattern"},
      {"if FOO\nBAR\n\nskip\n", "r:1: an if block needs its rules, indented, below its patterns"},
      {"if\n& foo\n  group 1\n", "r:2: \"&\" needs a pattern before it"},
      {"if %payee\n  group 1\n", "r:1: an empty pattern"},
      {"end\n", "r:1: unknown rule \"end\""},
      {"if,account2,comment\nfoo,expenses:x\n",
       "r:2: the row has 1 values; the table has 2 fields"},
      {"if|account2|bogus\n", "r:1: the table names no field \"bogus\""},
      {"include\n", "r:1: include names no file"},
      {"fields date, description\n",
       "r:1: the columns need an amount, or debit and credit in its place"},
      // Every line that cannot be used, at once.
      {"skip 1\nbogus 3\nfields date,amount\nintra-day-reversed\nbalanse %3\n  x\n",
       "r:2: unknown rule \"bogus\"\nr:5: unknown rule \"balanse\"\n"
       "r:6: an indented line belongs to an if block"},
  };
  for (const Case& c : cases) {
    // A fresh format per case keeps settings of one text from reaching the next.
    CsvFormat format;
    try {
      ReadCsvRules(c.rules, "r", format);
      ADD_FAILURE() << c.rules << " was taken";
    } catch (const ImportError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.rules;
    }
  }
}

TEST(CsvRules, PatternsMatchRecordsOfAnyLengthInLinearTime) {
  CsvFormat format;
  ReadCsvRules(
      "fields date,payee,amount\nif (a|b)*z\n  group 1\nif GROCER,\n  group 2\n"
      "if (x+x+)+y\n  group 3\n",
      "r", format);
  // A payee as long as a file (a quote left open) is searched whole, and a
  // pattern that backtracks for ever elsewhere takes linear time here.
  std::string csv = "2024-01-02," + std::string(300000, 'a') + "z,-1.00\n";
  // The pattern "GROCER," ends in the separator, so it can match only because the record's whole
  // text is searched, not the payee field alone.
  csv += "2024-01-03," + std::string(100000, 'x') + " GROCER,-2.00\n";
  csv += "2024-01-04," + std::string(100000, 'x') + ",-3.00\n";
  Statement statement = ReadCsv(csv, format, "r.csv");
  ASSERT_EQ(statement.lines.size(), 3u);
  EXPECT_EQ(statement.lines[0].group, 1);
  EXPECT_EQ(statement.lines[1].group, 2);
  // 100,000 x without a y is the case where a backtracking matcher tries every way to split the
  // run between the two x+.
  EXPECT_EQ(statement.lines[2].group, std::nullopt);
}

TEST(CsvRules, HledgerAssignmentsOfAccountsAreReadAndNotUsed) {
  CsvFormat format;
  ReadCsvRules(
      "account1 assets:bank\ncurrency $\nnewest-first\n\nif\nRENT\nLANDLORD\n account2 "
      "expenses:rent\n group 4\n",
      "r", format);
  ASSERT_EQ(format.rules.blocks.size(), 1u);
  const RuleBlock& block = format.rules.blocks[0];
  // A bare if takes its patterns from the lines below it, and the first indented line starts the
  // assignments; one space is indent enough. Both assignments are kept in order, the group's value
  // still as text.
  EXPECT_EQ(block.patterns.size(), 2u);
  ASSERT_EQ(block.assignments.size(), 2u);
  EXPECT_EQ(block.assignments[0].field, LineField::kAccount2);
  EXPECT_EQ(block.assignments[1].field, LineField::kGroup);
  EXPECT_EQ(block.assignments[1].value, "4");
}

TEST(CsvRules, IncludedFilesAreRegularFilesFromTheIncludingFilesDirectory) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir / "rules" / "folder.rules");
  // Opening a pipe that has no writer blocks, so the reader has to look at the file's type before
  // it opens the file for reading.
  ASSERT_EQ(mkfifo((dir / "rules" / "pipe.rules").c_str(), 0600), 0);
  dir.Write("rules/groups.rules", "if coffee\n  group 1\n");
  dir.Write("rules/main.rules", "fields date, description, amount\ninclude groups.rules\n");
  CsvChoices choices;
  choices.rules_file = (dir / "rules" / "main.rules").string();
  // The include gives a bare name and the file lies beside main.rules, so the one block shows that
  // the name was resolved from that directory and not from the working directory.
  EXPECT_EQ(MakeCsvFormat(choices).rules.blocks.size(), 1u);
  const struct {
    const char* name;
    const char* refusal;
  } cases[] = {{"folder.rules", ": is a directory"},
               {"pipe.rules", ": is not a regular file (a pipe or a device, say)"}};
  for (const auto& c : cases) {
    const std::string main = (dir / "rules" / "main.rules").string();
    // Rewrites main.rules in place, so the path already held in choices stays good for both cases.
    dir.Write("rules/main.rules",
              std::string("fields date, description, amount\ninclude ") + c.name + "\n");
    try {
      MakeCsvFormat(choices);
      ADD_FAILURE() << c.name << " was read";
    } catch (const ImportError& e) {
      // The message names the including file with the line of the include, then the included file
      // with the reason.
      EXPECT_EQ(std::string(e.what()),
                main + ":2: include: " + (dir / "rules" / c.name).string() + c.refusal);
    }
  }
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

// Rules files as their users write them for hledger: what each rule makes
// of a statement, line by line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/Amount.h"
#include "import/CsvReader.h"
#include "import/CsvRules.h"
#include "import/RulesFiles.h"

namespace tw {
namespace {

// "2024-01-03 -450 CORNER COFFEE #42 g3 [Expenses:Food] interest".
std::string Shown(const StatementLine& line) {
  // The optional parts are added only when they are set, so a missing one shows as nothing at all.
  // The blank before the payee is unconditional: an empty payee leaves two blanks in a row, as in
  // "2024-01-05 -10000  [Assets:Savings]".
  return IsoDate(line.date) + " " + std::to_string(line.cents) + " " + line.payee +
         (line.check_number.empty() ? "" : " #" + line.check_number) +
         (line.group ? " g" + std::to_string(*line.group) : "") +
         (line.account.empty() ? "" : " [" + line.account + "]") +
         (line.interest ? " interest" : "");
}

// Reads the rules into a fresh format, then the CSV text with that format, so no rule carries over
// from one call to the next. The file name matters beyond messages: its extension can choose the
// separator.
Statement Read(const std::string& rules, const std::string& csv,
               const std::string& file = "s.csv") {
  CsvFormat format;
  // Set before the rules are read, so that a decimal-mark rule can still replace the guess.
  format.decimal_mark = kGuessedMark;
  // Holds no files, so rules passed to this helper cannot include others; IncludedFiles fills its
  // own set.
  MemoryRulesFiles files;
  ReadCsvRules(rules, "s.rules", format, files);
  return ReadCsv(csv, format, file);
}

// Bad lines follow all the good ones rather than standing at their place in the CSV. Listing them
// makes a record that unexpectedly fails to read show up as an extra line in the comparison
// instead of just being absent.
std::vector<std::string> Lines(const Statement& statement) {
  std::vector<std::string> lines;
  for (const StatementLine& line : statement.lines) lines.push_back(Shown(line));
  for (const BadLine& bad : statement.bad) lines.push_back("bad " + Describe(statement, bad));
  return lines;
}

// One set of rules and one CSV text, with the exact output of Lines expected for them, in order.
struct Case {
  const char* what;
  std::string rules;
  std::string csv;
  std::vector<std::string> lines;
  // Stands last with a default, so a case names a file only when the extension is what it tests.
  const char* file = "s.csv";
};

// The trace puts the case's description into a failure, which would otherwise point at this shared
// line for every case.
void Check(const Case& c) {
  SCOPED_TRACE(c.what);
  EXPECT_EQ(Lines(Read(c.rules, c.csv, c.file)), c.lines);
}

// In the first case the COFFEE block beats "Late %2" although that assignment comes after it. Book
// Nook matches no block, so the later of the two top-level descriptions applies. The block's
// %PAYEE_ also shows that field references ignore case.
TEST(RulesReading, FieldAssignmentsAndWhichOneWins) {
  // In the amount1 case, row one has 4.50 in out and 1.00 in fee: amount1-out gives -450, and the
  // -100 from amount is not used. For row three the block empties amount1-out and amount1-in, and
  // "-%amt" with -3.00 becomes "--3.00", which reads as 300.
  const Case cases[] = {
      {"interpolation; a matching block wins over the top level wherever it stands, and a later "
       "top-level assignment over an earlier one",
       "skip 1\nfields date, payee_, amount, memo\ndescription %payee_ - %memo\n"
       "if COFFEE\n description Coffee: %PAYEE_\ndescription Late %2\n",
       "Date,Payee,Amount,Memo\n2024-01-03,CORNER COFFEE,-4.50,card 1234\n"
       "2024-01-04,Book Nook, -12.00 ,gift\n",
       {"2024-01-03 -450 Coffee: CORNER COFFEE", "2024-01-04 -1200 Late Book Nook"}},
      {"a fields list sets what it names where it stands",
       "description B\nfields date, description, amount\nif x\n code 7\n",
       "2024-01-03,x,-1\n",
       {"2024-01-03 -100 x #7"}},
      {"references to no field stay as written; a lone % leaves the value as it is",
       "fields date, description, amount\ncode %9\nif a\n description %1 %desc\nif b\n description "
       "%2 %\n",
       "2024-01-03,a,-1\n2024-01-04,b,-1\n",
       {"2024-01-03 -100 2024-01-03 %desc", "2024-01-04 -100 %2 %"}},
      {"amount1 wins over amount; its -in and -out; a doubled sign cancels",
       "fields date, description, out, in, fee, amt\namount1-out %out\namount1-in %in\n"
       "amount -%fee\nif three\n amount1-out\n amount1-in\n amount1 -%amt\n",
       "2024-01-03,one,4.50,,1.00,-3.00\n2024-01-04,two,,12.00,1.00,-3.00\n"
       "2024-01-05,three,-2.00,,1.00,-3.00\n",
       {"2024-01-03 -450 one", "2024-01-04 1200 two", "2024-01-05 300 three"}},
      {"the second posting alone gives the first the opposite",
       "fields date, description, amt\namount2 %amt\n",
       "2024-01-03,one,4.50\n",
       {"2024-01-03 -450 one"}},
      {"codes: numbers are check numbers, ids none",
       "fields date, description, amount, code\n",
       "2024-01-03,a,-1,0042\n2024-01-03,b,-1,pi_3NzK8\n",
       {"2024-01-03 -100 a #42", "2024-01-03 -100 b"}},
      {"account2 names the other side; Income:Interest makes money in interest; group N",
       "fields date, description, amount\nif coffee\n account2 Expenses:Food\nif interest\n"
       " account2 income:interest\nif rent\n group 4\n account2 Expenses:Housing\n",
       "2024-01-03,Coffee,-4.50\n2024-01-31,Interest,0.42\n2024-01-31,Interest fee,-1.00\n"
       "2024-02-01,Rent,-900\n",
       {"2024-01-03 -450 Coffee [Expenses:Food]",
        "2024-01-31 42 Interest [income:interest] interest",
        "2024-01-31 -100 Interest fee [income:interest]",
        "2024-02-01 -90000 Rent g4 [Expenses:Housing]"}},
      {"the hledger names that mean nothing here are read and not used",
       "fields date, description, amount\naccount1 assets:bank\naccount3 x\namount3 1\n"
       "balance2 5\ncomment a\ncomment2 b\ncurrency $\ncurrency1 $\nstatus *\ndate2 %1\n"
       "timezone UTC\nbalance-type ==\n",
       "2024-01-03,a,-1\n",
       {"2024-01-03 -100 a"}},
  };
  for (const Case& c : cases) Check(c);
}

// When several blocks match one record, a later one overrides an earlier: the pending SAFEWAY line
// matches both the group 2 and the group 9 block and ends up as g9.
TEST(RulesReading, IfBlocksAndTables) {
  // Shared by three of the cases. The end rule has to drop the END OF STATEMENT record itself as
  // well as the one after it, since neither is among the expected lines.
  const std::string csv =
      "2024-01-03,CORNER COFFEE,-4.50,POSTED\n"
      "2024-01-04,SAFEWAY #12,-60.00,PENDING\n"
      "2024-01-05,Transfer to savings,-100.00,POSTED\n"
      "2024-01-06,Transfer fee,-1.00,POSTED\n"
      "2024-01-07,SAFEWAY #12,-20.00,POSTED\n"
      "2024-01-08,END OF STATEMENT,,\n"
      "2024-01-09,after the end,-1.00,POSTED\n";
  // The fourth column has the name state, so %4 and %state refer to the same value.
  const std::string fields = "fields date, description, amount, state\n";
  // In the skip case, "Transfer fee" matches both joined patterns and skip 2 drops it and the
  // SAFEWAY line of 01-07. "Transfer to savings" stays, because -100.00 has a 0 where ^-1\. wants
  // the point. In the table case the fee matches the transfer row and the later -1.00 row, so it
  // becomes "Bank fee". An empty cell in the table still assigns: it blanks the savings transfer's
  // payee. The empty line ends the table.
  const Case cases[] = {
      {"several patterns, any of them; a pattern on one field; case does not count",
       fields + "if\ncoffee\n%description ^safeway\n group 2\nif %4 pending\n group 9\n"
                "if %description ^END\n end\n",
       csv,
       {"2024-01-03 -450 CORNER COFFEE g2", "2024-01-04 -6000 SAFEWAY #12 g9",
        "2024-01-05 -10000 Transfer to savings", "2024-01-06 -100 Transfer fee",
        "2024-01-07 -2000 SAFEWAY #12 g2"}},
      {"& joins a pattern to the one before; skip N skips that many from the record",
       fields + "if transfer\n& %amount ^-1\\.\n skip 2\nif %state pending\n skip\n"
                "if end of statement\n end\n",
       csv,
       {"2024-01-03 -450 CORNER COFFEE", "2024-01-05 -10000 Transfer to savings"}},
      {"a pattern without a field sees the fields joined by commas, whatever the separator",
       "separator ;\nfields date, description, amount, state\n"
       "if ^2024-01-03,corner coffee,-4\\.50,posted$\n group 1\nif %state .\n& !\n group 8\n",
       "2024-01-03;CORNER COFFEE;-4.50;POSTED\n2024-01-04;\"A;B\";-1;POSTED\n",
       {"2024-01-03 -450 CORNER COFFEE g1", "2024-01-04 -100 A;B"}},
      {"a conditional table: a row per pattern, later rows win",
       fields + "if|account2|description\n%description safeway|Expenses:Groceries|Safeway\n"
                "transfer|Assets:Savings|\n%amount ^-1\\.00$|Expenses:Fees|Bank fee\n\n"
                "if %description ^end of\n end\n",
       csv,
       {"2024-01-03 -450 CORNER COFFEE", "2024-01-04 -6000 Safeway [Expenses:Groceries]",
        "2024-01-05 -10000  [Assets:Savings]", "2024-01-06 -100 Bank fee [Expenses:Fees]",
        "2024-01-07 -2000 Safeway [Expenses:Groceries]"}},
  };
  for (const Case& c : cases) Check(c);
}

TEST(RulesReading, LayoutOfTheFile) {
  // With a guessed mark, the last of two different marks is the decimal one, so "1,234.56" and
  // "1.234,56" are both 123456 cents. A single comma counts as decimal even before three digits:
  // "1,234" is 1.234, hence 123 cents. In the zone case, 23:30 at -0800 is already the next day in
  // UTC and 00:10 at +05:30 still the previous one, so converting either would change its date.
  const Case cases[] = {
      {"skip counts records: empty lines are none, a quoted header of two lines is one",
       "skip 2\nfields date, description, amount\n",
       "\nExported 2024-02-01\n\n\"Date\",\"Text\nmore\",\"Amount\"\n2024-01-03,a,-1\n",
       {"2024-01-03 -100 a"}},
      {"the separator of a .ssv file",
       "fields date, description, amount\n",
       "2024-01-03;a;-1,50\n",
       {"2024-01-03 -150 a"},
       "bank.SSV"},
      {"the separator of a .tsv file",
       "fields date, description, amount\n",
       "2024-01-03\ta, b\t-1.50\n",
       {"2024-01-03 -150 a, b"},
       "bank.tsv"},
      {"a separator rule wins over the file's name",
       "separator |\nfields date, description, amount\n",
       "2024-01-03|a;b|-1.50\n",
       {"2024-01-03 -150 a;b"},
       "bank.ssv"},
      {"the decimal mark guessed as hledger guesses it",
       "fields date, description, amount\n",
       "2024-01-03,a,\"1,234.56\"\n2024-01-03,b,\"1.234,56\"\n2024-01-03,c,\"12,50\"\n"
       "2024-01-03,d,\"1,234\"\n2024-01-03,e,\"100,000.5\"\n2024-01-03,f,EUR -3.00\n"
       "2024-01-03,g,$(4.00)\n2024-01-03,h,-12.00 USD\n",
       {"2024-01-03 123456 a", "2024-01-03 123456 b", "2024-01-03 1250 c", "2024-01-03 123 d",
        "2024-01-03 10000050 e", "2024-01-03 -300 f", "2024-01-03 -400 g", "2024-01-03 -1200 h"}},
      {"a decimal mark given",
       "decimal-mark ,\nfields date, description, amount\n",
       "2024-01-03,a,\"1.234,56\"\n2024-01-03,b,\"1,5\"\n",
       {"2024-01-03 123456 a", "2024-01-03 150 b"}},
      {"dates with times and zones keep the day as written",
       "date-format %Y-%m-%dT%H:%M:%S%z\nfields date, description, amount\n",
       "2024-01-03T23:30:00-0800,a,-1\n2024-01-04T00:10:00+05:30,b,-1\n",
       {"2024-01-03 -100 a", "2024-01-04 -100 b"}},
      {"a twelve-hour time and a zone's name",
       "date-format %m/%d/%Y %I:%M %p %Z\nfields date, description, amount\n",
       "01/03/2024 11:05 PM PST,a,-1\n",
       {"2024-01-03 -100 a"}},
  };
  for (const Case& c : cases) Check(c);
}

// The balances are chosen so that each possible reading order ends on a different figure; a wrong
// order therefore shows in ending_balance too.
TEST(RulesReading, TheOrderOfTheDaysAndTheEndingBalance) {
  const std::string rules = "fields date, description, amount, balance\n";
  // Newest first, as its dates show: read backwards, so the day's two
  // lines keep their order and the balance is the first line's.
  Statement newest = Read(rules,
                          "2024-01-05,e,-1,95\n2024-01-03,c,-2,96\n2024-01-03,b,-1,98\n"
                          "2024-01-01,a,99,99\n");
  EXPECT_EQ(Lines(newest), (std::vector<std::string>{"2024-01-01 9900 a", "2024-01-03 -100 b",
                                                     "2024-01-03 -200 c", "2024-01-05 -100 e"}));
  // 95 stands on the first line of the file, which is the last once the lines are reversed.
  EXPECT_EQ(newest.ending_balance, 9500);
  // One day only: nothing shows the order but the rule.
  const std::string one_day = "2024-01-03,c,-2,96\n2024-01-03,b,-1,98\n";
  // Without a rule the file's order is kept, so b comes last and its 98 is the ending balance.
  EXPECT_EQ(Read(rules, one_day).ending_balance, 9800);
  // The same two lines reversed: b now comes first and c last, with 96.
  Statement said = Read(rules + "newest-first\n", one_day);
  EXPECT_EQ(said.ending_balance, 9600);
  EXPECT_EQ(said.lines[0].payee, "b");
  // Oldest first, but each day newest first.
  Statement days = Read(rules + "intra-day-reversed\n",
                        "2024-01-03,b,-1,98\n2024-01-03,a,-1,99\n2024-01-04,d,-1,96\n"
                        "2024-01-04,c,-1,97\n");
  // The days keep their order and only the lines within each are turned round: b, a, d, c becomes
  // a, b, c, d, so the balance is d's 96.
  EXPECT_EQ(Lines(days), (std::vector<std::string>{"2024-01-03 -100 a", "2024-01-03 -100 b",
                                                   "2024-01-04 -100 c", "2024-01-04 -100 d"}));
  EXPECT_EQ(days.ending_balance, 9600);
  // balance1 is balance; a line without one leaves the last that had one.
  EXPECT_EQ(
      Read("fields date, description, amount, balance1\n", "2024-01-03,a,-1,98\n2024-01-04,b,-1,\n")
          .ending_balance,
      9800);
}

TEST(RulesReading, AHeaderNamingTheColumnsIsSkippedWhenNoSkipIsGiven) {
  // The last column is named _ while the header calls it Reference. The line still counts as a
  // header, so that column is not held against it; AMOUNT shows that case is not either.
  const std::string rules = "fields date, description, amount, _\n";
  const std::string csv = "Date,Description,AMOUNT,Reference\n2024-01-03,a,-1,x\n";
  Statement statement = Read(rules, csv);
  EXPECT_EQ(Lines(statement), std::vector<std::string>{"2024-01-03 -100 a"});
  // The skip is reported with file and line, so a dropped first line does not go unnoticed by the
  // user.
  EXPECT_EQ(statement.notes,
            std::vector<std::string>{"s.csv:1: names the columns: skipped as a header"});
  // Given a skip, the rules say what to skip.
  EXPECT_EQ(Read("skip 0\n" + rules, csv).bad.size(), 1u);
  // A first line of other names is data.
  EXPECT_EQ(Read(rules, "Posted,Text,Amount,Ref\n2024-01-03,a,-1,x\n").bad.size(), 1u);
}

TEST(RulesReading, IncludedFiles) {
  MemoryRulesFiles files;
  // The nested include gives a bare name, which must resolve against /bank/common, the directory
  // of this file, and not against that of the main rules.
  files.files["/bank/common/categories.rules"] =
      "# shared by every bank's rules\nif coffee\n account2 Expenses:Food\ninclude more.rules\n";
  files.files["/bank/common/more.rules"] = "if rent\n account2 Expenses:Housing\n";
  CsvFormat format;
  // The main rules are passed as text; their path serves to resolve includes and to name the file
  // in messages.
  ReadCsvRules("fields date, description, amount\ninclude common/categories.rules\n",
               "/bank/checking.rules", format, files);
  Statement statement = ReadCsv("2024-01-03,Coffee,-4.50\n2024-01-04,Rent,-900\n", format, "s.csv");
  EXPECT_EQ(Lines(statement),
            (std::vector<std::string>{"2024-01-03 -450 Coffee [Expenses:Food]",
                                      "2024-01-04 -90000 Rent [Expenses:Housing]"}));

  // The main rules text and the whole message expected from it, compared exactly.
  struct Fault {
    std::string main;
    std::string message;
  };
  // Written with "./" so that the loop is found only if paths are normalized before they are
  // compared.
  files.files["/bank/loop.rules"] = "include ./checking.rules\n";
  files.files["/bank/bad.rules"] = "bogus\n";
  const Fault faults[] = {
      {"include loop.rules\n",
       "/bank/loop.rules:1: include /bank/checking.rules makes a loop: /bank/checking.rules "
       "includes /bank/loop.rules"},
      {"include /bank/checking.rules\n",
       "/bank/checking.rules:1: include /bank/checking.rules makes a loop: /bank/checking.rules "
       "includes /bank/checking.rules"},
      {"include missing.rules\n",
       "/bank/checking.rules:1: include: /bank/missing.rules: No such file or directory"},
      {"bogus 1\ninclude bad.rules\nalso bogus\n",
       "/bank/checking.rules:1: unknown rule \"bogus\"\n/bank/bad.rules:1: unknown rule "
       "\"bogus\"\n/bank/checking.rules:3: unknown rule \"also\""},
  };
  for (const Fault& fault : faults) {
    // Keeps the stored file the same as the text passed in, since some of these rules include it
    // by path.
    files.files["/bank/checking.rules"] = fault.main;
    // A new format for each fault, so rules taken before one error cannot affect the next.
    CsvFormat any;
    try {
      ReadCsvRules(fault.main, "/bank/checking.rules", any, files);
      // Reached only when nothing was thrown. It records a failure without leaving the test, so
      // the remaining faults are still tried.
      ADD_FAILURE() << fault.main << " was taken";
    } catch (const ImportError& e) {
      EXPECT_EQ(e.what(), fault.message);
    }
  }
}

}  // namespace
}  // namespace tw

/*
 * Gives CSV text, from the fixtures or written out in a test, to ReadCsv and compares the
 * Statement it returns. A test fills CsvChoices, MakeCsvFormat turns them into a CsvFormat, and
 * ReadCsv takes the text, that format and the file name its messages carry. Good records come back
 * in lines and faulty ones in bad, which Describe turns into a message. The last test stops at
 * MakeCsvFormat, which throws ImportError for choices it cannot use.
 */
#include "import/CsvReader.h"

#include <gtest/gtest.h>

#include <string>

#include "import/CsvFormat.h"
#include "import/FileText.h"
#include "import/Fixtures.h"

namespace tw {
namespace {

using test::Fixture;

CsvFormat Format(const char* columns) {
  CsvChoices choices;
  choices.columns = columns;
  return MakeCsvFormat(choices);
}

// Flattens a line so that one comparison covers date, amount, payee and check. Nothing is padded
// and the cents keep their sign: 4.50 paid on 3 January gives "2024-1-3 -450 CORNER COFFEE". An
// empty check number adds nothing.
std::string Shown(const StatementLine& line) {
  return std::to_string(line.date.year) + "-" + std::to_string(line.date.month) + "-" +
         std::to_string(line.date.day) + " " + std::to_string(line.cents) + " " + line.payee +
         (line.check_number.empty() ? "" : " #" + line.check_number);
}

TEST(ReadCsv, OneSignedAmountColumn) {
  CsvChoices choices;
  choices.columns = "date,payee,amount,check";
  choices.date_format = "%m/%d/%Y";
  choices.skip = 1;
  Statement statement =
      ReadCsv(ReadFileText(Fixture("signed.csv")), MakeCsvFormat(choices), "signed.csv");
  // The message after << is evaluated when the assertion fails, so bad[0] is read only if bad has
  // an element.
  ASSERT_TRUE(statement.bad.empty()) << Describe(statement, statement.bad[0]);
  ASSERT_EQ(statement.lines.size(), 6u);
  EXPECT_EQ(Shown(statement.lines[0]), "2024-1-3 -450 CORNER COFFEE");
  EXPECT_EQ(Shown(statement.lines[1]), "2024-1-5 -25000 LANDLORD, LLC #1042");
  EXPECT_EQ(Shown(statement.lines[2]), "2024-1-10 150000 ACME PAYROLL");
  EXPECT_EQ(Shown(statement.lines[3]), "2024-1-12 -10000 TRANSFER TO SAVINGS");
  EXPECT_EQ(statement.lines[1].line, 3);
  EXPECT_FALSE(statement.ending_balance);
}

TEST(ReadCsv, DebitAndCreditColumnsWithABalanceNewestFirst) {
  CsvChoices choices;
  choices.columns = "date,payee,debit,credit,balance";
  choices.skip = 1;
  Statement statement = ReadCsv(ReadFileText(Fixture("debit-credit.csv")), MakeCsvFormat(choices),
                                "debit-credit.csv");
  ASSERT_TRUE(statement.bad.empty());
  ASSERT_EQ(statement.lines.size(), 4u);
  // In the order they happened, the file read backwards.
  EXPECT_EQ(Shown(statement.lines[3]), "2024-1-31 42 Interest");
  EXPECT_EQ(Shown(statement.lines[2]), "2024-1-20 -12000 Electric Co");
  EXPECT_EQ(Shown(statement.lines[0]), "2024-1-3 -450 Coffee");
  // Turning the order round keeps the line numbers of the file: header on 1, transactions on 2 to
  // 5, the oldest at the bottom.
  EXPECT_EQ(statement.lines[0].line, 5);
  // The balance after the latest transaction: the first line of this file.
  EXPECT_EQ(statement.ending_balance, 123161);
}

TEST(ReadCsv, EndingBalanceOfAFileInDateOrderIsOnItsLastLine) {
  // Two lines share the latest date, so the date alone cannot settle which balance is the ending
  // one. The file runs from old to new, so c's 7.00 counts; b's would give 800.
  Statement statement =
      ReadCsv("2024-01-02,a,-1.00,9.00\n2024-01-03,b,-1.00,8.00\n2024-01-03,c,-1.00,7.00\n",
              Format("date,payee,amount,balance"), "f.csv");
  EXPECT_EQ(statement.ending_balance, 700);
}

// european.csv's layout: day-first dates, semicolons, a decimal comma.
CsvChoices EuropeanChoices() {
  CsvChoices choices;
  choices.columns = "date,payee,amount";
  choices.date_format = "%d.%m.%Y";
  choices.delimiter = ";";
  choices.skip = 1;
  choices.decimal_comma = true;
  return choices;
}

TEST(ReadCsv, DayFirstDecimalCommaLatin1) {
  CsvChoices choices = EuropeanChoices();
  choices.encoding = "latin1";
  Statement statement =
      ReadCsv(ReadFileText(Fixture("european.csv")), MakeCsvFormat(choices), "european.csv");
  ASSERT_TRUE(statement.bad.empty()) << Describe(statement, statement.bad[0]);
  ASSERT_EQ(statement.lines.size(), 4u);
  // The literals are split because a hex escape takes in every hex digit after it: without the
  // break, \xA4 would run on into the c of "ckerei".
  EXPECT_EQ(Shown(statement.lines[0]),
            "2024-1-3 -450 B\xC3\xA4"
            "ckerei M\xC3\xBCller");
  EXPECT_EQ(Shown(statement.lines[1]),
            "2024-1-5 -125000 Miete Stra\xC3\x9F"
            "e 5");
  EXPECT_EQ(Shown(statement.lines[2]),
            "2024-1-10 250000 Gehalt Firma Gr\xC3\xB6\xC3\x9F"
            "e");
}

TEST(ReadCsv, Latin1ReadAsUtf8IsABadLineNamingTheEncoding) {
  CsvChoices choices = EuropeanChoices();
  Statement statement =
      ReadCsv(ReadFileText(Fixture("european.csv")), MakeCsvFormat(choices), "european.csv");
  ASSERT_EQ(statement.bad.size(), 4u);
  EXPECT_EQ(Describe(statement, statement.bad[0]),
            "european.csv:2: payee: not UTF-8 text (name the file's encoding: latin1 or cp1252)");
}

TEST(ReadCsv, EachKindOfBadLineNamesItsLineAndField) {
  Statement statement = ReadCsv(
      ReadFileText(Fixture("bad.csv")),
      [] {
        CsvChoices choices;
        choices.columns = "date,payee,amount";
        choices.skip = 1;
        return MakeCsvFormat(choices);
      }(),
      "bad.csv");
  ASSERT_EQ(statement.lines.size(), 1u);
  EXPECT_EQ(statement.lines[0].payee, "Good one");
  // A zero amount is counted apart: it is neither a line nor a bad line, so no message below
  // speaks of it.
  EXPECT_EQ(statement.zero_amounts, 1);
  std::vector<std::string> messages;
  for (const BadLine& bad : statement.bad) messages.push_back(Describe(statement, bad));
  // Comparing the whole vector fixes the order and number of messages too. 2070 is refused because
  // its two digits, 70, stand for 1970 in the entries.
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "bad.csv:3: date: \"2024-13-01\" is not a date of the form YYYY-MM-DD",
                "bad.csv:4: date: \"2000-01-05\": the year 2000 does not fit the two-digit year "
                "of the entries (1969-1999, 2001-2068)",
                "bad.csv:5: date: \"2070-01-05\": the year 2070 does not fit the two-digit year "
                "of the entries (1969-1999, 2001-2068)",
                "bad.csv:6: amount: \"12.3x\" is not a number",
                "bad.csv:7: amount: \"-1000000.00\" is out of range: an entry holds at most "
                "999,999.99",
                "bad.csv:8: has 2 fields; the columns name 3",
                "bad.csv:10: date: \"2024-02-30\" is not a date of the form YYYY-MM-DD",
                "bad.csv:11: a quoted field is not closed",
            }));
}

TEST(ReadCsv, QuotedFieldsHoldSeparatorsQuotesAndLineEnds) {
  Statement statement = ReadCsv(
      "2024-01-02,\"Say \"\"hi\"\", then\nmore\",-1.00\r\n"
      "2024-01-03,  \"padded\"  ,-2.00\r\r"
      "2024-01-04,last,-3.00",
      Format("date,payee,amount"), "q.csv");
  ASSERT_TRUE(statement.bad.empty()) << Describe(statement, statement.bad[0]);
  ASSERT_EQ(statement.lines.size(), 3u);
  EXPECT_EQ(statement.lines[0].payee, "Say \"hi\", then\nmore");
  EXPECT_EQ(statement.lines[1].line, 3);  // the quoted line end counts
  EXPECT_EQ(statement.lines[1].payee, "padded");
  EXPECT_EQ(statement.lines[2].line, 5);
}

TEST(ReadCsv, DebitAndCreditAmountsAndTheirFaults) {
  Statement statement = ReadCsv(
      "2024-01-02,a,5.00,\n"
      "2024-01-02,b,,7.00\n"
      "2024-01-02,c,0.00,2.00\n"
      "2024-01-02,d,,\n"
      "2024-01-02,e,x,\n"
      "2024-01-02,f,-4.50,\n"
      "2024-01-02,g,(3.00),\n"
      "2024-01-02,h,,-6.00\n",
      Format("date,payee,debit,credit"), "dc.csv");
  // A debit is money out and a credit money in, signed or not.
  std::vector<std::int64_t> cents;
  for (const StatementLine& line : statement.lines) cents.push_back(line.cents);
  // A zero debit gives way to the credit: c's 0.00 and 2.00 make 200. The column sets the sign, so
  // debits of -4.50 and (3.00) are -450 and -300, and a credit of -6.00 is 600.
  EXPECT_EQ(cents, (std::vector<std::int64_t>{-500, 700, 200, -450, -300, 600}));
  ASSERT_EQ(statement.bad.size(), 2u);
  EXPECT_EQ(Describe(statement, statement.bad[0]), "dc.csv:4: debit: no amount in debit or credit");
  EXPECT_EQ(Describe(statement, statement.bad[1]), "dc.csv:5: debit: \"x\" is not a number");
}

TEST(ReadCsv, CheckNumbers) {
  Statement statement = ReadCsv(
      "2024-01-02,a,-1.00,0042\n"
      "2024-01-02,b,-1.00,#77\n"
      "2024-01-02,c,-1.00,0\n"
      "2024-01-02,d,-1.00,12a\n"
      "2024-01-02,e,-1.00,TXN-4F7Q2\n",
      Format("date,payee,amount,check"), "c.csv");
  ASSERT_EQ(statement.lines.size(), 5u);
  EXPECT_TRUE(statement.bad.empty());
  // Leading zeros and a # are dropped; a number of nothing but zeros leaves an empty string.
  EXPECT_EQ(statement.lines[0].check_number, "42");
  EXPECT_EQ(statement.lines[1].check_number, "77");
  EXPECT_EQ(statement.lines[2].check_number, "");
  // A code that is no number (a PayPal or Stripe id) gives no check number.
  EXPECT_EQ(statement.lines[3].check_number, "");
  EXPECT_EQ(statement.lines[4].check_number, "");
}

TEST(ReadCsv, BlankLinesAndAByteOrderMarkArePassedOver) {
  // The byte order mark has to go before the first field is read, or "2024-01-02" would not be a
  // date. The row " , ," has its three fields but all are blank, so it passes as a blank line.
  Statement statement = ReadCsv(
      "\xEF\xBB\xBF"
      "2024-01-02,a,-1.00\n\n , ,\n2024-01-03,b,2\n",
      Format("date,payee,amount"), "b.csv");
  EXPECT_TRUE(statement.bad.empty());
  EXPECT_EQ(statement.lines.size(), 2u);
}

TEST(MakeCsvFormat, RefusesColumnsItCannotUse) {
  struct Case {
    const char* columns;
    const char* message;
  };
  const Case cases[] = {
      {"date,payee", "the columns need an amount, or debit and credit in its place"},
      {"payee,amount", "the columns need a date"},
      {"date,amount,amount", "the columns name one field twice"},
      {"date,amount,debit", "the columns need an amount, or debit and credit in its place"},
      {"date,ammount",
       "unknown column \"ammount\" (known: date, payee, amount, debit, credit, "
       "check, balance, _)"},
  };
  for (const Case& c : cases) {
    CsvChoices choices;
    choices.columns = c.columns;
    try {
      MakeCsvFormat(choices);
      // ADD_FAILURE records the miss and lets the loop go on to the remaining cases.
      ADD_FAILURE() << c.columns << " was taken";
    } catch (const ImportError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  CsvChoices none;
  EXPECT_THROW(MakeCsvFormat(none), ImportError);
  CsvChoices encoding;
  // These columns are enough by themselves, even without a payee, so the encoding is what gets
  // refused.
  encoding.columns = "date,amount";
  encoding.encoding = "ebcdic";
  EXPECT_THROW(MakeCsvFormat(encoding), ImportError);
}

}  // namespace
}  // namespace tw

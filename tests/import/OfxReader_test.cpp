/*
 * Checks that bank and card statements in OFX form are turned into dated lines with signed cents,
 * payees and check numbers, along with an ending balance. Most tests give the reader the path of a
 * fixture, a display name for its messages and an account choice, which may be empty when the file
 * holds one account. Results are flattened to short strings so that a failure shows the whole
 * line. Errors are compared by their full text, since the user picks an account from the list in
 * it. Some tests change the time zone or standard error of the whole process and put it back
 * before they end.
 */
#include "import/OfxReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "import/DateFormat.h"
#include "import/Fixtures.h"
#include "import/OfxValues.h"
#include "support/TempDir.h"

namespace tw {
namespace {

using test::Fixture;

// Gives date, cents, payee and, if there is one, the check number after " #": "2024-01-05 -25000
// Landlord LLC #1042". Cents are printed as the stored integer, so no rounding for display can
// hide a difference.
std::string Shown(const StatementLine& line) {
  return IsoDate(line.date) + " " + std::to_string(line.cents) + " " + line.payee +
         (line.check_number.empty() ? "" : " #" + line.check_number);
}

TEST(ReadOfx, ABankStatement) {
  Statement statement = ReadOfx(Fixture("statement.ofx"), "statement.ofx", "");
  EXPECT_TRUE(statement.bad.empty());
  // A transaction of zero is counted here and is neither a line nor a bad line.
  EXPECT_EQ(statement.zero_amounts, 1);
  ASSERT_EQ(statement.lines.size(), 7u);
  EXPECT_EQ(Shown(statement.lines[0]), "2024-01-03 -450 Corner Coffee");
  // Two equal purchases on one day are two transactions; the reader must not fold them into one.
  EXPECT_EQ(Shown(statement.lines[1]), "2024-01-03 -450 Corner Coffee");
  EXPECT_EQ(Shown(statement.lines[2]), "2024-01-05 -25000 Landlord LLC #1042");
  EXPECT_EQ(Shown(statement.lines[3]), "2024-01-10 150000 ACME PAYROLL");
  EXPECT_EQ(Shown(statement.lines[4]), "2024-01-12 -7525 Big Number Check #12345");
  // The file's cp1252 comes out as UTF-8.
  EXPECT_EQ(Shown(statement.lines[5]),
            "2024-01-20 -123456 \xC3\x89lectricit\xC3\xA9 de Montr\xC3\xA9"
            "al Hydro");
  EXPECT_EQ(Shown(statement.lines[6]), "2024-01-31 42 Interest");
  // The seven lines add up to -6839 cents, so an account that stood at 1000.00 ends at 931.61.
  EXPECT_EQ(statement.ending_balance, 93161);
}

TEST(ReadOfx, ACreditCardStatement) {
  Statement statement = ReadOfx(Fixture("card.qfx"), "card.qfx", "");
  ASSERT_EQ(statement.lines.size(), 2u);
  EXPECT_EQ(Shown(statement.lines[0]), "2024-01-08 -6310 BOOKSHOP");
  EXPECT_EQ(Shown(statement.lines[1]), "2024-01-25 20000 PAYMENT THANK YOU");
  // What is owed on a card is a negative balance: 413.27 owed reads as -41327.
  EXPECT_EQ(statement.ending_balance, -41327);
}

TEST(ReadOfx, SeveralAccountsNeedAChoiceAndAreListed) {
  const std::string file = Fixture("several-accounts.ofx");
  const char* listed =
      "\n  1111  checking  Bank account 1111"
      "\n  2222  savings  Bank account 2222";
  // The failure inside the try is needed because a call that returns normally would skip the catch
  // and its checks, and the test would pass.
  try {
    ReadOfx(file, "several.ofx", "");
    ADD_FAILURE() << "no account was chosen";
  } catch (const ImportError& e) {
    EXPECT_EQ(
        std::string(e.what()),
        std::string("several.ofx holds several accounts; name the one to import by its number:") +
            listed);
  }
  try {
    ReadOfx(file, "several.ofx", "9999");
    ADD_FAILURE() << "an account not in the file was taken";
  } catch (const ImportError& e) {
    EXPECT_EQ(std::string(e.what()),
              std::string("several.ofx holds no account 9999; it holds:") + listed);
  }
  Statement savings = ReadOfx(file, "several.ofx", "2222");
  ASSERT_EQ(savings.lines.size(), 2u);
  EXPECT_EQ(Shown(savings.lines[0]), "2024-01-05 30000 Savings deposit");
  EXPECT_EQ(savings.ending_balance, 529000);
  // The bank's and the account's numbers together, blanks or not, choose too.
  EXPECT_EQ(ReadOfx(file, "several.ofx", "1210002481111").lines.size(), 1u);
}

TEST(ReadOfx, BadTransactionsAreNamedAndAmountsRoundedToTheCent) {
  Statement statement = ReadOfx(Fixture("bad.ofx"), "b.ofx", "");
  ASSERT_EQ(statement.lines.size(), 2u);
  // Lines keep the file's order: February 29 comes before February 2, so nothing is sorted by
  // date.
  EXPECT_EQ(Shown(statement.lines[0]), "2024-02-29 -700 Leap day");
  // The half cent rounds away from zero, as in a CSV file.
  EXPECT_EQ(Shown(statement.lines[1]), "2024-02-02 -101 Half a cent");
  std::vector<std::string> messages;
  for (const BadLine& bad : statement.bad) messages.push_back(Describe(statement, bad));
  // Transactions are numbered by their place in the file with the good ones counted, hence 1, 3
  // and 5. The messages carry the display name b.ofx, not the fixture's own name.
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "b.ofx: date: transaction 1 (FITID y1) of 2000-03-01: the year does not fit the "
                "two-digit year of the entries (1969-1999, 2001-2068)",
                "b.ofx: amount: transaction 3 (FITID y3): the amount is out of range: an entry "
                "holds at most 999,999.99",
                "b.ofx: date: transaction 5 (FITID y5) of 2069-01-01: the year does not fit the "
                "two-digit year of the entries (1969-1999, 2001-2068)",
            }));
}

// Sets TZ for its lifetime.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    // The old value is copied because setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    // The C library keeps the zone it last read, so it has to be told to read TZ again, here and
    // after restoring.
    tzset();
  }
  ~TimeZone() {
    // An unset TZ and an empty one mean different things, so the optional records whether there
    // was a value and the variable is removed if there was none.
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(ReadOfx, ADateWithoutTimeKeepsItsDayInEveryTimeZone) {
  // A date alone is its day, never moved by the time zone of the machine:
  // in Kiritimati (UTC+14) midday UTC is already the next day.
  for (const char* zone : {"Pacific/Kiritimati", "Etc/GMT+12", "Pacific/Pago_Pago", "UTC"}) {
    TimeZone tz(zone);
    Statement statement = ReadOfx(Fixture("statement.ofx"), "statement.ofx", "");
    ASSERT_FALSE(statement.lines.empty());
    EXPECT_EQ(IsoDate(statement.lines[0].date), "2024-01-03") << zone;
  }
}

TEST(ReadOfx, WritesNothingToStandardErrorOverABrokenFile) {
  tw::testing::TempDir dir;
  dir.Write("broken.ofx", "OFXHEADER:100\n\n<OFX><BANKMSGSRSV1><STMTRS><BANKTRANLIST>\n");
  // Anything still buffered is written to the real standard error first, so that it is not taken
  // for the reader's output.
  std::fflush(stderr);
  int saved = dup(STDERR_FILENO);
  std::FILE* captured = std::tmpfile();
  // The descriptor itself is redirected rather than the C stream, so that output written through
  // C++ streams or straight to the descriptor is caught too.
  dup2(fileno(captured), STDERR_FILENO);
  EXPECT_THROW(ReadOfx((dir / "broken.ofx").string(), "broken.ofx", ""), ImportError);
  std::fflush(stderr);
  // Standard error is restored before the next expectation, so that a failure message does not end
  // up in the temporary file.
  dup2(saved, STDERR_FILENO);
  close(saved);
  // The two descriptors share one file offset after dup2, so a position of 0 means that nothing
  // was written through standard error.
  EXPECT_EQ(std::ftell(captured), 0) << "the reader wrote to standard error";
  std::fclose(captured);
}

std::vector<std::string> Payees(const Statement& statement) {
  std::vector<std::string> payees;
  for (const StatementLine& line : statement.lines) payees.push_back(line.payee);
  return payees;
}

// Returns the error's text, or "taken" when the statement was read, so a choice wrongly accepted
// shows up as a plain mismatch.
std::string Listed(const char* file, const std::string& account) {
  try {
    ReadOfx(Fixture(file), file, account);
  } catch (const ImportError& e) {
    return e.what();
  }
  return "taken";
}

TEST(ReadOfx, StatementsSharingAnAccountNumberAreToldApartByTheirTypes) {
  const std::string accounts =
      "\n  7001234  checking  Bank account 7001234"
      "\n  7001234  savings  Bank account 7001234";
  EXPECT_EQ(Listed("joint.ofx", ""),
            "joint.ofx holds several accounts; name the one to import by its number:" + accounts);
  // The number alone fits both statements here, so the message asks for number and type together.
  EXPECT_EQ(Listed("joint.ofx", "7001234"),
            "joint.ofx holds several accounts 7001234; name the one to import by its number and "
            "type (7001234:TYPE):" +
                accounts);
  // Credit card is a type the reader knows but this file lacks, so the answer lists what is there.
  // For "brokerage" the test asks for a ChoiceError instead.
  EXPECT_EQ(Listed("joint.ofx", "7001234:creditcard"),
            "joint.ofx holds no account 7001234:creditcard; it holds:" + accounts);
  EXPECT_THROW(ReadOfx(Fixture("joint.ofx"), "joint.ofx", "7001234:brokerage"), ChoiceError);

  // Each statement keeps its own transactions and balance: the checking
  // statement's balance is empty, the savings one lacks its closing tag.
  Statement checking = ReadOfx(Fixture("joint.ofx"), "joint.ofx", "7001234:checking");
  EXPECT_EQ(checking.lines.size(), 7u);
  // An empty balance is no balance, not a balance of zero.
  EXPECT_FALSE(checking.ending_balance);
  // The type is matched without regard to case: "Savings" finds the savings statement.
  Statement savings = ReadOfx(Fixture("joint.ofx"), "joint.ofx", "7001234:Savings");
  ASSERT_EQ(savings.lines.size(), 2u);
  EXPECT_EQ(Shown(savings.lines[0]), "2024-02-16 50000 TRANSFER FROM CHECKING");
  EXPECT_EQ(savings.ending_balance, 850412);
}

TEST(ReadOfx, PayeesKeepEveryCharacter) {
  // A bare "&" is the character, in SGML and in XML ("B&H"); entities and
  // character references are what they stand for.
  EXPECT_EQ(Payees(ReadOfx(Fixture("joint.ofx"), "joint.ofx", "7001234:checking")),
            (std::vector<std::string>{"PG&E WEB ONLINE", "AT&T*BILL PAYMENT", "K&L WINES & SPIRITS",
                                      "Check 415", "PAYPAL *STREAMCO", "ACME CORP PAYROLL",
                                      "INTEREST PAID"}));
  EXPECT_EQ(Payees(ReadOfx(Fixture("card.ofx"), "card.ofx", "")),
            (std::vector<std::string>{"Caf\xC3\xA9 \"Le Bon\" & Fils", "B&H PHOTO \xE2\x80\x94 NYC",
                                      "PAYMENT - THANK YOU", "INTEREST CHARGE ON PURCHASES"}));
}

TEST(ReadOfx, InterestCodesSignsAndTimes) {
  Statement checking = ReadOfx(Fixture("joint.ofx"), "joint.ofx", "7001234:checking");
  ASSERT_EQ(checking.lines.size(), 7u);
  EXPECT_TRUE(checking.bad.empty());
  EXPECT_EQ(Shown(checking.lines[3]), "2024-02-12 -30000 Check 415 #415");
  // A code that is no number: no check number, and the line is taken.
  EXPECT_EQ(Shown(checking.lines[4]), "2024-02-14 -1500 PAYPAL *STREAMCO");
  EXPECT_TRUE(checking.lines[6].interest);
  EXPECT_FALSE(checking.lines[5].interest);
  EXPECT_TRUE(ReadOfx(Fixture("joint.ofx"), "joint.ofx", "7001234:savings").lines[1].interest);

  // A card's charges are money out and its payments money in, by their
  // signs; its interest charge stays money out.
  Statement card = ReadOfx(Fixture("card.ofx"), "card.ofx", "");
  ASSERT_EQ(card.lines.size(), 4u);
  // 18:30 in California is 02:30 the next day in UTC.
  EXPECT_EQ(Shown(card.lines[0]), "2024-02-04 -2340 Caf\xC3\xA9 \"Le Bon\" & Fils");
  EXPECT_EQ(card.lines[2].cents, 25000);
  EXPECT_EQ(card.lines[3].cents, -317);
  // The interest mark is for interest received. This charge of 3.17 is money out, so it stays an
  // ordinary line.
  EXPECT_FALSE(card.lines[3].interest);
  EXPECT_EQ(card.ending_balance, -101744);
}

TEST(ReadOfx, ElementsWhoseEndTagsAreLeftOutOrWrittenOddly) {
  struct Case {
    const char* balance;  // the LEDGERBAL aggregate as the file writes it
    std::optional<std::int64_t> cents;
  };
  // The first three all give 12.50: with end tags left out, with them written, and with a decimal
  // comma in an aggregate that is not closed. A balance that is self-closed, empty, blank or
  // absent gives none, which must stay distinct from 0.
  const Case cases[] = {
      {"<LEDGERBAL><BALAMT>12.50<DTASOF>20240131</LEDGERBAL>", 1250},
      {"<LEDGERBAL><BALAMT>12.50</BALAMT><DTASOF>20240131</DTASOF></LEDGERBAL>", 1250},
      {"<LEDGERBAL><BALAMT>12,50<DTASOF>20240131", 1250},  // closed by </STMTRS>
      {"<LEDGERBAL><BALAMT/><DTASOF>20240131</LEDGERBAL>", std::nullopt},
      {"<LEDGERBAL><BALAMT></BALAMT><DTASOF>20240131</LEDGERBAL>", std::nullopt},
      {"<LEDGERBAL><BALAMT> <DTASOF>20240131</LEDGERBAL>", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    // The statement has one transaction and the balance follows it, so each case also shows that
    // an odd balance does not cost the transaction before it.
    std::string file = std::string(
                           "OFXHEADER:100\n\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS>"
                           "<BANKACCTFROM><ACCTID>9<ACCTTYPE>CHECKING</BANKACCTFROM>"
                           "<BANKTRANLIST><STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20240102"
                           "<TRNAMT>-1.00<NAME>One</STMTTRN></BANKTRANLIST>") +
                       c.balance + "</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>";
    Statement statement = ReadOfxText(file, "f.ofx", "");
    EXPECT_EQ(statement.ending_balance, c.cents) << c.balance;
    EXPECT_EQ(Payees(statement), std::vector<std::string>{"One"}) << c.balance;
  }
}

TEST(OfxDay, TheDayInUtc) {
  struct Case {
    const char* text;
    const char* day;  // "" for none
  };
  // The offset is subtracted to reach UTC. 23:00 at -5 is 04:00 on the 6th, 01:00 at +9 is 16:00
  // on the 4th, and 05:00 at +5.5 is 23:30 on the 4th. 00:30 on March 1 at +1 falls back to
  // February 29, as 2024 is a leap year. Seven digits, February 30, a "T", hour 25 and a zone
  // without an offset give no day.
  const Case cases[] = {
      {"20240105", "2024-01-05"},
      {"20240105[+14:LINT]", "2024-01-05"},  // a date alone keeps its day
      {"202401051200", "2024-01-05"},
      {"20240105120000[-5:EST]", "2024-01-05"},
      {"20240105230000.000[-5:EST]", "2024-01-06"},
      {"20240105010000[+9:JST]", "2024-01-04"},
      {"20240105050000[+5.5:IST]", "2024-01-04"},
      {"20241231230000[-2]", "2025-01-01"},
      {"20240301003000[+1:CET]", "2024-02-29"},
      {"20240105235959", "2024-01-05"},  // no zone: UTC already
      {"2024010", ""},
      {"20240230", ""},
      {"20240105T1200", ""},
      {"20240105250000", ""},
      {"20240105120000[EST]", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::optional<StatementDate> day = OfxDay(c.text);
    EXPECT_EQ(day ? IsoDate(*day) : "", c.day) << c.text;
  }
}

TEST(LooksLikeOfx, ByItsHeaderOrItsElement) {
  EXPECT_TRUE(LooksLikeOfx("OFXHEADER:100\nDATA:OFXSGML\n"));
  // A byte order mark, an XML declaration, leading blank lines and lower case must not hide the
  // format.
  EXPECT_TRUE(
      LooksLikeOfx("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<?OFX OFXHEADER=\"200\"?>\n<OFX>"));
  EXPECT_TRUE(LooksLikeOfx("\n\n<ofx>\n"));
  // The letters OFX inside a payee are not enough, or this CSV file would go to the wrong reader.
  EXPECT_FALSE(LooksLikeOfx("date,payee,amount\n2024-01-01,OFX Corp,-1\n"));
  EXPECT_FALSE(LooksLikeOfx(""));
}

}  // namespace
}  // namespace tw

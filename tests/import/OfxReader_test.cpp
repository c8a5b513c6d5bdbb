/*
 * Reads OFX and QFX fixtures through ReadOfx and checks the Statement that comes out, before any
 * of it becomes an entry. ReadOfx takes the path, the name to use in messages, and the number of
 * the account wanted, empty when none is chosen. Unusable transactions are collected in `bad`
 * while the others are still read; a file that cannot be read as a whole, or an unclear account,
 * ends in an ImportError. The remaining tests guard against effects of the surroundings: the time
 * zone, and libofx's output to standard error.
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
#include "support/TempDir.h"

namespace tw {
namespace {

using test::Fixture;

// Puts a line into one string, such as "2024-01-05 -25000 Landlord LLC #1042", so one comparison
// covers all four fields. Amounts are in cents, negative for money out.
std::string Shown(const StatementLine& line) {
  return IsoDate(line.date) + " " + std::to_string(line.cents) + " " + line.payee +
         (line.check_number.empty() ? "" : " #" + line.check_number);
}

TEST(ReadOfx, ABankStatement) {
  Statement statement = ReadOfx(Fixture("statement.ofx"), "statement.ofx", "");
  EXPECT_TRUE(statement.bad.empty());
  // A transaction of zero is counted but gives no line, and it is not reported as bad.
  EXPECT_EQ(statement.zero_amounts, 1);
  ASSERT_EQ(statement.lines.size(), 7u);
  EXPECT_EQ(Shown(statement.lines[0]), "2024-01-03 -450 Corner Coffee");
  EXPECT_EQ(Shown(statement.lines[1]), "2024-01-03 -450 Corner Coffee");
  EXPECT_EQ(Shown(statement.lines[2]), "2024-01-05 -25000 Landlord LLC #1042");
  EXPECT_EQ(Shown(statement.lines[3]), "2024-01-10 150000 ACME PAYROLL");
  // The reader keeps 12345 as the check number; moving it into the payee is left to the import
  // plan.
  EXPECT_EQ(Shown(statement.lines[4]), "2024-01-12 -7525 Big Number Check #12345");
  // The file's cp1252 comes through libofx as UTF-8.
  EXPECT_EQ(Shown(statement.lines[5]),
            "2024-01-20 -123456 \xC3\x89lectricit\xC3\xA9 de Montr\xC3\xA9"
            "al Hydro");
  EXPECT_EQ(Shown(statement.lines[6]), "2024-01-31 42 Interest");
  EXPECT_EQ(statement.ending_balance, 93161);
}

TEST(ReadOfx, ACreditCardStatement) {
  Statement statement = ReadOfx(Fixture("card.qfx"), "card.qfx", "");
  ASSERT_EQ(statement.lines.size(), 2u);
  EXPECT_EQ(Shown(statement.lines[0]), "2024-01-08 -6310 BOOKSHOP");
  EXPECT_EQ(Shown(statement.lines[1]), "2024-01-25 20000 PAYMENT THANK YOU");
  // Money owed on the card is a negative balance, here 413.27, while a payment to the card is a
  // positive line.
  EXPECT_EQ(statement.ending_balance, -41327);
}

TEST(ReadOfx, SeveralAccountsNeedAChoiceAndAreListed) {
  const std::string file = Fixture("several-accounts.ofx");
  // Both refusals end in this same list, so the user can pick a number from either message.
  const char* listed =
      "\n  1111  checking  Bank account 1111"
      "\n  2222  savings  Bank account 2222";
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
  // libofx's own account id, blanks or not, chooses too.
  EXPECT_EQ(ReadOfx(file, "several.ofx", "1210002481111").lines.size(), 1u);
}

TEST(ReadOfx, BadTransactionsAreNamedAndAmountsRoundedToTheCent) {
  // Bad transactions do not throw. They keep their place in the file's count, 1, 3 and 5 here, and
  // the good ones between them are still returned.
  Statement statement = ReadOfx(Fixture("bad.ofx"), "b.ofx", "");
  ASSERT_EQ(statement.lines.size(), 2u);
  EXPECT_EQ(Shown(statement.lines[0]), "2024-02-29 -700 Leap day");
  // The half cent rounds away from zero, as in a CSV file.
  EXPECT_EQ(Shown(statement.lines[1]), "2024-02-02 -101 Half a cent");
  std::vector<std::string> messages;
  for (const BadLine& bad : statement.bad) messages.push_back(Describe(statement, bad));
  // The year 2000 is missing from both ranges in the message, so a date in it is refused just like
  // 2069.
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
    // The value is copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    // Makes the C library take up the new TZ for its local time functions.
    tzset();
  }
  // Runs on an early return from a failed ASSERT too, so later tests never see the changed zone.
  ~TimeZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Empty when TZ was not set at all, which is restored by unsetting it rather than by setting an
  // empty value.
  std::optional<std::string> old_;
};

TEST(ReadOfx, ADateWithoutTimeKeepsItsDayInEveryTimeZone) {
  // libofx gives a date alone as late morning UTC: in Kiritimati (UTC+14)
  // that is already the next day.
  for (const char* zone : {"Pacific/Kiritimati", "Etc/GMT+12", "Pacific/Pago_Pago", "UTC"}) {
    TimeZone tz(zone);
    Statement statement = ReadOfx(Fixture("statement.ofx"), "statement.ofx", "");
    ASSERT_FALSE(statement.lines.empty());
    EXPECT_EQ(IsoDate(statement.lines[0].date), "2024-01-03") << zone;
  }
}

TEST(ReadOfx, KeepsLibofxMessagesOffTheScreen) {
  tw::testing::TempDir dir;
  dir.Write("broken.ofx", "OFXHEADER:100\n\n<OFX><BANKMSGSRSV1><STMTRS><BANKTRANLIST>\n");
  // Flushed first, so that text buffered earlier does not land in the capture and count as
  // libofx's.
  std::fflush(stderr);
  int saved = dup(STDERR_FILENO);
  std::FILE* captured = std::tmpfile();
  // Redirects the descriptor rather than a stream, which catches output through both stderr and
  // std::cerr.
  dup2(fileno(captured), STDERR_FILENO);
  // EXPECT and not ASSERT: leaving the test here would keep standard error redirected for all the
  // tests after it.
  EXPECT_THROW(ReadOfx((dir / "broken.ofx").string(), "broken.ofx", ""), ImportError);
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  // The duplicated descriptor shares its file offset with `captured`, so any byte written to
  // standard error moves this position off 0.
  EXPECT_EQ(std::ftell(captured), 0) << "libofx wrote to standard error";
  std::fclose(captured);
}

TEST(LooksLikeOfx, ByItsHeaderOrItsElement) {
  // A byte order mark, leading blank lines and a lower-case element are accepted; the letters OFX
  // inside a CSV payee are not enough.
  EXPECT_TRUE(LooksLikeOfx("OFXHEADER:100\nDATA:OFXSGML\n"));
  EXPECT_TRUE(
      LooksLikeOfx("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<?OFX OFXHEADER=\"200\"?>\n<OFX>"));
  EXPECT_TRUE(LooksLikeOfx("\n\n<ofx>\n"));
  EXPECT_FALSE(LooksLikeOfx("date,payee,amount\n2024-01-01,OFX Corp,-1\n"));
  EXPECT_FALSE(LooksLikeOfx(""));
}

}  // namespace
}  // namespace tw

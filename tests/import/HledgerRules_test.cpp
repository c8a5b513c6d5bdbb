// A rules file that hledger reads gives the same transactions here: hledger
// judges the layout part of the rules (skip, separator, fields, date-format,
// decimal-mark, and if blocks of its own assignments, read and not used).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "export/LedgerTools.h"
#include "import/CsvReader.h"
#include "import/CsvRules.h"
#include "import/DateFormat.h"
#include "import/Encoding.h"
#include "import/FileText.h"
#include "import/Fixtures.h"
#include "support/TempDir.h"

namespace tw::test {
namespace {

// "2024-01-03 -450 CORNER COFFEE", sorted: the order of the file is not the
// point, and hledger sorts by date.
std::vector<std::string> Sorted(std::vector<std::string> lines) {
  std::stable_sort(lines.begin(), lines.end());
  return lines;
}

std::vector<std::string> OurReading(const std::string& utf8, const std::string& rules) {
  CsvFormat format;
  ReadCsvRules(rules, "r", format);
  Statement statement = ReadCsv(utf8, format, "s.csv");
  EXPECT_TRUE(statement.bad.empty()) << Describe(statement, statement.bad.front());
  std::vector<std::string> lines;
  for (const StatementLine& line : statement.lines)
    lines.push_back(IsoDate(line.date) + " " + std::to_string(line.cents) + " " + line.payee);
  return Sorted(lines);
}

std::vector<std::string> HledgerReading(const std::string& utf8, const std::string& rules) {
  testing::TempDir dir;
  dir.Write("s.csv", utf8);
  dir.Write("s.csv.rules", rules + "account1 assets:bank\n");
  std::vector<std::string> lines;
  // -I: a balance column is an assertion to hledger, and these files start
  // from no opening balance.
  for (const RegisterLine& line : HledgerRegister({dir / "s.csv"}, "-I -c 1000.00 assets:bank")) {
    auto cents = std::llround(line.amount * 100);
    if (cents != 0)
      lines.push_back(line.date + " " + std::to_string(cents) + " " + line.description);
  }
  return Sorted(lines);
}

std::vector<std::string> Compared(std::vector<std::string> lines, const char* not_compared) {
  if (not_compared)
    std::erase_if(lines, [&](const std::string& line) {
      return line.find(not_compared) != std::string::npos;
    });
  return lines;
}

std::string Utf8Of(const std::string& fixture, TextEncoding encoding) {
  return *ToUtf8(ReadFileText(Fixture(fixture)), encoding);
}

TEST(HledgerRules, TheSameRulesFileReadsTheSameTransactions) {
  SKIP_WITHOUT("hledger");
  struct Case {
    const char* fixture;
    TextEncoding encoding;
    const char* rules;
    // A line read otherwise on purpose: hledger takes a negative debit for
    // money in, this reader for money out, as banks mean it.
    const char* not_compared = nullptr;
  };
  const Case cases[] = {
      {"signed.csv", TextEncoding::kUtf8,
       "# one signed amount, thousands separators and (12.34) negatives\n"
       "skip 1\n"
       "fields date, description, amount, code\n"
       "date-format %m/%d/%Y\n"
       "\n"
       "if COFFEE\n"
       "  account2 expenses:coffee\n"},
      {"debit-credit.csv", TextEncoding::kUtf8,
       "skip\n"
       "fields date, description, amount-out, amount-in, balance\n"
       "newest-first\n"},
      {"european.csv", TextEncoding::kLatin1,
       "skip 1\n"
       "separator ;\n"
       "fields date, description, amount\n"
       "date-format %d.%m.%Y\n"
       "decimal-mark ,\n"},
      {"cp1252.csv", TextEncoding::kCp1252,
       "skip 1\n"
       "separator TAB\n"
       "fields date, code, description, amount-out, amount-in, note\n"
       "date-format %d/%m/%y\n"
       "decimal-mark ,\n",
       "Brien"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    std::string utf8 = Utf8Of(c.fixture, c.encoding);
    std::vector<std::string> ours = Compared(OurReading(utf8, c.rules), c.not_compared);
    EXPECT_FALSE(ours.empty());
    EXPECT_EQ(ours, Compared(HledgerReading(utf8, c.rules), c.not_compared));
  }
}

}  // namespace
}  // namespace tw::test

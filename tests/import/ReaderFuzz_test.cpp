// The CSV and OFX readers on damaged statements: the seeds of corpus/ and
// fixtures/ with bytes flipped, dropped, doubled and cut, from a fixed seed.
// Whatever the bytes, a reader raises ImportError or gives a statement every
// line of which can become an entry.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "import/CsvReader.h"
#include "import/DateFormat.h"
#include "import/Encoding.h"
#include "import/FileText.h"
#include "import/Mapping.h"
#include "import/OfxReader.h"
#include "support/TempDir.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Seeds(const std::string& extension) {
  std::vector<std::string> seeds;
  fs::path here = fs::path(__FILE__).parent_path();
  for (const char* folder : {"corpus", "fixtures"})
    for (const auto& entry : fs::directory_iterator(here / folder))
      if (entry.path().extension() == extension ||
          (extension == ".ofx" && entry.path().extension() == ".qfx"))
        seeds.push_back(ReadFileText(entry.path().string()));
  std::sort(seeds.begin(), seeds.end());
  return seeds;
}

// A damaged copy of `seed`: a few flips, drops, doublings, bytes that matter
// to the readers, and sometimes a cut.
std::string Mutant(const std::string& seed, std::mt19937& random) {
  static const std::string kTelling = ",;\"\n\r<>/.-()$0123456789\xC3\xA9\xFF";
  std::string bytes = seed;
  int edits = 1 + static_cast<int>(random() % 8);
  for (int e = 0; e < edits && !bytes.empty(); ++e) {
    std::size_t at = random() % bytes.size();
    switch (random() % 5) {
      case 0:
        bytes[at] = static_cast<char>(random() % 256);
        break;
      case 1:
        bytes.erase(at, 1 + random() % 8);
        break;
      case 2:
        bytes.insert(at, bytes.substr(at, 1 + random() % 16));
        break;
      case 3:
        bytes.insert(at, 1, kTelling[random() % kTelling.size()]);
        break;
      default:
        if (random() % 4 == 0) bytes.resize(at);
        break;
    }
  }
  return bytes;
}

void ExpectEntriesCanBeMade(const Statement& statement, const std::string& bytes) {
  for (const StatementLine& line : statement.lines) {
    ASSERT_NE(line.cents, 0) << bytes;
    ASSERT_LE(line.cents, kMaxCents) << bytes;
    ASSERT_GE(line.cents, -kMaxCents) << bytes;
    ASSERT_TRUE(TwoDigitYear(line.date.year)) << bytes;
    ASSERT_TRUE(ParseDate(DateText(line.date), "")) << DateText(line.date);
    ASSERT_TRUE(ToUtf8(line.payee, TextEncoding::kUtf8)) << bytes;
    EntryRecord entry = ToEntry(line, 7, 1);
    ASSERT_EQ(entry.remarks.size(), 25u);
    ASSERT_GT(entry.amount, 0);
    ASSERT_TRUE(entry.type == 'C' || entry.type == 'W' || entry.type == 'D');
  }
  if (statement.ending_balance) {
    ASSERT_LT(std::llabs(*statement.ending_balance), 10'000'000'000'000'000);
  }
}

TEST(ReaderFuzz, TheCsvReaderOnDamagedFiles) {
  std::vector<CsvFormat> formats;
  for (const char* columns :
       {"date,payee,amount", "date,payee,debit,credit,balance", "_,date,check,amount,payee"}) {
    CsvChoices choices;
    choices.columns = columns;
    formats.push_back(MakeCsvFormat(choices));
    choices.date_format = "%d.%m.%Y";
    choices.delimiter = ";";
    choices.decimal_comma = true;
    choices.encoding = "latin1";
    formats.push_back(MakeCsvFormat(choices));
  }
  std::mt19937 random(20240101);
  for (const std::string& seed : Seeds(".csv")) {
    for (int round = 0; round < 400; ++round) {
      std::string bytes = round == 0 ? seed : Mutant(seed, random);
      const CsvFormat& format = formats[round % formats.size()];
      Statement statement = ReadCsv(bytes, format, "fuzz.csv");
      ExpectEntriesCanBeMade(statement, bytes);
      for (const BadLine& bad : statement.bad) ASSERT_GT(bad.line, 0);
    }
  }
}

TEST(ReaderFuzz, TheOfxReaderOnDamagedFiles) {
  tw::testing::TempDir dir;
  std::mt19937 random(20240131);
  for (const std::string& seed : Seeds(".ofx")) {
    for (int round = 0; round < 40; ++round) {
      std::string bytes = round == 0 ? seed : Mutant(seed, random);
      dir.Write("fuzz.ofx", bytes);
      try {
        Statement statement = ReadOfx((dir / "fuzz.ofx").string(), "fuzz.ofx", "");
        ExpectEntriesCanBeMade(statement, bytes);
      } catch (const ImportError&) {
        // No statement in it, or several accounts: told, not read.
      }
    }
  }
}

}  // namespace
}  // namespace tw

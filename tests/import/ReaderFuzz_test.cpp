// The CSV, OFX and rules readers on damaged files, on every `make test`: the
// seeds of their fuzzers' corpora with bytes flipped, dropped, doubled and
// cut, from a fixed seed, each run through the fuzzer's entry (which aborts
// on a broken promise: every line a reader gives can become an entry).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "fuzz/FuzzImport.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Seeds(const std::string& corpus) {
  std::vector<std::string> seeds;
  for (const auto& entry : fs::directory_iterator(fs::path(TALLYWIX_FUZZ_CORPUS) / corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::sort(seeds.begin(), seeds.end());
  return seeds;
}

// A damaged copy of `seed`: a few flips, drops, doublings, bytes that matter
// to the readers, and sometimes a cut.
std::string Mutant(const std::string& seed, std::mt19937& random) {
  static const std::string kTelling = ",;\"\n\r\t<>/.-()$0123456789\xC3\xA9\xFF%&| ";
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

void RunMutants(const std::string& corpus, int rounds, std::uint32_t seed,
                void (*entry)(const std::uint8_t*, std::size_t)) {
  std::mt19937 random(seed);
  const std::vector<std::string> seeds = Seeds(corpus);
  ASSERT_FALSE(seeds.empty());
  for (const std::string& start : seeds) {
    for (int round = 0; round < rounds; ++round) {
      const std::string bytes = round == 0 ? start : Mutant(start, random);
      entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
  }
}

TEST(ReaderFuzz, TheCsvReaderOnDamagedFiles) {
  RunMutants("csv", 400, 20240101, fuzz::CsvStatement);
}

TEST(ReaderFuzz, TheOfxReaderOnDamagedFiles) {
  RunMutants("ofx", 40, 20240131, fuzz::OfxStatement);
}

TEST(ReaderFuzz, TheRulesReaderOnDamagedFiles) {
  RunMutants("rules", 200, 20240229, fuzz::RulesFiles);
}

}  // namespace
}  // namespace tw

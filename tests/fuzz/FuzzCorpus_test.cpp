// The fuzzers' corpora replayed through their entries on every `make test`:
// what once found a fault stays found, without clang or libFuzzer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fuzz/FuzzEntries.h"

namespace tw::fuzz {
namespace {

namespace fs = std::filesystem;

class FuzzCorpus : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzCorpus, EveryInputRunsThroughItsEntry) {
  const fs::path corpus = fs::path(TALLYWIX_FUZZ_CORPUS) / std::string(GetParam().name);
  ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
  int inputs = 0;
  for (const auto& file : fs::directory_iterator(corpus)) {
    std::ifstream in(file.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    SCOPED_TRACE(file.path().string());
    GetParam().entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++inputs;
  }
  EXPECT_GT(inputs, 0) << "an empty corpus: " << corpus;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::ValuesIn(Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tw::fuzz

#pragma once
// The entry points of the fuzzers: each takes one input of arbitrary bytes
// and runs it through one reader of the program. libFuzzer drives them
// (tests/fuzz/FuzzMain.cpp, `make fuzz`), and `make test` replays every
// file of their corpora (tests/fuzz/corpus/<name>/) through the same entries.
//
// An entry must never crash, hang or leak whatever the bytes; where the
// program promises more (colours stay codes, a header never counts entries
// its file lacks) it checks that too and aborts when it is broken.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tw::fuzz {

using Entry = void (*)(const std::uint8_t* data, std::size_t size);

struct Target {
  std::string_view name;  // the fuzzer is fuzz_<name>, its corpus corpus/<name>/
  Entry entry;
};

const std::vector<Target>& Targets();

// The entry of `name`; null when there is none.
Entry FindTarget(std::string_view name);

// Aborts, naming the promise, unless it was kept.
void Check(bool kept, const char* promise);

}  // namespace tw::fuzz

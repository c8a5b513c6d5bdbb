// One libFuzzer program per target of FuzzEntries.h, chosen when it is
// built (TALLYWIX_FUZZ_TARGET).

#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const tw::fuzz::Entry entry = tw::fuzz::FindTarget(TALLYWIX_FUZZ_TARGET);
  if (entry == nullptr) {
    std::fprintf(stderr, "no fuzz target %s\n", TALLYWIX_FUZZ_TARGET);
    std::abort();
  }
  entry(data, size);
  return 0;
}

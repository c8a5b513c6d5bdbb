#include "utilities/SortOrder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "text/DateKey.h"

namespace tw {
namespace {

constexpr int kDigitBits = 11;
constexpr int kDigits = (64 + kDigitBits - 1) / kDigitBits;
constexpr std::uint64_t kDigitMask = (1u << kDigitBits) - 1;

// The key's bits as an unsigned number in the order of the keys: a key's
// bits with the sign flipped when it is positive, all of them flipped when
// it is negative. Keys are never NaN; -0 is taken as 0, which it equals.
std::uint64_t OrderedBits(double key) {
  if (key == 0) key = 0;
  std::uint64_t bits = std::bit_cast<std::uint64_t>(key);
  return bits >> 63 ? ~bits : bits | (std::uint64_t{1} << 63);
}

std::uint64_t DigitOf(const KeyedRecord& entry, int digit) {
  return (OrderedBits(entry.key) >> (digit * kDigitBits)) & kDigitMask;
}

// A radix sort, from the lowest digit up: each pass keeps the order of
// entries whose digits are equal, so the whole keeps the order of equal
// keys. A digit that all entries share needs no pass.
void RadixSort(std::vector<KeyedRecord>& table) {
  std::vector<std::array<std::uint32_t, kDigitMask + 1>> counts(kDigits);
  for (const KeyedRecord& entry : table)
    for (int digit = 0; digit < kDigits; ++digit) ++counts[digit][DigitOf(entry, digit)];
  std::vector<KeyedRecord> moved(table.size());
  for (int digit = 0; digit < kDigits; ++digit) {
    auto& count = counts[digit];
    if (std::find(count.begin(), count.end(), table.size()) != count.end()) continue;
    std::uint32_t start = 0;
    for (std::uint32_t& c : count) start += std::exchange(c, start);
    for (const KeyedRecord& entry : table) moved[count[DigitOf(entry, digit)]++] = entry;
    table.swap(moved);
  }
}

}  // namespace

double SortKey(const EntryOrderFields& entry, SortKind kind) {
  double key = DateKey(entry.month, entry.day, entry.year);
  if (kind != SortKind::kCheckDays) return key;
  switch (entry.type) {
    case 'C':
      return key + entry.check_number / 10000.0;
    case 'W':
      return key + 0.00008;
    case 'D':
      return key + 0.00003;
    case 'I':
      return key + 0.00006;
    default:
      return key;
  }
}

bool SortByKey(std::vector<KeyedRecord>& table) {
  auto by_key = [](const KeyedRecord& a, const KeyedRecord& b) { return a.key < b.key; };
  if (std::is_sorted(table.begin(), table.end(), by_key)) return false;
  RadixSort(table);
  return true;
}

}  // namespace tw

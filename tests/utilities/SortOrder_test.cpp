// The fast sort gives exactly the order of the bubble sort the order is
// defined by: on random key tables, and through the program on random check
// and investment files with many equal keys, check numbers of 10,000 and
// above and below zero, and deleted entries.

#include "utilities/SortOrder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "utilities/ReferenceSort.h"
#include "utilities/SortFixture.h"

namespace tw::test {
namespace {

// The bubble sort's order of a table: the records, and whether any moved.
std::pair<std::vector<int>, bool> BubbleOrder(const std::vector<KeyedRecord>& table) {
  std::vector<double> keys(2, 0.0);
  std::vector<int> records(2, 0);
  for (const KeyedRecord& entry : table) {
    keys.push_back(entry.key);
    records.push_back(entry.record);
  }
  bool changed = ReferenceBubbleSort(keys, records);
  return {std::vector<int>(records.begin() + 2, records.end()), changed};
}

TEST(SortOrder, TheSameOrderAsTheBubbleSortOnRandomKeys) {
  std::mt19937 random(6101);
  // Few distinct keys, so that most are equal; negative ones, fractions,
  // and keys whose bits differ only low in the mantissa.
  const double kKeys[] = {
      0.0,         -1.0,   -850101.5, 850101.0, 850101.00003,     850102.0, 850101.9999,
      850101.0001, 1e-300, -1e-300,   991231.0, 850101.0 + 1e-10, -0.00008, 3.0};
  for (int round = 0; round < 400; ++round) {
    std::vector<KeyedRecord> table(random() % (round < 390 ? 60 : 3000));
    for (std::size_t i = 0; i < table.size(); ++i)
      table[i] = {kKeys[random() % std::size(kKeys)], static_cast<int>(i) + 2};
    auto [expected, moved] = BubbleOrder(table);
    std::vector<KeyedRecord> sorted = table;
    EXPECT_EQ(SortByKey(sorted), moved) << round;
    std::vector<int> order;
    for (const KeyedRecord& entry : sorted) order.push_back(entry.record);
    ASSERT_EQ(order, expected) << round;
  }
}

TEST(SortOrder, NegativeZeroIsZero) {
  std::vector<KeyedRecord> table = {{0.0, 2}, {-0.0, 3}, {-1.0, 4}};
  ASSERT_TRUE(SortByKey(table));
  EXPECT_EQ(table[1].record, 2);
  EXPECT_EQ(table[2].record, 3);
}

EntryRecord RandomEntry(std::mt19937& random, bool check_file, int serial) {
  const char* types = check_file ? "CCCCDIPWZ" : "FIPRSZ";
  const std::int16_t kChecks[] = {1, 12, 15, 9999, 10000, 12345, 32767, 0, -1, -5, -32768};
  EntryRecord e =
      MakeEntry(types[random() % std::strlen(types)], 1 + random() % 2, 1 + random() % 3,
                85 + random() % 2, 1 + serial, "entry " + std::to_string(serial), 1);
  e.check_number = kChecks[random() % std::size(kChecks)];
  return e;
}

// What the bubble sort makes of the entries: the kept ones in its order,
// and whether the file changes at all.
std::pair<std::vector<EntryRecord>, bool> Expected(const std::vector<EntryRecord>& entries,
                                                   bool check_file) {
  std::vector<double> keys(2, 0.0);
  std::vector<int> positions(2, 0);
  bool dropped = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].type == 'Z') {
      dropped = true;
      continue;
    }
    keys.push_back(ReferenceKey(entries[i], check_file));
    positions.push_back(static_cast<int>(i));
  }
  bool exchanged = ReferenceBubbleSort(keys, positions);
  std::vector<EntryRecord> kept;
  for (std::size_t p = 2; p < positions.size(); ++p) kept.push_back(entries[positions[p]]);
  return {kept, dropped || exchanged};
}

TEST(SortOrder, TheProgramSortsRandomFilesAsTheBubbleSortDoes) {
  std::mt19937 random(2472);
  for (int round = 0; round < 60; ++round) {
    const bool check_file = round % 2 == 0;
    const std::string file = check_file ? "check1.dat" : "INVEST.DAT";
    std::vector<EntryRecord> entries(2 + random() % 80);
    for (std::size_t i = 0; i < entries.size(); ++i)
      entries[i] = RandomEntry(random, check_file, static_cast<int>(i));
    if (round % 10 == 1) {  // some files already in order, nothing deleted
      std::erase_if(entries, [](const EntryRecord& e) { return e.type == 'Z'; });
      std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
        return ReferenceKey(a, check_file) < ReferenceKey(b, check_file);
      });
      if (entries.size() < 2) continue;
    }
    auto [kept, changes] = Expected(entries, check_file);

    Scenario sc;
    SortThrough(sc, file, entries, check_file ? "2" : "1");
    const std::vector<std::string> before = RecordsOf(sc, file);
    sc.Run();
    ASSERT_TRUE(ShowsUtilitiesMenu(sc)) << round;
    std::vector<std::string> after = RecordsOf(sc, file);
    if (!changes) {
      EXPECT_EQ(after, before) << round;
      continue;
    }
    ASSERT_EQ(after.size(), kept.size() + 1) << round;
    EXPECT_EQ(sc.Header(file).next_record, static_cast<int>(kept.size()) + 2) << round;
    for (std::size_t i = 0; i < kept.size(); ++i)
      ASSERT_EQ(after[i + 1], RecordText(kept[i])) << round << " entry " << i + 1;
  }
}

}  // namespace
}  // namespace tw::test

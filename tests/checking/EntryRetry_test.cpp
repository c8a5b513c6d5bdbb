// A save whose write fails with a drive not ready is retried after a key:
// the entry is written once and counts once in the balance.

#include <gtest/gtest.h>

#include "checking/EntryKeys.h"
#include "support/FaultySystemCalls.h"
#include "support/FailingWriteAt.h"

namespace tw::test {
namespace {

TEST(EntryRetry, AFailedWriteIsRetriedAndCountsOnce) {
  struct Case {
    const char* what;
    off_t offset;
  } cases[] = {{"entry", 46}, {"header", 0}};
  for (const Case& c : cases) {
    Scenario sc({}, "01-15-1985", std::make_shared<FailingWriteAt>(c.offset));
    StartWithGroups(sc);
    AddEntries(sc.File("check1.dat"), {}, 20);
    // The deposit, then a key at "DRIVE DOOR OPEN".
    TypeIntoEntry(sc, Type("D") + ShortForm{}.Keys() + "x");
    const AccountHeader header = sc.Header("check1.dat");
    EXPECT_EQ(header.next_record, 3) << c.what;
    EXPECT_EQ(header.balance, 120.0) << c.what;
    EXPECT_EQ(sc.Entry("check1.dat", 1).amount, 100.0) << c.what;
    EXPECT_EQ(sc.Bytes("check1.dat").size(), 2u * 46) << c.what;
    // Back on the next form after the retry.
    EXPECT_EQ(sc.Text(12, 47, 11), "$    120.00") << c.what;
  }
}

}  // namespace
}  // namespace tw::test

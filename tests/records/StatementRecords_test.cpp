// The records of the statements file: blocks through their bytes and back,
// and every kind of damage told apart from a file that can be read.

#include "records/StatementRecords.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Builds a block whose fields differ enough that a mix-up would show: opening is negative, the two
// given flags are opposite, and the years are written as 24 in one date and 2024 in the other.
StatementBlock Statement() {
  StatementBlock block;
  block.kind = statement_kind::kStatement;
  block.account = 3;
  block.date = {3, 31, 24};
  block.opening = -120.5;
  block.ending = 2450.25;
  // 0.01 has no exact binary form, so the exact comparison after decoding holds only if the very
  // same double comes back.
  block.difference = 0.01;
  block.reconciled = {4, 3, 2024};
  block.balance_given = false;
  block.opening_given = true;
  KeptEntry check;
  check.date = {3, 1, 24};
  check.type = 'C';
  check.check_number = 301;
  check.amount = 800;
  // The escape \x82 ends at the t, which is no hex digit, so the payee carries two bytes above
  // 0x7F.
  check.payee = "Rent \x82t\x82";
  // Padded because the round trip compares the payee whole, trailing blanks included.
  check.payee.resize(entry_field::kRemarksWidth, ' ');
  // Copied after the padding, so both entries share payee, amount and check number and differ just
  // in type and match.
  KeptEntry matched = check;
  matched.type = 'W';
  matched.match = entry_match::kLoose;
  block.entries = {check, matched};
  return block;
}

TEST(StatementRecords, ABlockReadsBackAsItWasWritten) {
  const StatementBlock block = Statement();
  const std::vector<StatementRecordBytes> records = EncodeStatementBlock(block);
  // One head and one record for each entry: 1 + 2 = 3.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0][statement_field::kKind], 'S');
  EXPECT_EQ(records[1][kept_entry_field::kKind], 'E');
  const DecodedStatements decoded = DecodeStatements(records, false);
  ASSERT_EQ(decoded.damage, "");
  ASSERT_EQ(decoded.blocks.size(), 1u);
  const StatementBlock& back = decoded.blocks[0];
  // Statement() leaves this unset; decoding fills in the head's place in the file, counted from 1.
  EXPECT_EQ(back.record, 1);
  EXPECT_EQ(back.account, 3);
  EXPECT_EQ(back.date, block.date);
  EXPECT_EQ(back.opening, -120.5);
  EXPECT_EQ(back.ending, 2450.25);
  EXPECT_EQ(back.difference, 0.01);
  EXPECT_EQ(back.reconciled, block.reconciled);
  EXPECT_FALSE(back.balance_given);
  EXPECT_TRUE(back.opening_given);
  ASSERT_EQ(back.entries.size(), 2u);
  EXPECT_EQ(back.entries[0].payee, block.entries[0].payee);
  EXPECT_EQ(back.entries[0].check_number, 301);
  EXPECT_EQ(back.entries[1].type, 'W');
  EXPECT_EQ(back.entries[1].match, entry_match::kLoose);
}

TEST(StatementRecords, DamageIsFoundAndSaysWhere) {
  std::vector<StatementRecordBytes> good = EncodeStatementBlock(Statement());
  StatementBlock empty_draft;
  empty_draft.kind = statement_kind::kDraft;
  good.push_back(EncodeStatementHead(empty_draft));  // a block of no entries
  // Proves the base list sound first, so each damage below comes from its own change.
  ASSERT_EQ(DecodeStatements(good, false).blocks.size(), 2u);

  // Works on a copy, so no case spoils the next. Indexes here count from 0 but the messages from
  // 1: with(3, ...) damages record 4.
  auto with = [&](int record, int offset, std::uint8_t byte) {
    std::vector<StatementRecordBytes> records = good;
    records[record][offset] = byte;
    return records;
  };
  std::vector<StatementRecordBytes> short_block = good;
  // Leaves the head, which still names 2 entries, and just one entry behind it.
  short_block.erase(short_block.begin() + 2, short_block.end());
  // In the negative case 0xFF goes into the count's high byte over a low byte of 0; 0xFF00 read as
  // a signed 16-bit number is -256. The cut-short case has four whole records, so the broken one
  // is record 5.
  const struct {
    const char* name;
    std::vector<StatementRecordBytes> records;
    bool cut_short;
    std::string damage;
  } cases[] = {
      {"a head of no known kind", with(0, 0, 'Q'), false, "record 1: of no known kind"},
      {"an entry where a head should be", with(3, 0, 'E'), false,
       "record 4: an entry where a statement should begin"},
      {"a head where an entry should be", with(2, 0, 'S'), false,
       "record 3: an entry of the statement of record 1 should be here"},
      {"entries past the end", short_block, false, "record 1: names 2 entries; the file holds 1"},
      {"a count below zero", with(3, statement_field::kEntries + 1, 0xFF), false,
       "record 4: names -256 entries; the file holds 0"},
      {"the last record cut short", good, true,
       "record 5: cut short (the file ends within the record)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeStatements(c.records, c.cut_short).damage, c.damage);
  }
}

}  // namespace
}  // namespace tw

// The layout of HISTORY.DAT: a save, its head and the header read back as
// written, and whatever is cut short, overwritten or out of bounds reads as
// nothing rather than as a save.

#include "records/HistoryRecord.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// A save with both kinds of file change, by records and by whole text, each with something that
// was not there before. The lengths agree with the records: at 4 bytes a record, growing from 8 to
// 12 bytes adds record 3, which therefore has no `before`.
HistorySave Sample() {
  HistorySave save;
  save.when = 1800000000;
  save.program = "pay bill";
  save.kind = SaveKindCode::kUndo;
  save.undoes = {12, 11};
  FileChange records;
  records.name = "check1.dat";
  records.record_length = 4;
  records.length_before = 8;
  records.length_after = 12;
  records.records = {{1, "abcd", "abce"}, {3, std::nullopt, "new!"}};
  FileChange text;
  text.name = "account.tw";
  text.text_before = std::nullopt;
  text.text_after = "Joint\r\n";
  save.files = {records, text};
  return save;
}

TEST(HistoryRecord, ASaveReadsBackAsWritten) {
  const std::optional<HistorySave> decoded = DecodeHistorySave(EncodeHistorySave(Sample()));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->when, 1800000000);
  EXPECT_EQ(decoded->program, "pay bill");
  EXPECT_EQ(decoded->kind, SaveKindCode::kUndo);
  EXPECT_EQ(decoded->undoes, (std::vector<std::uint32_t>{12, 11}));
  ASSERT_EQ(decoded->files.size(), 2u);
  const FileChange& records = decoded->files[0];
  EXPECT_EQ(records.name, "check1.dat");
  EXPECT_EQ(records.length_before, 8);
  EXPECT_EQ(records.length_after, 12);
  ASSERT_EQ(records.records.size(), 2u);
  EXPECT_EQ(records.records[0].before, "abcd");
  // A missing `before` must come back as missing, not as an empty string, or a new record could
  // not be told from a changed one.
  EXPECT_FALSE(records.records[1].before.has_value());
  EXPECT_EQ(records.records[1].after, "new!");
  EXPECT_TRUE(decoded->files[1].is_text());
  EXPECT_FALSE(decoded->files[1].text_before.has_value());
  EXPECT_EQ(decoded->files[1].text_after, "Joint\r\n");
}

TEST(HistoryRecord, ASaveCutShortOrWithAByteTooManyIsNone) {
  const std::string bytes = EncodeHistorySave(Sample());
  // The cuts run from no bytes at all to one byte short, so a save that ends inside any field is
  // refused, as is one that ends between two fields.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut)
    EXPECT_FALSE(DecodeHistorySave(bytes.substr(0, cut)).has_value()) << cut;
  // The decoder has to use up its input exactly: a whole save with bytes left over is refused too.
  EXPECT_FALSE(DecodeHistorySave(bytes + '\0').has_value());
}

TEST(HistoryRecord, AHeaderAndAHeadReadBackAndRefuseWhatCannotHoldTogether) {
  // The ring wraps: from position 8, three used records of a ring of 10 lie at 8, 9 and 0, so the
  // next free one is 1.
  const HistoryHeader header{
      .capacity = 10, .saves = 2, .used = 3, .oldest = 8, .newest = 0, .next = 1, .next_id = 7};
  const std::string bytes = EncodeHistoryHeader(header);
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(kHistoryRecordLength));
  const std::optional<HistoryHeader> decoded = DecodeHistoryHeader(bytes);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->oldest, 8);
  EXPECT_EQ(decoded->next, 1);
  EXPECT_EQ(decoded->next_id, 7u);
  std::string flipped = bytes;
  // A single changed bit is enough for the header to read as none.
  flipped[12] ^= 1;
  EXPECT_FALSE(DecodeHistoryHeader(flipped).has_value());

  // These go through the encoder like a good header, so it is the values that the decoder refuses.
  // In the second, 8 + 3 wraps to 1 in a ring of 10, not 2; in the third, the positions of the
  // ring end at 9.
  const HistoryHeader wrong[] = {
      {.capacity = 0},  // no ring
      {.capacity = 10,
       .saves = 2,
       .used = 3,
       .oldest = 8,
       .next = 2},  // the used records do not lie between
      {.capacity = 10, .saves = 1, .used = 1, .oldest = 10, .next = 1},  // a position past the ring
      {.capacity = 10, .saves = 0, .used = 2, .oldest = 0, .next = 2},   // records used by no save
  };
  for (const HistoryHeader& header : wrong)
    EXPECT_FALSE(DecodeHistoryHeader(EncodeHistoryHeader(header)).has_value()) << header.capacity;

  // 600 bytes take two records. The -1 in `previous` is no position in the ring, as those start at
  // 0, and it has to keep its sign when read back.
  const SaveHead head{
      .id = 7, .records = RecordsForSave(600), .length = 600, .checksum = 99, .previous = -1};
  const std::optional<SaveHead> read = DecodeSaveHead(EncodeSaveHead(head));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->records, 2);
  EXPECT_EQ(read->previous, -1);
  SaveHead too_few = head;
  // The record count is checked against the length: one record cannot hold the 600 bytes.
  too_few.records = 1;
  EXPECT_FALSE(DecodeSaveHead(EncodeSaveHead(too_few)).has_value());
}

}  // namespace
}  // namespace tw

/*
 * Checks that entries and account headers become 46-byte records with fixed offsets and come back
 * unchanged, and that date keys sort in calendar order. The layout tests spell out the expected
 * bytes by hand and compare the encoder with them before decoding, since a round trip alone would
 * miss a mistake shared by both directions. The other record tests feed in overlong text, zeros
 * and garbage.
 */
#include "records/Records.h"

#include <gtest/gtest.h>

#include <cmath>

#include "text/DateKey.h"

namespace tw {
namespace {

// Bytes after the text stay zero. The text must not be longer than the record, or the copy would
// run past the array; callers assert a size of 46 first.
EntryBytes BytesOf(const std::string& text) {
  EntryBytes bytes{};
  std::copy(text.begin(), text.end(), bytes.begin());
  return bytes;
}

TEST(Records, AnEntryIsLaidOutByteForByte) {
  EntryRecord entry;
  entry.type = 'C';
  entry.month = 12;
  entry.day = 31;
  entry.year = 99;
  entry.tax_flag = 'Y';
  entry.verified_flag = 'N';
  entry.check_number = 1234;
  entry.group_number = -2;
  entry.amount = 100.0;
  entry.remarks = "Grocer";  // short: filled with blanks

  // In the amount, the last byte is the exponent plus 128 and the byte before it holds the sign in
  // its top bit, in place of a leading 1. So 0x87 gives 2^7, 0x48 becomes 0xC8 / 256 = 0.78125,
  // and 128 * 0.78125 = 100.
  const std::uint8_t head[21] = {'C',  12,   0, 31, 0, 99, 0, 'Y', 'N',  0xD2, 0x04,
                                 0xFE, 0xFF, 0, 0,  0, 0,  0, 0,   0x48, 0x87};
  std::string expected = std::string(head, head + 21) + "Grocer" + std::string(19, ' ');
  ASSERT_EQ(expected.size(), 46u);
  EXPECT_EQ(EncodeEntry(entry), BytesOf(expected));

  EntryRecord back = DecodeEntry(EncodeEntry(entry));
  EXPECT_EQ(back.type, 'C');
  EXPECT_EQ(back.month, 12);
  EXPECT_EQ(back.day, 31);
  EXPECT_EQ(back.year, 99);
  EXPECT_EQ(back.tax_flag, 'Y');
  EXPECT_EQ(back.verified_flag, 'N');
  EXPECT_EQ(back.check_number, 1234);
  EXPECT_EQ(back.group_number, -2);
  EXPECT_EQ(back.amount, 100.0);
  EXPECT_EQ(back.remarks, "Grocer" + std::string(19, ' '));
}

TEST(Records, LongRemarksAreCutToTheirWidthAndCodePageBytesKept) {
  EntryRecord entry;
  // These 35 characters are cut to 25, and 0x82 must come back as the same single byte.
  entry.remarks = std::string("Caf\x82 ") + std::string(30, 'x');
  EntryRecord back = DecodeEntry(EncodeEntry(entry));
  EXPECT_EQ(back.remarks.size(), 25u);
  EXPECT_EQ(back.remarks.substr(0, 5), "Caf\x82 ");
}

TEST(Records, AHeaderIsLaidOutByteForByte) {
  AccountHeader header;
  header.next_record = 5;
  header.minimum_balance = 250;
  header.date_last_balanced = "03-15-92";
  header.balance = -1.0;

  // The explicit length of 13 is needed because the text contains zero bytes, which would
  // otherwise end it at once.
  std::string expected = std::string("\0\x05\x00\x07\x00\xFA\x00\0\0\x16\x01\0\0", 13) +
                         "03-15-92" + std::string("\0\0\0\0\0\0\x80\x81", 8) + std::string(17, ' ');
  ASSERT_EQ(expected.size(), 46u);
  EXPECT_EQ(EncodeHeader(header, 7), BytesOf(expected));

  std::int16_t last_check = 0;
  AccountHeader back = DecodeHeader(EncodeHeader(header, 7), &last_check);
  EXPECT_EQ(back.next_record, 5);
  EXPECT_EQ(back.minimum_balance, 250);
  EXPECT_EQ(back.date_last_balanced, "03-15-92");
  EXPECT_EQ(back.balance, -1.0);
  EXPECT_EQ(last_check, 7);
}

TEST(Records, ANewFilesZeroHeaderReadsAsZeros) {
  // Starting from 99 proves that the decoder stores the zero itself.
  std::int16_t last_check = 99;
  AccountHeader header = DecodeHeader(EntryBytes{}, &last_check);
  EXPECT_EQ(header.next_record, 0);
  EXPECT_EQ(header.balance, 0.0);
  EXPECT_EQ(header.date_last_balanced, std::string(8, '\0'));
  EXPECT_EQ(last_check, 0);
}

TEST(Records, GarbageAmountBytesDecodeToAFiniteNumber) {
  EntryBytes bytes;
  // An exponent byte of 0xFF means 2^127, well within a double, whereas the same eight bytes read
  // directly as a double would be NaN.
  bytes.fill(0xFF);
  EXPECT_TRUE(std::isfinite(DecodeEntry(bytes).amount));
  EXPECT_TRUE(std::isfinite(DecodeHeader(bytes, nullptr).balance));
}

TEST(Records, DateKeysOrderByYearThenMonthThenDay) {
  // The key is year * 10000 + month * 100 + day: 990000 + 1200 + 31 = 991231.
  EXPECT_EQ(DateKey(12, 31, 99), 991231);
  EXPECT_EQ(DateKey(1, 1, 1), 10101);
  EXPECT_LT(DateKey(12, 31, 90), DateKey(1, 1, 91));
  EXPECT_LT(DateKey(1, 31, 91), DateKey(2, 1, 91));
}

}  // namespace
}  // namespace tw

/*
 * Checks reading text by whole lines and by comma-separated items, first from strings in memory
 * and then from files written through a Disk. Each read uses up text from its reader, so the
 * expectations depend on their order, and a text to be read both ways needs two readers. Reading
 * past the end raises an error, which ErrorOf turns into a code to compare.
 */
#include "records/TextFile.h"

#include <gtest/gtest.h>

#include "records/Disk.h"
#include "records/ErrorOf.h"
#include "support/TempDir.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

using testing::ErrorOf;

class LineEnds : public ::testing::TestWithParam<const char*> {};

// Runs once for each line end. The doubled end makes an empty line in the middle, and a CR LF pair
// must count as one end or more empty lines would appear.
TEST_P(LineEnds, LinesAndItemsReadTheSameWhateverTheLineEnd) {
  std::string end = GetParam();
  std::string text = "B:" + end + "My checking, extra" + end + end + "last";

  auto lines = MakeTextReader(text);
  EXPECT_EQ(lines->ReadLine(), "B:");
  EXPECT_EQ(lines->ReadLine(), "My checking, extra");
  EXPECT_EQ(lines->ReadLine(), "");
  EXPECT_EQ(lines->ReadLine(), "last");  // no line end after the last line
  EXPECT_TRUE(lines->AtEnd());
  EXPECT_EQ(ErrorOf([&] { lines->ReadLine(); }), err::kInputPastEnd);

  // A fresh reader, since the first is used up. Items also break at the comma, and the blank after
  // it is skipped.
  auto items = MakeTextReader(text);
  EXPECT_EQ(items->ReadItem(), "B:");
  EXPECT_EQ(items->ReadItem(), "My checking");
  EXPECT_EQ(items->ReadItem(), "extra");
  EXPECT_EQ(items->ReadItem(), "");  // the empty line is an empty item
  EXPECT_EQ(items->ReadItem(), "last");
  EXPECT_EQ(ErrorOf([&] { items->ReadItem(); }), err::kInputPastEnd);
}

INSTANTIATE_TEST_SUITE_P(CrLfLfCr, LineEnds, ::testing::Values("\r\n", "\n", "\r"));

// Inside quotes a comma is text and a doubled quote stands for one. What follows a closing quote
// is dropped up to the next comma, and a quote left open runs to the end of the text.
TEST(TextItems, QuotedItemsBlanksAndCommas) {
  // A settings file as it may be prepared by hand.
  auto reader = MakeTextReader(
      "\"B:\",  1 ,7,0\r\n"
      "  \"a, \"\"quoted\"\" text\"  ignored,last\r\n"
      "\"\",\"unterminated");
  EXPECT_EQ(reader->ReadItem(), "B:");
  EXPECT_EQ(reader->ReadItem(), "1 ");  // leading blanks skipped, the rest kept
  EXPECT_EQ(reader->ReadItem(), "7");
  EXPECT_EQ(reader->ReadItem(), "0");
  EXPECT_EQ(reader->ReadItem(), "a, \"quoted\" text");
  EXPECT_EQ(reader->ReadItem(), "last");
  EXPECT_EQ(reader->ReadItem(), "");
  EXPECT_EQ(reader->ReadItem(), "unterminated");
  EXPECT_TRUE(reader->AtEnd());
}

// The end of the text after a comma gives no empty item, unlike the empty line in LineEnds, which
// does.
TEST(TextItems, ACommaAtTheEndLeavesNoItemAfterIt) {
  auto reader = MakeTextReader("1,2,");
  EXPECT_EQ(reader->ReadItem(), "1");
  EXPECT_EQ(reader->ReadItem(), "2");
  EXPECT_EQ(ErrorOf([&] { reader->ReadItem(); }), err::kInputPastEnd);
}

// The reader is at its end as soon as the next byte is 0x1A, though more bytes follow.
TEST(TextItems, ControlZEndsAnOldTextFile) {
  auto reader = MakeTextReader("A:\r\n\x1A\x1A garbage");
  EXPECT_EQ(reader->ReadLine(), "A:");
  EXPECT_TRUE(reader->AtEnd());
  EXPECT_EQ(ErrorOf([&] { reader->ReadLine(); }), err::kInputPastEnd);
}

TEST(TextFiles, WrittenWithCrLfAndReadBack) {
  testing::TempDir dir;
  Disk disk(Drives{dir.path(), {}});
  disk.WriteText("account.tw", {"Checking", "", "Savings"});
  EXPECT_EQ(dir.Read("account.tw"), "Checking\r\n\r\nSavings\r\n");
  // Opened in capitals although written in small letters: the name must be found whatever its
  // case.
  auto reader = disk.OpenText("ACCOUNT.TW");
  EXPECT_EQ(reader->ReadLine(), "Checking");
  EXPECT_EQ(reader->ReadLine(), "");
  EXPECT_EQ(reader->ReadLine(), "Savings");
  EXPECT_TRUE(reader->AtEnd());
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"account.tw"}));  // no work file left behind
}

TEST(TextFiles, AMissingTextFileIsNotFound) {
  testing::TempDir dir;
  Disk disk(Drives{dir.path(), {}});
  EXPECT_EQ(ErrorOf([&] { disk.OpenText("config.tw"); }), err::kFileNotFound);
}

}  // namespace
}  // namespace tw

#include "store/TextFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "store/Disk.h"
#include "store/ErrorOf.h"
#include "store/FileNames.h"
#include "store/SystemCalls.h"
#include "store/WorkNames.h"
#include "support/FaultySystemCalls.h"
#include "support/TempDir.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

using testing::ErrorOf;

class LineEnds : public ::testing::TestWithParam<const char*> {};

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

  auto items = MakeTextReader(text);
  EXPECT_EQ(items->ReadItem(), "B:");
  EXPECT_EQ(items->ReadItem(), "My checking");
  EXPECT_EQ(items->ReadItem(), "extra");
  EXPECT_EQ(items->ReadItem(), "");  // the empty line is an empty item
  EXPECT_EQ(items->ReadItem(), "last");
  EXPECT_EQ(ErrorOf([&] { items->ReadItem(); }), err::kInputPastEnd);
}

INSTANTIATE_TEST_SUITE_P(CrLfLfCr, LineEnds, ::testing::Values("\r\n", "\n", "\r"));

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

TEST(TextItems, ACommaAtTheEndLeavesNoItemAfterIt) {
  auto reader = MakeTextReader("1,2,");
  EXPECT_EQ(reader->ReadItem(), "1");
  EXPECT_EQ(reader->ReadItem(), "2");
  EXPECT_EQ(ErrorOf([&] { reader->ReadItem(); }), err::kInputPastEnd);
}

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

TEST(TextItems, ALineLongerThanTheLimitEndsTheText) {
  std::string text = "short\r\n" + std::string(kMaxTextLineBytes, 'x') + "\r\n" +
                     std::string(kMaxTextLineBytes + 1, 'y') + "\r\nafter\r\n";
  auto reader = MakeTextReader(text);
  EXPECT_EQ(reader->ReadLine(), "short");
  EXPECT_EQ(reader->ReadLine(), std::string(kMaxTextLineBytes, 'x'));  // just fits
  EXPECT_EQ(ErrorOf([&] { reader->ReadLine(); }), err::kInputPastEnd);
  EXPECT_TRUE(reader->AtEnd());  // nothing after the overlong line is read
  EXPECT_EQ(ErrorOf([&] { reader->ReadItem(); }), err::kInputPastEnd);
  // A quoted item that never closes is held to the same limit.
  auto quoted = MakeTextReader("\"" + std::string(3 * kMaxTextLineBytes, 'q'));
  EXPECT_EQ(ErrorOf([&] { quoted->ReadItem(); }), err::kInputPastEnd);
}

// Whatever stands at a text file's name, opening it never blocks and never
// reads more than the items need: anything but a regular file is no file.
TEST(TextFiles, OnlyARegularFileIsATextFile) {
  struct Case {
    const char* what;
    std::function<void(const testing::TempDir&)> make;
  } cases[] = {
      {"pipe", [](auto& d) { ASSERT_EQ(mkfifo((d / "config.tw").c_str(), 0600), 0); }},
      {"endless device",
       [](auto& d) { std::filesystem::create_symlink("/dev/zero", d / "config.tw"); }},
      {"directory", [](auto& d) { std::filesystem::create_directory(d / "config.tw"); }},
      {"dangling link",
       [](auto& d) { std::filesystem::create_symlink(d / "missing", d / "config.tw"); }},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    c.make(dir);
    Disk disk(Drives{dir.path(), {}});
    EXPECT_EQ(ErrorOf([&] { disk.OpenText("config.tw"); }), err::kFileNotFound) << c.what;
  }
  // A link to a regular file is read through.
  testing::TempDir dir;
  dir.Write("real.txt", "A:\r\n");
  std::filesystem::create_symlink(dir / "real.txt", dir / "config.tw");
  Disk disk(Drives{dir.path(), {}});
  EXPECT_EQ(disk.OpenText("config.tw")->ReadItem(), "A:");
}

TEST(TextFiles, AReaderTakesOnlyWhatItsItemsNeed) {
  testing::TempDir dir;
  // Ten names, then a long tail no reader of ten lines gets to.
  std::string text;
  for (int k = 1; k <= 10; ++k) text += "Name " + std::to_string(k) + "\r\n";
  dir.Write("account.tw", text + std::string(8 << 20, 'z'));
  Disk disk(Drives{dir.path(), {}});
  auto reader = disk.OpenText("account.tw");
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(reader->ReadLine(), "Name " + std::to_string(k));
  EXPECT_FALSE(reader->AtEnd());
  EXPECT_EQ(ErrorOf([&] { reader->ReadLine(); }), err::kInputPastEnd);
}

TEST(TextFiles, ARewriteNeverWritesThroughALink) {
  testing::TempDir dir, outside;
  outside.Write("precious", "keep me\n");
  // A link planted at the work file's name just as it is created.
  auto calls = std::make_shared<testing::FaultySystemCalls>();
  bool planted = false;
  calls->before_open = [&](const std::string& path) {
    if (planted || !path.ends_with(".tmp")) return;
    std::filesystem::create_symlink(outside / "precious", path);
    planted = true;
  };
  Disk disk(Drives{dir.path(), {}}, calls);
  disk.WriteText("account.tw", {"Checking"});
  EXPECT_TRUE(planted);
  EXPECT_EQ(outside.Read("precious"), "keep me\n");
  EXPECT_EQ(dir.Read("account.tw"), "Checking\r\n");

  // A link standing as the file itself is replaced, its target left alone.
  testing::TempDir linked;
  std::filesystem::create_symlink(outside / "precious", linked / "CHAIN.tw");
  Disk plain(Drives{linked.path(), {}});
  plain.WriteText("CHAIN.tw", {"B:"});
  EXPECT_EQ(outside.Read("precious"), "keep me\n");
  EXPECT_FALSE(std::filesystem::is_symlink(linked / "CHAIN.tw"));
  EXPECT_EQ(linked.Read("CHAIN.tw"), "B:\r\n");
}

TEST(TextFiles, AWorkFileMatchesNoPatternOfTheDataSet) {
  // The work file left by a write that stopped half-way must not be taken
  // for a data or settings file by the patterns that erase them.
  testing::TempDir dir;
  auto calls = std::make_shared<testing::FaultySystemCalls>();
  std::string renamed_from;
  calls->before_rename = [&](const std::string& from, const std::string&) {
    renamed_from = std::filesystem::path(from).filename().string();
  };
  Disk disk(Drives{dir.path(), {}}, calls);
  disk.WriteText("account.tw", {"x"});
  ASSERT_FALSE(renamed_from.empty());
  EXPECT_FALSE(MatchesPattern("*.tw", renamed_from)) << renamed_from;
  EXPECT_FALSE(MatchesPattern("*.dat", renamed_from)) << renamed_from;
  // And the start after a kill knows it for a leftover of the program's.
  EXPECT_TRUE(IsTemporaryName(renamed_from)) << renamed_from;
}

}  // namespace
}  // namespace tw

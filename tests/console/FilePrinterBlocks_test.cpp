// The file printer on reports longer than one block: the pages it gathers
// reach the file whole and once, when the report waits, ends, is abandoned,
// or a write is refused and tried again.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "console/FilePrinter.h"
#include "console/Printer.h"
#include "support/ReadFile.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr int kLinesPerPage = 55;

// Page `page`, ending in its form feed, as the file holds it.
std::string PageText(int page) {
  std::string text;
  for (int line = 0; line < kLinesPerPage; ++line) {
    text += "PAGE " + std::to_string(page) + " LINE " + std::to_string(line) +
            std::string(60, '.') + "\n";
  }
  return text + "\f";
}

// The steps of printing page `page`: its lines, then its form feed.
std::vector<std::function<void(Printer&)>> PageSteps(int page) {
  std::vector<std::function<void(Printer&)>> steps;
  for (int line = 0; line < kLinesPerPage; ++line) {
    steps.push_back([=](Printer& p) {
      p.PrintLine("PAGE " + std::to_string(page) + " LINE " + std::to_string(line) +
                  std::string(60, '.'));
    });
  }
  steps.push_back([](Printer& p) { p.FormFeed(); });
  return steps;
}

std::string Pages(int first, int count) {
  std::string text;
  for (int page = first; page < first + count; ++page) text += PageText(page);
  return text;
}

void PrintPages(Printer& printer, int first, int count) {
  for (int page = first; page < first + count; ++page) {
    for (auto& step : PageSteps(page)) step(printer);
  }
}

// Equal texts; else where they part, since the texts are long.
testing::AssertionResult SameText(const std::string& got, const std::string& expected) {
  if (got == expected) return testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
  return testing::AssertionFailure()
         << got.size() << " bytes where " << expected.size()
         << " were expected, differing from byte " << at << ": \"" << got.substr(at, 40) << "\"";
}

// True when `text` is `pages`' start cut at the end of a page.
bool IsWholePagesOf(const std::string& text, const std::string& pages) {
  return pages.starts_with(text) && (text.empty() || text.back() == '\f');
}

class FilePrinterBlocks : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("tw_blocks_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "p.txt";
    ::getrlimit(RLIMIT_FSIZE, &saved_limit_);
    saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  void TearDown() override {
    ::setrlimit(RLIMIT_FSIZE, &saved_limit_);
    std::signal(SIGXFSZ, saved_handler_);
    fs::remove_all(dir_);
  }

  // Writes past `bytes` of a file fail (EFBIG, a device fault).
  void LimitFileSize(rlim_t bytes) {
    rlimit limit = saved_limit_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  void LiftLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_limit_); }

  fs::path dir_;
  fs::path file_;
  rlimit saved_limit_{};
  void (*saved_handler_)(int) = nullptr;
};

TEST_F(FilePrinterBlocks, ALongReportReachesTheFileExactlyWhenItWaitsAndEnds) {
  FilePrinter printer(file_.string());
  PrintPages(printer, 1, 40);  // some 180 KB: several blocks
  printer.PrintLine("WAITING");
  printer.Flush();
  EXPECT_TRUE(SameText(ReadFile(file_), Pages(1, 40) + "WAITING\n"));
  PrintPages(printer, 41, 30);
  printer.PrintLine("END");
  printer.EndReport();
  EXPECT_TRUE(SameText(ReadFile(file_), Pages(1, 40) + "WAITING\n" + Pages(41, 30) + "END\n"));
}

TEST_F(FilePrinterBlocks, AnAbandonedReportKeepsEveryCompletePage) {
  FilePrinter printer(file_.string());
  PrintPages(printer, 1, 25);
  printer.PrintLine("UNFINISHED");
  printer.AbandonReport();
  EXPECT_TRUE(SameText(ReadFile(file_), Pages(1, 25)));
  printer.PrintLine("NEXT");
  printer.EndReport();
  EXPECT_TRUE(SameText(ReadFile(file_), Pages(1, 25) + "NEXT\n"));
}

TEST_F(FilePrinterBlocks, ALeftUnfinishedReportKeepsItsCompletePages) {
  {
    FilePrinter printer(file_.string());
    PrintPages(printer, 1, 5);
    printer.PrintLine("UNFINISHED");
  }
  EXPECT_TRUE(SameText(ReadFile(file_), Pages(1, 5)));
}

// The limit refuses a write somewhere in the report: the file then holds
// whole pages only, and the same call again, once there is room, goes on
// so that every page is in the file once.
TEST_F(FilePrinterBlocks, ARefusedWriteIsCutOffAndTheRetrySendsItOnce) {
  const std::string all = Pages(1, 60);
  for (rlim_t limit : {rlim_t{3000}, rlim_t{100'000}, rlim_t{150'000}}) {
    fs::remove(file_);
    LimitFileSize(limit);
    FilePrinter printer(file_.string());
    bool refused = false;
    for (int page = 1; page <= 60; ++page) {
      for (auto& step : PageSteps(page)) {
        try {
          step(printer);
        } catch (const DeviceError& error) {
          EXPECT_EQ(error.code(), err::kDeviceFault);
          EXPECT_FALSE(refused) << limit;
          refused = true;
          const std::string kept = ReadFile(file_);
          EXPECT_LE(kept.size(), limit);
          EXPECT_TRUE(IsWholePagesOf(kept, all)) << limit << ": " << kept.size();
          LiftLimit();
          step(printer);
        }
      }
    }
    printer.EndReport();
    EXPECT_TRUE(refused) << limit;
    EXPECT_TRUE(SameText(ReadFile(file_), all)) << limit;
  }
}

// Given up at the refusal, the report leaves as many whole pages as there
// is room for.
TEST_F(FilePrinterBlocks, AReportAbandonedAtARefusalKeepsThePagesThatFit) {
  const std::string all = Pages(1, 60);
  const rlim_t limit = 100'000;
  LimitFileSize(limit);
  FilePrinter printer(file_.string());
  try {
    PrintPages(printer, 1, 60);
    printer.EndReport();
    FAIL() << "no write was refused";
  } catch (const DeviceError&) {
    printer.AbandonReport();
  }
  const std::string kept = ReadFile(file_);
  EXPECT_TRUE(IsWholePagesOf(kept, all)) << kept.size();
  EXPECT_LE(kept.size(), limit);
  EXPECT_GT(kept.size() + PageText(1).size(), limit);
}

// The report ends, waits or is given up soon after a refused block was
// handed to the background writer, before the refusal was raised: the
// end or the wait raises it and the same call again completes the file;
// given up, the report keeps the whole pages that fit.
TEST_F(FilePrinterBlocks, ARefusalFoundAtTheEndIsRaisedThereAndTriedAgain) {
  enum class Then { kEnd, kFlush, kAbandon };
  const std::string all = Pages(1, 33);  // the last block ends a page before
  const rlim_t limit = 100'000;
  for (Then then : {Then::kEnd, Then::kFlush, Then::kAbandon}) {
    fs::remove(file_);
    LimitFileSize(limit);
    FilePrinter printer(file_.string());
    PrintPages(printer, 1, 33);
    const auto finish = [&] {
      if (then == Then::kEnd) printer.EndReport();
      if (then == Then::kFlush) printer.Flush();
      if (then == Then::kAbandon) printer.AbandonReport();
    };
    if (then == Then::kAbandon) {
      finish();
      const std::string kept = ReadFile(file_);
      EXPECT_TRUE(IsWholePagesOf(kept, all)) << kept.size();
      EXPECT_LE(kept.size(), limit);
      EXPECT_GT(kept.size() + PageText(1).size(), limit);
      continue;
    }
    EXPECT_THROW(finish(), DeviceError);
    EXPECT_TRUE(IsWholePagesOf(ReadFile(file_), all));
    LiftLimit();
    finish();
    if (then == Then::kFlush) printer.EndReport();
    EXPECT_TRUE(SameText(ReadFile(file_), all));
  }
}

}  // namespace
}  // namespace tw

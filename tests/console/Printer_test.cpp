#include "console/Printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/FilePrinter.h"
#include "console/PrinterText.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int ErrorCodeOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const DeviceError& error) {
    return error.code();
  }
  return 0;
}

class PrinterTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("tw_printer_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const char* path = std::getenv("PATH");
    saved_path_ = path ? path : "";
  }
  void TearDown() override {
    ::setenv("PATH", saved_path_.c_str(), 1);
    fs::remove_all(dir_);
  }

  // Puts a stand-in lp first on PATH: it records its arguments and its input
  // as one block per job, and exits with `status`.
  void InstallLp(int status) {
    fs::path bin = dir_ / "bin";
    fs::create_directories(bin);
    std::ofstream script(bin / "lp");
    script << "#!/bin/sh\n"
           << "echo \"args:$*\" >> '" << (dir_ / "jobs").string() << "'\n"
           << "cat >> '" << (dir_ / "jobs").string() << "'\n"
           << "echo 'request id is stand-in'\n"
           << "exit " << status << "\n";
    script.close();
    fs::permissions(bin / "lp", fs::perms::owner_all);
    ::setenv("PATH", (bin.string() + ":" + saved_path_).c_str(), 1);
  }

  std::string Jobs() const { return ReadFile(dir_ / "jobs"); }

  fs::path dir_;
  std::string saved_path_;
};

TEST_F(PrinterTest, DefaultIsPrinterTxtInTheDefaultDirectory) {
  fs::create_directories(dir_ / "home");
  auto printer = MakePrinter("", dir_.string(), (dir_ / "home").string());
  printer->PrintLine("HELLO");
  printer->EndReport();
  EXPECT_EQ(ReadFile(dir_ / "home" / "printer.txt"), "HELLO\n");

  auto fallback = MakePrinter("file:", dir_.string());
  fallback->PrintLine("AGAIN");
  fallback->EndReport();
  EXPECT_EQ(ReadFile(dir_ / "printer.txt"), "AGAIN\n");
}

TEST_F(PrinterTest, FilePathsResolveAgainstTheBaseDirectoryAndAppend) {
  fs::create_directories(dir_ / "out");
  std::ofstream(dir_ / "out" / "report.txt") << "EARLIER\n";
  auto relative = MakePrinter("file:out/report.txt", dir_.string(), "/nonexistent");
  relative->PrintLine("FIRST");
  relative->FormFeed();
  relative->EndReport();
  relative->PrintLine("SECOND");
  relative->EndReport();
  EXPECT_EQ(ReadFile(dir_ / "out" / "report.txt"), "EARLIER\nFIRST\n\fSECOND\n");

  auto absolute = MakePrinter("file:" + (dir_ / "abs.txt").string(), "/nonexistent");
  absolute->PrintLine("X");
  absolute->EndReport();
  EXPECT_EQ(ReadFile(dir_ / "abs.txt"), "X\n");
}

TEST(PrinterText, TranslatesControlCodesAndGlyphs) {
  struct Case {
    std::string line;
    std::string expected;
  };
  const Case cases[] = {
      {"", "\n"},
      {std::string("\0HEAD", 5), "HEAD\n"},            // the first page eject prints nothing
      {"\x0cHEAD", "\fHEAD\n"},                        // later ones are form feeds
      {"HEAD\r", "HEAD\n"},                            // a closing CR adds no empty line
      {"ENTRIES\r TOTAL\x0c", "ENTRIES\n TOTAL\f\n"},  // an inner CR ends the line
      {"\xcd\xcd \x01", "\xE2\x95\x90\xE2\x95\x90 \xE2\x98\xBA\n"},
      {std::string(80, '-'), std::string(80, '-') + "\n"},
      {std::string(80, '-') + "NEXT", std::string(80, '-') + "\nNEXT\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrinterLineText(c.line), c.expected) << c.line;
}

TEST_F(PrinterTest, UnopenableDestinationIsADeviceFault) {
  auto missing_dir = MakePrinter("file:no/such/dir/p.txt", dir_.string());
  EXPECT_EQ(ErrorCodeOf([&] { missing_dir->PrintLine("X"); }), err::kDeviceFault);
  auto a_directory = MakePrinter("file:.", dir_.string());
  EXPECT_EQ(ErrorCodeOf([&] { a_directory->PrintLine("X"); }), err::kDeviceFault);
}

TEST_F(PrinterTest, FullDiskIsOutOfPaperAtTheFailingLine) {
  auto printer = MakePrinter("file:/dev/full", dir_.string());
  EXPECT_EQ(ErrorCodeOf([&] { printer->PrintLine("X"); }), err::kOutOfPaper);
  // The retry after the key fails the same way while the disk stays full.
  EXPECT_EQ(ErrorCodeOf([&] { printer->PrintLine("X"); }), err::kOutOfPaper);
  EXPECT_EQ(ErrorCodeOf([&] { printer->FormFeed(); }), err::kOutOfPaper);
}

TEST_F(PrinterTest, LpGetsEachReportAsOneJob) {
  InstallLp(0);
  auto printer = MakePrinter("lp", dir_.string());
  printer->PrintLine("PAGE 1");
  printer->FormFeed();
  printer->PrintLine("PAGE 2");
  EXPECT_EQ(Jobs(), "");  // nothing goes before the report ends
  printer->EndReport();
  printer->EndReport();  // an empty report sends no job
  printer->PrintLine("NEXT");
  printer->EndReport();
  EXPECT_EQ(Jobs(), "args:\nPAGE 1\n\fPAGE 2\nargs:\nNEXT\n");
}

TEST_F(PrinterTest, LpQueueIsPassedAsOneArgument) {
  InstallLp(0);
  auto printer = MakePrinter("lp:office laser; rm -rf x", dir_.string());
  printer->PrintLine("X");
  printer->EndReport();
  EXPECT_EQ(Jobs(), "args:-d office laser; rm -rf x\nX\n");
}

TEST_F(PrinterTest, FailingOrMissingLpIsADeviceFault) {
  InstallLp(1);
  auto failing = MakePrinter("lp", dir_.string());
  failing->PrintLine("X");
  EXPECT_EQ(ErrorCodeOf([&] { failing->EndReport(); }), err::kDeviceFault);
  // The failed report is dropped, not sent again with the next one.
  InstallLp(0);
  failing->PrintLine("Y");
  failing->EndReport();
  EXPECT_EQ(Jobs(), "args:\nX\nargs:\nY\n");

  ::setenv("PATH", dir_.string().c_str(), 1);
  auto missing = MakePrinter("lp", dir_.string());
  missing->PrintLine("X");
  EXPECT_EQ(ErrorCodeOf([&] { missing->EndReport(); }), err::kDeviceFault);
}

TEST(MakePrinter, RefusesAnUnknownSetting) {
  EXPECT_THROW(MakePrinter("printer.txt", "/tmp"), std::invalid_argument);
  EXPECT_THROW(MakePrinter("lpr", "/tmp"), std::invalid_argument);
}

}  // namespace
}  // namespace tw

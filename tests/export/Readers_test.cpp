// The readers of a data set, `tallywix export` and `tallywix dump`: they
// read a file of any length in little memory.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "export/ExportFixture.h"
#include "support/ChildRun.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// The lines of `text` that are records of a dump: neither its header
// comment nor its column names.
int DumpedRows(const std::string& text) {
  int rows = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    rows += !line.starts_with("#") && !line.starts_with("record,");
  return rows;
}

TEST(Readers, AFileLongerThanAnyDataFileIsReadToItsLastRecordInLittleMemory) {
  ExportData data;
  // 2 GB each, a hole after the header: no data file holds more than
  // record 32767, so rows 2 to 32767 are read.
  for (const char* name : {"check1.dat", "GROUP1.dat"}) fs::resize_file(data.dir / name, 2LL << 30);
  const std::string dir = data.dir.path().string();
  const std::string rest = ": records after 32767 were not read: no data file holds more\n";
  const struct {
    std::vector<std::string> args;
    std::string note;
  } cases[] = {
      {{"dump", dir + "/check1.dat"}, "tallywix dump: " + dir + "/check1.dat" + rest},
      {{"dump", dir + "/GROUP1.dat"}, "tallywix dump: " + dir + "/GROUP1.dat" + rest},
      {{"export", dir}, "note: check1.dat" + rest},
  };
  for (const auto& c : cases) {
    ChildRun child;
    child.args = c.args;
#ifndef __SANITIZE_ADDRESS__  // the sanitizer's own maps take far more
    child.address_space = 64 << 20;
#endif
    ChildResult run = RunChild(TALLYWIX_BINARY, child);
    ASSERT_TRUE(run.ran);
    EXPECT_EQ(run.status, 0) << c.args[0] << "\n" << run.err;
    EXPECT_NE((run.out + run.err).find(c.note), std::string::npos) << run.out << run.err;
    if (c.args[0] == "dump") {
      EXPECT_EQ(DumpedRows(run.out), 32766) << c.args[1];
    }
  }
  EXPECT_EQ(DumpedRows(data.dir.Read("csv/check1.csv")), 32766);
  EXPECT_EQ(DumpedRows(data.dir.Read("csv/group1.csv")), 32766);
}

}  // namespace
}  // namespace tw::test

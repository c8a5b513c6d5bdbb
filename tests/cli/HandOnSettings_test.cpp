#include "cli/HandOnSettings.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// The program that takes this one's place starts in the data directory:
// what was relative to the starting directory must go across absolute.
TEST(HandOnSettings, RelativeDrivesAndPrinterFilesGoAcrossAbsolute) {
  Drives drives = Drives::FromSettings("/data", "/start/here", {"b", "", "/abs/c", "../d"});
  EXPECT_EQ(AbsoluteSettings(drives, "file:out/print.txt", "/start/here"),
            (Values{{"TALLYWIX_DRIVE_A", "/start/here/b"},
                    {"TALLYWIX_DRIVE_C", "/abs/c"},
                    {"TALLYWIX_DRIVE_D", "/start/d"},
                    {"TALLYWIX_PRINTER", "file:/start/here/out/print.txt"}}));
}

TEST(HandOnSettings, OtherPrinterSettingsPassUnchanged) {
  Drives drives = Drives::FromSettings("/data", "/start", {"", "", "", ""});
  for (const char* printer : {"", "file:", "file:/abs/p.txt", "lp", "lp:office"})
    EXPECT_EQ(AbsoluteSettings(drives, printer, "/start"), Values{}) << printer;
}

}  // namespace
}  // namespace tw

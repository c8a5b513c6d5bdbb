// The real binary prints a register headless to a printer file; the file
// is compared whole with the printed pages as they should be.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "support/ReadFile.h"
#include "support/Scenario.h"

namespace tw::test {
namespace {

int RunBinary(const std::filesystem::path& home, const std::filesystem::path& printer,
              const std::string& keys) {
  std::ofstream(home / "keys.txt") << keys;
  std::string command = "TALLYWIX_TODAY=03-15-1986 TALLYWIX_PRINTER='file:" + printer.string() +
                        "' '" + std::string(TALLYWIX_BINARY) + "' --keys '" +
                        (home / "keys.txt").string() + "' '" + home.string() + "' > /dev/null";
  int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Sixty entries of every kind over 1985 and 1986, an entry before the period
// and a deleted one, for two printed sheets and the summary.
void MakeRegister(const std::filesystem::path& home) {
  StartDataFiles(home);
  std::ofstream(home / "account.tw") << "Household\r\n";
  std::vector<EntryRecord> entries = {MakeEntry('D', 12, 20, 84, 250, "Opening deposit")};
  const char* payees[] = {"Grocer", "Landlord", "Power company", "Garage"};
  for (int i = 1; i <= 60; ++i) {
    const int month = 1 + (i - 1) / 5, day = 1 + (i - 1) % 5 * 6;
    switch (i % 6) {
      case 0:
        entries.push_back(MakeEntry('D', month, day, 85, 400 + i, "Salary"));
        break;
      case 1:
        entries.push_back(MakeEntry('P', month, day, 85, 3.5 * i, "Market", 1));
        break;
      case 2:
        entries.push_back(MakeEntry('W', month, day, 85, 40, "Cash machine", 4));
        break;
      case 3:
        entries.push_back(MakeEntry('I', month, day, 85, 0.37 * i, "Interest"));
        break;
      default: {
        EntryRecord check =
            MakeEntry('C', month, day, 85, 12.34 * i, payees[i % 4], 1 + i % 3, 100 + i);
        check.tax_flag = i % 5 == 0 ? 'Y' : 'N';
        check.verified_flag = i < 20 ? 'Y' : 'N';
        entries.push_back(check);
      }
    }
  }
  entries.push_back(MakeEntry('Z', 12, 31, 85, 1000, "Deleted", 1, 999));
  entries.push_back(MakeEntry('C', 1, 2, 86, 5000, "After the period", 1, 200));
  AddEntries(home / "check1.dat", entries, 0, 200, 300);
}

TEST(PrintedRegister, MatchesTheGoldenPagesWhole) {
  TempDir home;
  MakeRegister(home.path());
  const std::filesystem::path printer = home.path() / "printer out.txt";
  std::ofstream(printer) << "EARLIER REPORT\n";  // a file is appended to
  const int status =
      RunBinary(home.path(), printer,
                "{Enter}1{Enter}6{Enter}1{Enter}010185123185p{Enter}{Home}{Esc}y{Enter}");
  ASSERT_EQ(status, 0);
  const std::filesystem::path golden =
      std::filesystem::path(__FILE__).parent_path() / "golden" / "register_printed.txt";
  EXPECT_EQ(ReadFile(printer), ReadFile(golden));
}

}  // namespace
}  // namespace tw::test

// Every data file as CSV in a folder, each as `tallywix dump` prints it.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "export/ExportFixture.h"
#include "forecast/ForecastFixture.h"
#include "store/Dump.h"

namespace tw::test {
namespace {

// Checks that the CSV export writes for each data file the same text that RunDump prints for it,
// so the dump serves as the expected value. Each test starts from a fresh data set filled by
// SetUp, may rename, remove or cut files in it, and then exports. Such changes must come before
// the export, which reads the files as they stand at that moment. Results are checked both on the
// disk and in the lists of written files and notes that the export returns.
std::string Dumped(const std::filesystem::path& file) {
  std::ostringstream out, err;
  // EXPECT rather than ASSERT, since ASSERT returns without a value and so compiles only in void
  // functions.
  EXPECT_EQ(RunDump({file.string()}, out, err), 0) << err.str();
  return out.str();
}

std::vector<std::string> DataFileNames() {
  std::vector<std::string> names;
  for (int k = 1; k <= kAccountCount; ++k) {
    names.push_back(CheckFileName(k));
    names.push_back(GroupFileName(k));
  }
  for (const char* name : {kUnpaidFile, kInvestFile, kInvestNamesFile, kIncomeFile})
    names.push_back(name);
  return names;
}

// Cuts at the first dot and lowers the case: GROUP1.dat gives group1.csv. A name without a dot is
// kept whole, as find then returns npos.
std::string CsvNameOf(const std::string& data_file) {
  std::string name = data_file.substr(0, data_file.find('.')) + ".csv";
  std::transform(name.begin(), name.end(), name.begin(), ::tolower);
  return name;
}

class ExportCsv : public ::testing::Test {
 protected:
  void SetUp() override {
    data.Groups(1, {"Food", "Rent, \"home\""});
    data.Checks(1, {MakeEntry('D', 1, 2, 85, 100.00, "Pay"), MakeEntry('Z', 1, 3, 85, 5, "Gone")});
    data.Checks(10, {MakeEntry('C', 2, 31, 85, 7.25, "Shop", 2, 9)});
    data.InvestmentNames({"Bonds"});
    data.Investments({MakeEntry('P', 1, 10, 85, 1000.00, "Buy", 1)});
    data.Bills({Bill(1, 15, 85, 30.00, "Phone", 1, 'M')});
    WriteIncomeFile(data.dir / kIncomeFile, {Income(1, 31, 85, 900.00, "Salary")});
  }
  ExportData data;
};

TEST_F(ExportCsv, EveryDataFileIsItsDump) {
  ExportResult result = data.Export();
  for (const std::string& name : DataFileNames()) {
    std::filesystem::path csv = data.dir / ("csv/" + CsvNameOf(name));
    EXPECT_NE(std::find(result.written.begin(), result.written.end(), csv), result.written.end())
        << csv;
    EXPECT_EQ(data.dir.Read("csv/" + CsvNameOf(name)), Dumped(data.dir / name)) << name;
  }
  // Deleted entries are in the CSV: it holds every record.
  EXPECT_NE(data.dir.Read("csv/check1.csv").find("3,Z,1,3,85,N,N,0,0,5.00,Gone\n"),
            std::string::npos);
}

TEST_F(ExportCsv, GoesIntoTheFolderGivenAndMakesIt) {
  TempDir elsewhere;
  ExportOptions options;
  options.csv_dir = elsewhere / "deep/er";
  options.journal_wanted = false;
  ExportResult result = data.Export(options);
  // With no journal wanted, the CSV files are all that is written, so the two counts must match.
  // The next check needs income.csv to be the last one written.
  EXPECT_EQ(result.written.size(), DataFileNames().size());
  EXPECT_EQ((elsewhere / "deep/er/income.csv").string(), result.written.back().string());
  EXPECT_EQ(elsewhere.Read("deep/er/group1.csv"), Dumped(data.dir / "GROUP1.dat"));
  EXPECT_FALSE(std::filesystem::exists(data.Journal()));
  EXPECT_FALSE(std::filesystem::exists(data.dir / "csv"));
}

TEST_F(ExportCsv, FilesInAnyCaseAreFoundAndMissingOnesNoted) {
  std::filesystem::rename(data.dir / "check10.dat", data.dir / "CHECK10.DAT");
  std::filesystem::remove(data.dir / "check5.dat");
  ExportResult result = data.Export();
  EXPECT_EQ(data.dir.Read("csv/check10.csv"), Dumped(data.dir / "CHECK10.DAT"));
  EXPECT_FALSE(std::filesystem::exists(data.dir / "csv/check5.csv"));
  // The whole list is compared, so the renamed check10 must not be noted as missing.
  EXPECT_EQ(result.notes, std::vector<std::string>{"check5.dat: no such file"});
  std::vector<std::string> lines = ReportLines(result);
  EXPECT_EQ(lines.back(), "note: check5.dat: no such file");
  EXPECT_NE(data.dir.Read("tallywix.journal").find(";   check5.dat: no such file\n"),
            std::string::npos);
}

TEST_F(ExportCsv, AFileShorterThanItsHeaderSaysIsNoted) {
  // That is 102 bytes: 46 for the header, 46 for the first entry and 10 of the second, which is
  // therefore only partly there.
  std::filesystem::resize_file(data.dir / "check1.dat", 46 * 2 + 10);
  ExportResult result = data.Export();
  EXPECT_EQ(result.notes,
            std::vector<std::string>{
                "check1.dat: the last record is cut short; its missing bytes read as zeros"});
  ExportData truncated;
  truncated.Checks(1, {MakeEntry('D', 1, 2, 85, 100.00, "Pay"), MakeEntry('D', 1, 3, 85, 5, "")});
  // Cut at 92 bytes, on a record boundary: the second entry is wholly gone, so only the header's
  // count of 2 gives the loss away.
  std::filesystem::resize_file(truncated.dir / "check1.dat", 46 * 2);
  EXPECT_EQ(truncated.Export().notes,
            std::vector<std::string>{"check1.dat: the header counts 2 entries, the file holds 1"});
  EXPECT_NE(truncated.dir.Read("tallywix.journal").find("1985-01-02 Pay"), std::string::npos);
}

}  // namespace
}  // namespace tw::test

/*
 * Runs arbitrary bytes as the budget file through reading, reports, saving, dump and export, in a
 * temporary data set made anew for each input. What is read must keep the bounds of a budget,
 * before and after a save. Errors the program reports count as answers, while a broken promise
 * aborts the run. A file found damaged must still hold its input bytes afterwards.
 */
#include "fuzz/FuzzBudgets.h"

#include <fstream>
#include <sstream>

#include "budget/BudgetFigures.h"
#include "budget/BudgetText.h"
#include "export/Export.h"
#include "fuzz/FuzzEntries.h"
#include "records/DataSet.h"
#include "store/Dump.h"
#include "support/Scenario.h"
#include "text/ErrorCode.h"

namespace tw::fuzz {
namespace {

namespace fs = std::filesystem;

// What a budget read from any file holds.
void CheckBook(const BudgetBook& book) {
  for (const Budget& budget : book.budgets) {
    Check(budget.account >= 1 && budget.account <= kAccountCount, "a budget is of an account");
    Check(budget.group >= kFirstBudgetGroup && budget.group <= kLastBudgetGroup,
          "a budget is of a group 1-99");
    Check(BudgetYearHeld(budget.year), "a budget's year is one an entry can have");
    for (Cents amount : budget.amounts)
      Check(amount >= 0 && amount <= kLargestBudget, "a budget's amount is 0 to 999,999.99");
  }
}

}  // namespace

void BudgetFile(const std::uint8_t* data, std::size_t size) {
  test::TempDir dir;
  test::StartDataFiles(dir.path());
  test::AddNames(dir / GroupFileName(1), {"Food", "Rent"});
  // Both entries are of 1985, the year reported and saved below, so the figures have spending in
  // groups 1 and 2.
  test::AddEntries(dir / CheckFileName(1), {test::MakeEntry('C', 1, 5, 85, 42.5, "", 1, 101),
                                            test::MakeEntry('W', 2, 5, 85, 12, "", 2)});
  // Kept for the comparison after the save.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  dir.Write(kBudgetFile, bytes);
  Disk disk(Drives{dir.path(), {}});
  DataFiles files(disk);
  bool damaged = false;
  try {
    CheckBook(ReadBudgets(files));
    for (int account : {0, 1}) {
      const YearFigures year = ReadYear(files, 1985, account);
      MonthText(year, 1, "ALL ACCOUNTS");
      YearText(year, 1, "ALL ACCOUNTS");
      YearCsv(year);
    }
    Budget food;
    food.account = 1;
    food.group = 1;
    food.year = 1985;
    SaveBudgets(files, {{food}});
    // Reads back what the save wrote, which must keep the same bounds as the input did.
    CheckBook(ReadBudgets(files));
  } catch (const BudgetError&) {
    // Either a read or the save can end here; the steps after it are then skipped.
    damaged = true;
  } catch (const DeviceError&) {
    // A disk answer is the program's answer.
  }
  // Checked only for a damaged file, since a save that went through may change the bytes.
  if (damaged) Check(dir.Read(kBudgetFile) == bytes, "a damaged budget file is never written");
  std::ostringstream out, err;
  // Runs whether or not the file was damaged, so the dump meets the refused bytes too.
  RunDump({(dir / kBudgetFile).string()}, out, err);
  try {
    ExportDataSet(dir.path());
  } catch (const DeviceError&) {
    // The export's refusal is its answer.
  }
}

}  // namespace tw::fuzz

// The expected income in plot510: its list with the IDs, the form that adds
// and changes one and refuses what the bill form refuses, the delete, and a
// damaged file left alone.

#include <gtest/gtest.h>

#include "companion/CompanionScenario.h"
#include "forecast/ForecastFixture.h"

namespace tw::test {
namespace {

// Bills Ahead and Forecast, then Expected Income.
constexpr const char* kIncome = "3{Enter}3{Enter}";

std::vector<IncomeRecord> Stored(const Scenario& sc) {
  const std::string bytes = sc.dir.Read(kIncomeFile);
  std::vector<IncomeRecord> incomes;
  for (std::size_t at = 0; at + kIncomeRecordLength <= bytes.size(); at += kIncomeRecordLength)
    incomes.push_back(*DecodeIncome(
        std::vector<std::uint8_t>(bytes.begin() + at, bytes.begin() + at + kIncomeRecordLength)));
  return incomes;
}

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(IncomeScreen, AddsChangesAndDeletesEachASaveOfItsOwn) {
  Scenario sc({}, "12-20-2026");
  StartCompanionData(sc.dir.path());
  // A: account 1 (the companion's), today's date, monthly, as the form
  // offers them; the payee and the amount typed.
  sc.Type(std::string(kIncome) + "a{Tab}Salary{Tab}1,500{Enter}");
  // A full slot goes on to the next; a typed slot keeps what is not typed over.
  sc.Type("a 2Refund{Tab}40{Tab}010527n{Enter}");
  sc.Type("c1{Enter}{Tab}{Tab}   1600.00{Enter}");
  RunPlot510(sc);
  EXPECT_EQ(Trimmed(sc.Text(7, 2, 78)),
            "  ID  Acct  Payee                         Amount  First     Repeat");
  EXPECT_EQ(Trimmed(sc.Text(8, 2, 78)),
            "   1   1    Salary                       1600.00  12/20/26  monthly");
  EXPECT_EQ(Trimmed(sc.Text(9, 2, 78)),
            "   2   2    Refund                         40.00  01/05/27  once");
  EXPECT_EQ(Trimmed(sc.Text(23, 2, 78)), "Changed income 1.");
  EXPECT_EQ(Stored(sc),
            (std::vector<IncomeRecord>{Income(12, 20, 26, 1600, "Salary", 1),
                                       Income(1, 5, 27, 40, "Refund", 2, kOnceIncome)}));

  sc.Type(std::string(kIncome) + "d1{Enter}y{Enter}");
  RunPlot510(sc);
  EXPECT_EQ(Trimmed(sc.Text(8, 2, 78)),
            "   2   2    Refund                         40.00  01/05/27  once");
  EXPECT_EQ(Trimmed(sc.Text(23, 2, 78)), "Deleted income 1.");
  ASSERT_EQ(Stored(sc).size(), 2u);
  EXPECT_TRUE(Stored(sc)[0].deleted);

  // The deleted income's ID is no longer there; N keeps an income.
  sc.Type(std::string(kIncome) + "d1{Enter}");
  RunPlot510(sc);
  EXPECT_EQ(Trimmed(sc.Text(23, 2, 78)), "No income has the ID 1.");
  sc.Type(std::string(kIncome) + "d2{Enter}n{Enter}");
  RunPlot510(sc);
  EXPECT_FALSE(Stored(sc)[1].deleted);
}

TEST(IncomeScreen, TheFormRefusesWhatTheBillFormRefuses) {
  struct Case {
    const char* what;
    const char* keys;  // after A, from the account's slot
    int row;           // where the cursor waits
  } cases[] = {
      {"account 11", "11{Tab}X{Tab}5{Enter}", 8},
      {"no amount", "{Tab}X{Enter}", 12},
      {"a comma in the cents", "{Tab}X{Tab}12,50{Enter}", 12},
      {"month 13", "{Tab}X{Tab}5{Tab}13{Enter}", 14},
      {"day 32", "{Tab}X{Tab}5{Tab}{Tab}32{Enter}", 14},
      {"a repeat of W", "{Tab}X{Tab}5{Tab}{Tab}{Tab}{Tab}w{Enter}", 16},
  };
  for (const Case& c : cases) {
    Scenario sc({}, "12-20-2026");
    StartCompanionData(sc.dir.path());
    sc.Type(std::string(kIncome) + "a" + c.keys);
    RunPlot510(sc);
    EXPECT_TRUE(sc.Shows("DATA ERROR")) << c.what;
    EXPECT_TRUE(sc.Shows("ADD AN EXPECTED INCOME")) << c.what;
    EXPECT_EQ(sc.console.screen().cursor_row(), c.row) << c.what;
    EXPECT_FALSE(std::filesystem::exists(sc.File(kIncomeFile))) << c.what;
  }
}

TEST(IncomeScreen, ADamagedFileIsShownAndLeftAsItIs) {
  Scenario sc({}, "12-20-2026");
  StartCompanionData(sc.dir.path());
  WriteIncomeFile(sc.File(kIncomeFile), {Income(1, 1, 27, 22, "Salary")});
  sc.dir.Write(kIncomeFile, sc.dir.Read(kIncomeFile) + "cut");
  const std::string before = sc.dir.Read(kIncomeFile);
  sc.Type(std::string(kIncome) + "a{Tab}X{Tab}5{Enter}");
  RunPlot510(sc);
  EXPECT_EQ(Trimmed(sc.Text(8, 2, 78)),
            "INCOME.DAT is damaged (its last record is cut short); it is left as it is");
  EXPECT_FALSE(sc.Shows("ADD AN EXPECTED INCOME"));
  // The forecast says so too, and forecasts nothing.
  sc.Type("3{Enter}2{Enter}{Enter}");
  RunPlot510(sc);
  EXPECT_EQ(Trimmed(sc.Text(5, 2, 78)),
            "INCOME.DAT is damaged (its last record is cut short); it is left as it is");
  EXPECT_EQ(sc.dir.Read(kIncomeFile), before);
}

}  // namespace
}  // namespace tw::test

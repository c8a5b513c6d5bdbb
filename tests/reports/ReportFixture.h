#pragma once
// Helpers of the report tests: a data set with entries, the keys of the
// period form, and the screen's report lines read back, from the shown page
// or from the pages shown at each {Dump} key.

#include <memory>
#include <string>
#include <vector>

#include "support/Scenario.h"

namespace tw::test {

inline constexpr int kFirstDetailRow = 6;
inline constexpr int kLastDetailRow = 22;

// A started data set whose account 1 holds `entries`, with three groups.
inline void AddCheckEntries(Scenario& sc, const std::vector<EntryRecord>& entries,
                            double balance = 0, std::int16_t minimum_balance = 0) {
  StartDataFiles(sc.dir.path());
  AddNames(sc.File("GROUP1.dat"), {"Food", "Rent", "Car"});
  AddEntries(sc.File("check1.dat"), entries, balance, 0, minimum_balance);
}

// The period form typed over: from and to as MMDDYY, then the destination
// letter (" " for the screen).
inline std::string Period(const std::string& from = "010101", const std::string& to = "123199",
                          const std::string& destination = " ") {
  return from + to + destination + "{Enter}";
}

// The rows of a shown page, 1 to 25, trailing blanks removed.
struct ShownPage {
  std::vector<std::string> rows;
  const std::string& Row(int row) const { return rows[row]; }
};

inline ShownPage PageOf(const Scenario& sc) {
  ShownPage page;
  page.rows.resize(kScreenRows + 1);
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string text = sc.Row(row);
    text.erase(text.find_last_not_of(' ') + 1);
    page.rows[row] = text;
  }
  return page;
}

// Keeps the page shown at each {Dump} of the keys.
inline std::shared_ptr<std::vector<ShownPage>> RecordDumps(Scenario& sc) {
  auto pages = std::make_shared<std::vector<ShownPage>>();
  sc.console.set_on_dump([&sc, pages](const HeadlessConsole&) { pages->push_back(PageOf(sc)); });
  return pages;
}

// Runs from the reports menu with `keys`, until they run out.
inline void RunReports(Scenario& sc, const std::string& keys) {
  sc.Type(keys);
  sc.Run(Destination::kReportsMenu);
}

// The detail lines of a report page, up to the first empty row.
inline std::vector<std::string> DetailLines(const ShownPage& page) {
  std::vector<std::string> lines;
  for (int row = kFirstDetailRow; row <= kLastDetailRow && !page.Row(row).empty(); ++row)
    lines.push_back(page.Row(row));
  return lines;
}
inline std::vector<std::string> DetailLines(const Scenario& sc) {
  return DetailLines(PageOf(sc));
}

// The last column of the lines: the balance of the register, the running
// total of the group detail.
inline std::vector<std::string> Balances(const ShownPage& page) {
  std::vector<std::string> balances;
  for (const std::string& line : DetailLines(page))
    balances.push_back(line.substr(line.find_last_of(' ') + 1));
  return balances;
}
inline std::vector<std::string> Balances(const Scenario& sc) {
  return Balances(PageOf(sc));
}

inline std::string Prompt(const Scenario& sc) {
  return PageOf(sc).Row(24);
}

// The texts of the prompts at the foot of a report page.
inline const std::string kNextPagePrompt =
    " PgDn for next page, Esc for submenu, PgUp for previous page";
inline const std::string kSummaryPrompt =
    " Press ENTER for summary, Esc for submenu, PgUp for previous page";
inline const std::string kDonePrompt =
    " Done. Home for Main Menu, Esc for submenu, PgUp for previous page";

}  // namespace tw::test

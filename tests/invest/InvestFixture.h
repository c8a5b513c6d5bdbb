#pragma once
// Helpers of the investment tests: a ledger with account names and entries,
// started straight in the investment menu, and the keys of its forms.

#include <string>
#include <vector>

#include "support/Notices.h"
#include "support/Scenario.h"

namespace tw::test {

inline const std::vector<std::string> kAccounts = {"Savings", "Broker", "DELETED"};

// An investment entry as the ledger stores it; the meaningless bytes hold
// leftovers of some other entry.
inline EntryRecord Invest(char type, int month, int day, int year, double amount,
                          const std::string& remarks, int account) {
  EntryRecord entry = MakeEntry(type, month, day, year, amount, remarks, account, 777);
  entry.tax_flag = 'Y';
  entry.verified_flag = 'Q';
  return entry;
}

// Fresh data files with the investment account names and entries.
inline void StartLedger(Scenario& sc, const std::vector<EntryRecord>& entries = {},
                        const std::vector<std::string>& accounts = kAccounts) {
  StartDataFiles(sc.dir.path());
  AddNames(sc.File("INVCAT.DAT"), accounts);
  AddEntries(sc.File("INVEST.DAT"), entries);
}

// Keys of one investment menu choice, then the program's keys; runs from
// the investment menu until the keys run out.
inline void RunInvest(Scenario& sc, const std::string& keys) {
  sc.Type(keys);
  sc.Run(Destination::kInvestMenu);
}

// The title of the menu shown, row 6 from column 29.
inline std::string MenuTitle(const Scenario& sc) {
  return sc.Text(6, 29, 24);
}
inline const std::string kInvestMenuTitle = "INVESTMENT ACCOUNTS MENU";
inline const std::string kMainMenuTitle = "        MAIN MENU       ";

// The number of entry records in INVEST.DAT (the header not counted).
inline int EntryCount(const Scenario& sc) {
  return static_cast<int>(sc.Bytes("INVEST.DAT").size() / 46) - 1;
}

// The 46 bytes of record `record` of INVEST.DAT.
inline std::vector<std::uint8_t> RecordBytes(const Scenario& sc, int record) {
  std::vector<std::uint8_t> bytes = sc.Bytes("INVEST.DAT");
  auto from = bytes.begin() + (record - 1) * 46;
  return {from, from + 46};
}

// A slot's text: `text` filled with blanks to the slot's width.
inline std::string SlotText(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace tw::test

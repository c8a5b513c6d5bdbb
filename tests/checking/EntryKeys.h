#pragma once
// Keys and fixtures for scenario tests of the transaction entry program.

#include <memory>
#include <string>
#include <vector>

#include "support/Notices.h"
#include "support/Scenario.h"

namespace tw::test {

// One slot's keys: the text blank-padded (or cut) to the slot's width, so the
// cursor moves on to the next slot by itself.
inline std::string Slot(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// The full form, every slot typed over, then Enter.
struct FullForm {
  std::string check = "";
  std::string month = "01", day = "15", year = "85";
  std::string to = "Grocer";
  std::string amount = "30";
  std::string flag = "N";
  std::string group = "1";
  std::string action = "1";
  std::string Keys() const {
    return Slot(check, 4) + Slot(month, 2) + Slot(day, 2) + Slot(year, 2) + Slot(to, 25) +
           Slot(amount, 9) + Slot(flag, 1) + Slot(group, 2) + Slot(action, 1) + "{Enter}";
  }
};

// The short form of deposits and interest.
struct ShortForm {
  std::string month = "01", day = "15", year = "85";
  std::string to = "Salary";
  std::string amount = "100";
  std::string action = "1";
  std::string Keys() const {
    return Slot(month, 2) + Slot(day, 2) + Slot(year, 2) + Slot(to, 25) + Slot(amount, 9) +
           Slot(action, 1) + "{Enter}";
  }
};

// The entry type typed into its slot, then Enter.
inline std::string Type(const std::string& letter) {
  return letter + "{Enter}";
}

// A started data set whose account 1 has purchase groups; the scenario then
// runs from the checking menu and picks the entry program.
inline void StartWithGroups(Scenario& sc, int groups = 3) {
  StartDataFiles(sc.dir.path());
  std::vector<std::string> names;
  for (int i = 1; i <= groups; ++i) names.push_back("Group " + std::to_string(i));
  AddNames(sc.File("GROUP1.dat"), names);
}

// Keys in after the checking menu's choice 1; runs until they run out.
inline void TypeIntoEntry(Scenario& sc, const std::string& keys) {
  sc.Type("1{Enter}" + keys);
  sc.Run(Destination::kCheckingMenu);
}

// A fresh scenario with `groups` purchase groups, run through `keys`.
inline std::unique_ptr<Scenario> EntryAfter(const std::string& keys, int groups = 3) {
  auto sc = std::make_unique<Scenario>();
  StartWithGroups(*sc, groups);
  TypeIntoEntry(*sc, keys);
  return sc;
}

inline int NextRecord(const Scenario& sc, const std::string& file) {
  return sc.Header(file).next_record;
}

}  // namespace tw::test

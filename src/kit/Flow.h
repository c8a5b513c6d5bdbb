#pragma once
// Control flow between screen programs. A program returns where to go next;
// leaving from deep inside throws a Transfer that only the dispatcher
// catches.

namespace tw {

enum class Destination {
  kStartUp,  // the top of start-up (restart after "Program not found")
  kBanner,
  kMainMenu,
  kCheckingMenu,
  kChangeEntries,  // the checking change program, from its start
  kDeleteEntries,  // the checking delete program, from its start
  kChangeActiveAccount,
  kReportsMenu,
  kInvestMenu,
  kUtilitiesMenu,
  kExit,  // the exit screen, which asks first
  kEnd,   // the program ends
};

struct Transfer {
  Destination to;
};

}  // namespace tw

#pragma once
// Control flow between screen programs. A program returns where to go next;
// leaving from deep inside throws a Transfer that only the dispatcher
// catches.
//
// The dispatch rule: a menu choice is a Destination only when a transfer
// from deep inside must be able to reach it (the main menu from the error
// handler or from Esc on a report's period form, the top of start-up after
// "Program not found"), or when its program lives in another room (the
// checking menu's balancing and reports menu, which every checking report
// returns to). Every other choice calls its program directly and goes where
// the program's result says.

namespace tw {

enum class Destination {
  kStartUp,  // the top of start-up (restart after "Program not found")
  kMainMenu,
  kCheckingMenu,
  kReportsMenu,
  kBalancing,  // checkbook balancing, reached from the checking menu
  kInvestMenu,
  kUtilitiesMenu,
  kExit,  // the exit screen, which asks first
  kEnd,   // the program ends
};

struct Transfer {
  Destination to;
};

}  // namespace tw

#pragma once
// The graphs of the companion's menu: each with its menu item, its heading,
// whether it asks for a checking account, and how it is computed.

#include <string_view>
#include <vector>

#include "Session.h"
#include "companion/Graph.h"

namespace tw {

struct GraphKind {
  std::string_view item;     // the menu item
  std::string_view heading;  // on its form and, with the account, as its title
  std::string_view stem;     // the start of its picture's file name
  bool per_account;          // graphs of one checking account ask for it
  Graph (*build)(Session& s, int account, const ReportPeriod& period);
};

// In the order of the menu.
const std::vector<GraphKind>& GraphKinds();

// The form, then the graph screen, until Esc on either.
void RunGraph(Session& s, const GraphKind& kind);

}  // namespace tw

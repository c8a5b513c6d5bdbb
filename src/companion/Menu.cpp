#include "kit/Menu.h"

#include <utility>

#include "companion/Companion.h"
#include "companion/GraphCatalog.h"

namespace tw {

namespace {

// A row of the companion's menu. Each feature keeps its number; a row
// appears with its feature, so the numbers of the rows shown may skip.
struct CompanionRow {
  std::string_view key;
  std::string_view item;
  void (*run)(Session& s);
};

MenuTable MenuOf(Session& s, std::string_view title, std::string_view prompt, MenuChoice esc) {
  return MenuTable{
      .frame_label = s.owner_name,
      .title = title,
      .prompt = prompt,
      .items = {},
      .choices = {std::move(esc)},
      .before_choice = nullptr,
  };
}

// The four graphs, one row each, in a menu of their own; Esc goes back to
// the companion's menu.
void RunGraphsMenu(Session& s) {
  MenuTable table =
      MenuOf(s, "GRAPHS", "Select a graph:", {kEscMark, GoTo(Destination::kMainMenu)});
  int number = 0;
  for (const GraphKind& kind : GraphKinds()) {
    table.items.push_back(kind.item);
    table.choices.push_back({std::to_string(++number), [&kind](Session& session) -> ChoiceResult {
                               RunGraph(session, kind);
                               return kShowMenuAgain;
                             }});
  }
  RunMenu(s, table);
}

constexpr CompanionRow kRows[] = {
    {"1", "1. Graphs", RunGraphsMenu},
    {"2", "2. Budgets", RunBudgetsMenu},
    {"3", "3. Bills Ahead and Forecast", RunForecastMenu},
    {"4", "4. Reconcile with a Statement", RunReconcileScreen},
    {"5", "5. Export Journal and CSV Files", RunExportScreen},
    {"6", "6. Import a Bank Statement", RunImportScreen},
    {"7", "7. History and Undo", RunHistoryScreen},
};

}  // namespace

Destination CompanionMenu(Session& s) {
  MenuTable table =
      MenuOf(s, "GRAPHS & UTILITIES", "Select a graph or utility:", {kEscMark, HandBackToTallywix});
  for (const CompanionRow& row : kRows) {
    table.items.push_back(row.item);
    table.choices.push_back({std::string(row.key), [&row](Session& session) -> ChoiceResult {
                               row.run(session);
                               return kShowMenuAgain;
                             }});
  }
  return RunMenu(s, table);
}

}  // namespace tw

#include "kit/Menu.h"

#include "companion/Companion.h"
#include "companion/GraphCatalog.h"

namespace tw {

// The graphs, one row each; the rows below them are for the utilities.
Destination CompanionMenu(Session& s) {
  MenuTable table{
      .frame_label = s.owner_name,
      .title = "GRAPHS & UTILITIES",
      .prompt = "Select a graph or utility:",
      .items = {},
      .choices = {{kEscMark, HandBackToTallywix}},
      .before_choice = nullptr,
  };
  int number = 0;
  for (const GraphKind& kind : GraphKinds()) {
    table.items.push_back(kind.item);
    table.choices.push_back({std::to_string(++number), [&kind](Session& session) -> ChoiceResult {
                               RunGraph(session, kind);
                               return kShowMenuAgain;
                             }});
  }
  ++number;
  const std::string export_item = std::to_string(number) + ". Export Journal and CSV Files";
  table.items.push_back(export_item);
  table.choices.push_back({std::to_string(number), [](Session& session) -> ChoiceResult {
                             RunExportScreen(session);
                             return kShowMenuAgain;
                           }});
  ++number;
  const std::string import_item = std::to_string(number) + ". Import a Bank Statement";
  table.items.push_back(import_item);
  table.choices.push_back({std::to_string(number), [](Session& session) -> ChoiceResult {
                             RunImportScreen(session);
                             return kShowMenuAgain;
                           }});
  return RunMenu(s, table);
}

}  // namespace tw

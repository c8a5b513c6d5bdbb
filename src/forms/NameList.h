#pragma once
// The name-list panel: the names of the names file in slot 1 listed below a
// form, three to a row with their numbers, one page per call. A form asking
// for a group or account number shows it when 0 is entered; entering 0 again
// shows the next page.

#include <functional>
#include <string>

#include "console/Console.h"
#include "forms/NameListState.h"

namespace tw {

class DataFiles;

enum class NameKind { kGroups, kAccounts };

// Sets the panel's heading and more text for the kind, on rows 15-22, then
// shows the next page.
void ShowNameList(Console& console, DataFiles& files, NameListState& list, NameKind kind);
// Shows the next page with the panel's texts and rows as they stand; after
// the last page, the end marker over the heading.
void ContinueNameList(Console& console, DataFiles& files, NameListState& list);

// The panel over any names: records 3 to next_name_record - 1, each read by
// `read_name` (the DataFiles forms above read slot 1).
using NameReader = std::function<std::string(int record)>;
void SetNameListKind(NameListState& list, NameKind kind);
void ContinueNameList(Console& console, NameListState& list, int next_name_record,
                      const NameReader& read_name);

}  // namespace tw

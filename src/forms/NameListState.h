#pragma once
// Where the name-list panel stands: its texts and rows, and the next name to
// show while a listing is in progress.

#include <string>

namespace tw {

struct NameListState {
  std::string heading;
  std::string more_text;
  int first_row = 15;
  int last_row = 22;
  int next_record = 3;
  bool active = false;
};

}  // namespace tw

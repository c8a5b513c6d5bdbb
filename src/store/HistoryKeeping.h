#pragma once
// How the saves of a DataFiles are kept in the history of saves
// (History.h): whether at all, within what bounds, and what the keeping
// has to tell.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tw {

struct HistoryLimits {
  int saves = 1000;
  std::int64_t bytes = 8 * 1024 * 1024;  // the whole file, its header included
};

// A history set aside: why, in a sentence, and under what name.
struct HistoryNotice {
  std::string sentence;
  std::string set_aside;
  bool foreign = false;  // of other files, not damaged
};

struct HistoryKeeping {
  // Off (TALLYWIX_HISTORY=off) only to measure what keeping it costs: the
  // saves made while it is off are missing from the history, and the
  // history is set aside at the next save kept.
  bool on = true;
  HistoryLimits limits;
  // The time a save is made, in seconds since 1970; the system's when
  // empty (tests fix it).
  std::function<std::int64_t()> now;
  // The id of the save kept last by these files; 0 for none.
  std::uint32_t last_kept = 0;
  // The data drive whose history was last looked over whole and held
  // against its files (done once per drive, before the first save kept).
  std::optional<std::string> checked_drive;
  // What the keeping had to do that the user is told of once: a history
  // set aside, and why.
  std::vector<HistoryNotice> notices;
};

}  // namespace tw

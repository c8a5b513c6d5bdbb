#pragma once
// The history of saves. Every save that changes a byte of the data set is
// kept in HISTORY.DAT on the data drive (records/HistoryRecord.h) by the
// same whole save (Save.h), so the rollback covers it and a kill leaves
// both the change and its record or neither: when it was made, the program
// that made it (SaveName.h), and for each record it changed the bytes
// before and after, for each file the length before and after. The newest
// saves are kept up to the limits (HistoryKeeping.h), the oldest dropped
// whole.
//
// Before the first save of a data drive kept, the history's header and
// newest save are looked at (the whole file when that save does not read):
// one that does not add up, or whose newest save wrote what the files no
// longer hold (a history of another data set, copied in), is set aside
// under a name of its own, told once (HistoryKeeping::notices), and a new
// one begins. A save in the middle that does not add up is found by the
// reads (ReadHistory), which list the saves after it; the keeping drops it
// whole, with those before it, when its turn to go comes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "records/HistoryRecord.h"
#include "store/DataFiles.h"
#include "store/SaveName.h"

namespace tw {

class HeldWrites;

// Keeps the save whose records `held` holds in the history, holding the
// records of HISTORY.DAT it writes beside them; returns the id it gets, 0
// when nothing was kept (the save changes no byte, or the history is off).
std::uint32_t KeepInHistory(DataFiles& files, const HeldWrites& held, const SaveName& name);

// Keeps, in a save of its own, that a utility replaces files whole
// (`replaced`; "" for the whole data set), after the backup `backup` (""
// when there was nothing to back up): the records of the saves before it
// no longer stand where they did, and an undo stops there.
void KeepReplacement(DataFiles& files, const std::string& program, const std::string& replaced,
                     const std::string& backup);

// The name a history set aside goes under (".2" and on when it is taken).
inline constexpr const char* kSetAsideHistory = "HISTORY.DAT.set-aside";

// The history as the commands and the screen read it; nothing is written.
struct HistoryRead {
  enum class State {
    kNone,     // no save kept yet
    kGood,     // `saves` as asked for
    kDamaged,  // `problem` says what does not add up
    kForeign,  // the newest save is not what the files hold: `problem` says where
  };
  State state = State::kNone;
  std::string problem;
  std::vector<HistorySave> saves;  // newest first
  // The newest save was cut short (a kill while it was written) and is left out.
  bool dropped_cut_short = false;
  // More saves are kept than `saves` holds (past the limit asked for).
  bool more = false;
  // A save could not be read: it and every older one are left out.
  bool older_unreadable = false;

  bool readable() const { return state == State::kNone || state == State::kGood; }
};

// The saves newest first for which `wanted` (null: every one) holds, at
// most `limit` of them (0: no limit).
HistoryRead ReadHistory(DataFiles& files, std::size_t limit = 0,
                        const std::function<bool(const HistorySave&)>& wanted = nullptr);

// What is not as `save` left it on the data drive of `files`, a sentence
// ("check1.dat record 5 does not hold what save 12 wrote"); "" when every
// record and length is. Text files are not looked at (their rewrite is not
// part of the whole save).
std::string NotAsLeft(DataFiles& files, const HistorySave& save);

// What the history had to tell, once: its notices are taken.
std::vector<HistoryNotice> TakeHistoryNotices(DataFiles& files);

}  // namespace tw

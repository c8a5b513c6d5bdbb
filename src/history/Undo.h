#pragma once
// Taking saves back: the newest save of the history, or every save back to
// and including a given one, newest first, in one whole save
// (store/Save.h) that puts every record, header and length as it was
// before them, byte for byte. The history keeps that save in turn, so it
// can be taken back too: an undo of an undo is a redo.
//
// An undo is done only when every record and length it touches still holds
// what the saves wrote; after a save that replaced files whole (sort, pack,
// new data files) the earlier saves' records no longer stand where they
// did, and an undo across it is refused, pointing at the backup it took.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/HistoryRecord.h"
#include "store/DataFiles.h"

namespace tw {

struct UndoPlan {
  std::vector<HistorySave> saves;  // taken back, newest first
  std::string refusal;             // why nothing can be taken back; "" when it can
  // What the history had to say besides (a newest save cut short, left out).
  std::vector<std::string> notes;
};

// What taking back the newest save, or every save back to and including
// `to`, would do. Reads only.
UndoPlan PlanUndo(DataFiles& files, std::optional<std::uint32_t> to = std::nullopt);

// Takes back the saves of a plan without a refusal, in one whole save kept
// in the history as "undo" (TextFile rewrites, which are the disk's, go
// first). Raises the error code of a failing step; the files are then as
// they were.
void TakeBack(DataFiles& files, const UndoPlan& plan);

}  // namespace tw

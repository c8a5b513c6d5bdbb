#pragma once
// HISTORY.DAT on the data drive as its ring of saves
// (records/HistoryRecord.h): looked over, read, and written within the save
// in progress (its records join the save as those of every file beside the
// checkbook do, store/RecordFile.h). Every failing disk operation raises
// its error code; what the file holds that does not add up is told, never
// raised.

#include <optional>
#include <string>
#include <vector>

#include "records/DataSet.h"
#include "records/HistoryRecord.h"
#include "store/DataFiles.h"
#include "store/HistoryKeeping.h"
#include "store/RecordFile.h"

namespace tw {

// What HISTORY.DAT holds.
struct HistoryLook {
  enum class State {
    kNone,     // no file, or an empty one: no save kept yet
    kGood,     // a history, its saves laid out as its header says
    kDamaged,  // `damage` says what does not add up
  };
  State state = State::kNone;
  std::string damage;
  HistoryHeader header;
  // Where each save kept begins, oldest first.
  std::vector<int> positions;
  // The newest save ran past the end of the file (a kill while it was
  // written, of which a rollback was lost): it is left out, and the header
  // above is without it.
  bool dropped_cut_short = false;
  // The whole records the file holds.
  int whole_records = 0;
};

class HistoryFile {
 public:
  // HISTORY.DAT, or a history of another name (one set aside) on the data
  // drive of `files`.
  explicit HistoryFile(DataFiles& files, std::string name = kHistoryFile);

  // Reads the header and the head of the newest save; `whole`, or when that
  // save is not all there, the head of every save kept and the newest save
  // whole too (positions and a newest save cut short are found only then).
  HistoryLook Look(bool whole);
  // The save beginning at `position`, its id from its head; nothing when
  // its bytes do not add up.
  std::optional<HistorySave> ReadSave(const HistoryHeader& header, int position);

  // Within a save. A new, empty history as `limits` bound it.
  static HistoryHeader NewHeader(const HistoryLimits& limits);
  // Writes `save` after the newest, dropping the oldest saves whole while
  // the ring has no room for it or the limit of saves is reached; a save
  // larger than the whole ring is kept as one too large to keep. Returns
  // the id it gets: `id` when given (a save written again, grown), else the
  // next one.
  std::uint32_t Append(HistoryHeader& header, HistorySave save, const HistoryLimits& limits,
                       std::optional<std::uint32_t> id = std::nullopt);
  // Takes the newest save out (it is to be written again, grown).
  void DropNewest(HistoryHeader& header);
  // Cuts off a last record the file holds only part of.
  void CutToWholeRecords(int whole_records);

 private:
  std::string ReadRecord(int record);
  void WriteRecord(int record, const std::string& bytes);
  std::optional<SaveHead> HeadAt(int position);
  // Whether the newest save's records are all among the `whole` records the
  // file holds.
  bool NewestThere(const HistoryHeader& header, int whole);
  void DropOldest(HistoryHeader& header);

  RecordFile file_;
};

}  // namespace tw

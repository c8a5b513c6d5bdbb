#pragma once
// HISTORY.DAT, the history of saves: records of kHistoryRecordLength bytes.
// Record 1 is the header; the records after it form a ring in which each
// save kept takes a run of consecutive records (wrapping round from the
// last to the first), the newest written after the one before it, the
// oldest dropped whole to make room.
//
// A save's first record begins with its head (id, the records it takes, the
// length and checksum of what follows, and where the save before it
// begins); the encoded save follows the head across its records. Numbers
// are little-endian.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

inline constexpr int kHistoryRecordLength = 512;

// The header, record 1. Positions count the ring's records from 0 (record
// 2 of the file).
struct HistoryHeader {
  int capacity = 0;  // records in the ring
  int saves = 0;     // the saves kept
  int used = 0;      // the ring records they take
  int oldest = 0;    // where the oldest save kept begins
  int newest = 0;    // where the newest begins
  int next = 0;      // where the next save goes
  std::uint32_t next_id = 1;
};

std::string EncodeHistoryHeader(const HistoryHeader& header);
// Nothing when the bytes are no header of a history, or one whose values
// cannot hold together.
std::optional<HistoryHeader> DecodeHistoryHeader(std::string_view bytes);

// The start of a save's first record.
struct SaveHead {
  std::uint32_t id = 0;
  int records = 0;             // the ring records the save takes
  std::uint32_t length = 0;    // of the encoded save
  std::uint64_t checksum = 0;  // of the encoded save
  int previous = -1;           // where the save before it begins; -1 for none
};
inline constexpr int kSaveHeadLength = 32;

std::string EncodeSaveHead(const SaveHead& head);
std::optional<SaveHead> DecodeSaveHead(std::string_view bytes);

// The records a save of `length` encoded bytes takes.
int RecordsForSave(std::size_t length);

// One record a save changed. A record that began past the file's end
// before the save has no bytes before; one the save cut off has none after.
struct RecordChange {
  int record = 0;
  std::optional<std::string> before;
  std::optional<std::string> after;
};

// One file a save changed: its records, its length before and after; or,
// for a text file rewritten whole (record_length 0), its text before and
// after (none: the file was not there).
struct FileChange {
  std::string name;  // without the drive
  int record_length = 0;
  std::int64_t length_before = 0;
  std::int64_t length_after = 0;
  std::vector<RecordChange> records;
  std::optional<std::string> text_before;
  std::optional<std::string> text_after;

  bool is_text() const { return record_length == 0; }
};

enum class SaveKindCode : std::uint8_t {
  kRecords = 0,   // records written (the programs' saves)
  kReplaced = 1,  // files replaced whole by a utility, after a backup
  kUndo = 2,      // saves taken back
  kTooLarge = 3,  // a save too large for the history: only that it was made
};

struct HistorySave {
  std::uint32_t id = 0;
  std::int64_t when = 0;  // seconds since 1970 (UTC)
  std::string program;    // "entry", "change", "pay bill", ...
  SaveKindCode kind = SaveKindCode::kRecords;
  std::string replaced;               // kReplaced: the file or files replaced
  std::string backup;                 // kReplaced: the backup taken first ("" for none)
  std::vector<std::uint32_t> undoes;  // kUndo: the saves taken back, newest first
  std::vector<FileChange> files;
};

std::string EncodeHistorySave(const HistorySave& save);
// Nothing when the bytes are not one whole save.
std::optional<HistorySave> DecodeHistorySave(std::string_view bytes);

}  // namespace tw

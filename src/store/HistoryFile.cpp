/*
 * Keeps saves in a file of fixed-length records: record 1 is the header, and the records after it
 * form a ring in which a save takes one or more positions in a row, going on at position 0 after
 * the last. Look checks the layout and yields the header that the other methods work from.
 * DropOldest and DropNewest change that header in memory only, and Append writes it to the file
 * after the records of the save.
 */
#include "store/HistoryFile.h"

#include <algorithm>

#include "records/ByteCodec.h"
#include "records/DataSet.h"
#include "store/FileNames.h"
#include "store/RollbackTrust.h"

namespace tw {
namespace {

constexpr int kFirstRingRecord = 2;

int RecordOf(int position) {
  return position + kFirstRingRecord;
}

// The positions a save of `records` records takes from `position`, all of
// them within the `whole` records the file holds.
bool AllThere(const HistoryHeader& header, int position, int records, int whole) {
  // With a capacity of 10, a save of 4 records from position 8 takes positions 8, 9, 0 and 1,
  // which are records 10, 11, 2 and 3, so the file must hold at least 11.
  for (int i = 0; i < records; ++i)
    if (RecordOf((position + i) % header.capacity) > whole) return false;
  return true;
}

// A save names only files of the data set, HISTORY.DAT aside, and records
// a file of it can hold: an undo writes only there.
bool OfTheDataSet(const HistorySave& save) {
  constexpr int kRecordsAFileHolds = 32768;
  for (const FileChange& file : save.files) {
    if (file.is_text()) {
      if (!SameNameIgnoringCase(file.name, kAccountNamesFile)) return false;
      continue;
    }
    const std::int64_t largest = std::int64_t{kRecordsAFileHolds} * file.record_length;
    if (SameNameIgnoringCase(file.name, kHistoryFile) ||
        DistrustOfFile(file.name, file.record_length) != Distrust::kNone ||
        file.length_before > largest || file.length_after > largest)
      return false;
    for (const RecordChange& change : file.records)
      if (change.record < 1 || change.record > kRecordsAFileHolds) return false;
  }
  return true;
}

HistoryLook Damaged(std::string why) {
  HistoryLook look;
  look.state = HistoryLook::State::kDamaged;
  look.damage = std::move(why);
  return look;
}

}  // namespace

HistoryFile::HistoryFile(DataFiles& files, std::string name)
    : file_(files, std::move(name), kHistoryRecordLength) {}

std::string HistoryFile::ReadRecord(int record) {
  const std::vector<std::uint8_t> bytes = file_.Read(record);
  return std::string(bytes.begin(), bytes.end());
}

void HistoryFile::WriteRecord(int record, const std::string& bytes) {
  file_.Write(record, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

std::optional<SaveHead> HistoryFile::HeadAt(int position) {
  return DecodeSaveHead(ReadRecord(RecordOf(position)));
}

HistoryLook HistoryFile::Look(bool whole_look) {
  const std::int64_t size = file_.size_in_bytes();
  if (size == 0) return {};
  // A partial last record is not counted, and a file shorter than one record counts as damaged,
  // not as empty.
  const int whole = static_cast<int>(size / kHistoryRecordLength);
  std::optional<HistoryHeader> header;
  if (whole >= 1) header = DecodeHistoryHeader(ReadRecord(1));
  if (!header) return Damaged("its first record is not the header of a history");

  HistoryLook look;
  look.whole_records = whole;
  // The quick way leaves `positions` empty and does not test the checksum of the newest save.
  if (!whole_look && NewestThere(*header, whole)) {
    look.state = HistoryLook::State::kGood;
    look.header = *header;
    return look;
  }
  int position = header->oldest;
  int used = 0;
  std::uint32_t last_id = 0;
  for (int i = 0; i < header->saves; ++i) {
    const bool newest = i == header->saves - 1;
    const bool head_there = RecordOf(position) <= whole;
    const std::optional<SaveHead> head = head_there ? HeadAt(position) : std::nullopt;
    const bool cut_short =
        !head_there || (head && !AllThere(*header, position, head->records, whole));
    // Say three saves of 2 records start at position 0 and the file holds 6 whole records. The
    // third needs records 6 and 7, so it goes: `saves` becomes 2, `used` 4, `next` 4 and `newest`
    // 2. `next_id` stays, so the lost id is not given again.
    if (newest && cut_short) {
      // Left out: the header goes on as it stood before that save.
      header->saves = i;
      header->used = used;
      header->next = position;
      header->newest = look.positions.empty() ? position : look.positions.back();
      if (i == 0) header->oldest = position;
      look.dropped_cut_short = true;
      break;
    }
    // Ids must rise from save to save but may skip numbers. Only the newest save may run past the
    // end of the file.
    if (!head || cut_short || (i > 0 && head->id <= last_id))
      return Damaged("the save at record " + std::to_string(RecordOf(position)) +
                     " does not add up");
    look.positions.push_back(position);
    last_id = head->id;
    used += head->records;
    position = (position + head->records) % header->capacity;
  }
  // After a cut-short save the header has just been set from this walk, so there is nothing left
  // to compare.
  if (!look.dropped_cut_short && (used != header->used || position != header->next ||
                                  (header->saves > 0 && look.positions.back() != header->newest)))
    return Damaged("its header does not tell where its saves are");
  // Older saves have only their heads checked here; their contents are tested when ReadSave gets
  // to them.
  if (header->saves > 0 && !ReadSave(*header, header->newest))
    return Damaged("its newest save does not add up");
  look.state = HistoryLook::State::kGood;
  look.header = *header;
  return look;
}

bool HistoryFile::NewestThere(const HistoryHeader& header, int whole) {
  if (header.saves == 0) return true;
  if (RecordOf(header.newest) > whole) return false;
  const std::optional<SaveHead> head = HeadAt(header.newest);
  return head && AllThere(header, header.newest, head->records, whole);
}

std::optional<HistorySave> HistoryFile::ReadSave(const HistoryHeader& header, int position) {
  const std::optional<SaveHead> head = HeadAt(position);
  // More records than the ring has would read some positions twice.
  if (!head || head->records > header.capacity) return std::nullopt;
  std::string bytes;
  for (int i = 0; i < head->records; ++i)
    bytes += ReadRecord(RecordOf((position + i) % header.capacity));
  // `length` leaves out the zeros that Append puts after the payload to fill the last record.
  const std::string_view payload = std::string_view(bytes).substr(kSaveHeadLength, head->length);
  if (Checksum(payload) != head->checksum) return std::nullopt;
  std::optional<HistorySave> save = DecodeHistorySave(payload);
  if (!save || !OfTheDataSet(*save)) return std::nullopt;
  save->id = head->id;
  return save;
}

HistoryHeader HistoryFile::NewHeader(const HistoryLimits& limits) {
  HistoryHeader header;
  // One record goes to the header: room for 100 records gives 100 - 2 + 1 = 99 positions. A
  // smaller limit still leaves a ring of one.
  header.capacity =
      std::max(1, static_cast<int>(limits.bytes / kHistoryRecordLength) - kFirstRingRecord + 1);
  return header;
}

std::uint32_t HistoryFile::Append(HistoryHeader& header, HistorySave save,
                                  const HistoryLimits& limits, std::optional<std::uint32_t> id) {
  std::string payload = EncodeHistorySave(save);
  if (RecordsForSave(payload.size()) > header.capacity) {
    HistorySave too_large;
    too_large.when = save.when;
    too_large.program = save.program;
    too_large.kind = SaveKindCode::kTooLarge;
    payload = EncodeHistorySave(too_large);
  }
  const int records = RecordsForSave(payload.size());
  // With a capacity of 10, 8 used and 4 needed, 2 are free; dropping an oldest save of 3 leaves 5
  // free and the loop ends. At the limit of saves one goes too, making room for the new one.
  while (header.saves > 0 &&
         (header.capacity - header.used < records || header.saves >= std::max(1, limits.saves)))
    DropOldest(header);

  // Taken before `newest` moves on, so the head points back to the save before it, or holds -1 in
  // an empty ring.
  const SaveHead head{id.value_or(header.next_id), records,
                      static_cast<std::uint32_t>(payload.size()), Checksum(payload),
                      header.saves > 0 ? header.newest : -1};
  std::string bytes = EncodeSaveHead(head) + payload;
  bytes.resize(static_cast<std::size_t>(records) * kHistoryRecordLength, '\0');
  for (int i = 0; i < records; ++i)
    WriteRecord(
        RecordOf((header.next + i) % header.capacity),
        bytes.substr(static_cast<std::size_t>(i) * kHistoryRecordLength, kHistoryRecordLength));
  if (header.saves == 0) header.oldest = header.next;
  header.newest = header.next;
  header.next = (header.next + records) % header.capacity;
  header.used += records;
  ++header.saves;
  if (!id) ++header.next_id;
  // The one place the header is written: what DropOldest and DropNewest changed reaches the file
  // here.
  WriteRecord(1, EncodeHistoryHeader(header));
  return head.id;
}

void HistoryFile::DropOldest(HistoryHeader& header) {
  const std::optional<SaveHead> head = HeadAt(header.oldest);
  // The length in the head is the only way to the next save, so a head that does not decode costs
  // the whole ring.
  if (head && header.saves > 1) {
    header.oldest = (header.oldest + head->records) % header.capacity;
    header.used -= head->records;
    --header.saves;
    return;
  }
  // The last one, or one that does not add up: the ring starts afresh.
  header.saves = 0;
  header.used = 0;
  header.oldest = header.newest = header.next;
}

void HistoryFile::DropNewest(HistoryHeader& header) {
  const std::optional<SaveHead> head = HeadAt(header.newest);
  if (!head || header.saves <= 1) {
    header.saves = 0;
    header.used = 0;
    header.next = header.oldest = header.newest = head ? header.newest : header.next;
    return;
  }
  // The next Append starts where this save began and writes over it. With more than one save kept,
  // `previous` still points to a save in the ring.
  header.next = header.newest;
  header.used -= head->records;
  --header.saves;
  header.newest = head->previous;
}

void HistoryFile::CutToWholeRecords(int whole_records) {
  file_.Cut(std::int64_t{whole_records} * kHistoryRecordLength);
}

}  // namespace tw

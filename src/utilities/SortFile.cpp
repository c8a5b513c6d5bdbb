#include "utilities/SortFile.h"

#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "store/History.h"
#include "store/RecordCopy.h"
#include "store/SaveLock.h"
#include "store/WorkFile.h"
#include "text/ErrorCode.h"
#include "utilities/BackupStep.h"
#include "utilities/Utilities.h"

namespace tw {

namespace place {
inline constexpr Place kSortHeader{6111};
inline constexpr Place kSortFileSize{6112};
inline constexpr Place kSortCreateWorkFile{6113};
inline constexpr Place kSortReadKeys{6114};
inline constexpr Place kSortOrder{6115};
inline constexpr Place kSortRemoveWorkFile{6116};
inline constexpr Place kSortBuildWorkFile{6117};
inline constexpr Place kSortReplaceFile{6118};
inline constexpr Place kSortBackUp{6119};
inline constexpr Place kSortHistory{6120};
}  // namespace place

namespace {

constexpr int kFirstEntry = 2;

// The kept entries of records 2 to next_record - 1 with their keys.
struct KeyTable {
  std::vector<KeyedRecord> entries;
  bool dropped_deleted = false;
};

KeyTable ReadKeys(DataFiles& files, int next_record, SortKind kind) {
  KeyTable table;
  try {
    table.entries.reserve(next_record - kFirstEntry);
    for (int record = kFirstEntry; record < next_record; ++record) {
      EntryOrderFields entry = DecodeOrderFields(files.ReadEntryBytes(record));
      if (entry.type == 'Z')
        table.dropped_deleted = true;
      else
        table.entries.push_back({SortKey(entry, kind), record});
    }
  } catch (const std::bad_alloc&) {
    RaiseError(err::kOutOfMemory, "no memory for the sort");
  }
  return table;
}

bool SortInMemory(KeyTable& table) {
  try {
    return SortByKey(table.entries);
  } catch (const std::bad_alloc&) {
    RaiseError(err::kOutOfMemory, "no memory for the sort");
  }
}

// Records 2 on of the work file take the kept entries in their new order;
// record 1 the header, as WriteHeader composes it.
void BuildWorkFile(DataFiles& files, const KeyTable& table, WorkFile& work) {
  std::vector<int> order;
  try {
    order.reserve(table.entries.size());
  } catch (const std::bad_alloc&) {
    RaiseError(err::kOutOfMemory, "no memory for the sort");
  }
  for (const KeyedRecord& entry : table.entries) order.push_back(entry.record);
  work.Reserve(kFirstEntry + static_cast<int>(order.size()) - 1);
  CopyEntries(files, order, work, kFirstEntry);
  AccountHeader header = files.header;
  header.next_record = static_cast<std::int16_t>(kFirstEntry + order.size());
  work.Write(1, EncodeHeader(header, files.current_entry.check_number).data());
}

// The header must count no record the file does not hold: those would come
// back as blank entries.
void CheckFileHoldsEntries(DataFiles& files, int next_record) {
  if (files.record_count() < next_record - 1)
    RaiseError(err::kBadRecordNumber, "the header counts entries past the end of the file");
}

void Finish(Session& s) {
  WriteAt(s, 10, 30, "FINISHED");
  s.files.CloseAll();
}

bool Done(Session& s, Place place, const std::function<void()>& step) {
  return Attempt(s, place, step) == StepResult::kDone;
}

// The kept entries in their new order go to the work file, which then takes
// the old file's place.
SortOutcome WriteSortedFile(Session& s, const KeyTable& table, WorkFile& work,
                            const std::string& target, BackupReason reason) {
  DataFiles& files = s.files;
  WriteAt(s, 9, 30, "CREATING NEW DATA FILE");
  if (!Done(s, place::kSortBuildWorkFile, [&] { BuildWorkFile(files, table, work); }))
    return SortOutcome::kAbandoned;
  // The old file is kept in a backup before the new one takes its place,
  // and the history keeps that it did: a kill before the replacement leaves
  // a history that stops undos there for nothing, never one that holds
  // records the sort has moved.
  const std::string name = target.substr(files.data_drive.size());
  std::string backup;
  if (!BackUpBeforeReplace(s, place::kSortBackUp, {name}, reason, &backup))
    return SortOutcome::kAbandoned;
  if (!Done(s, place::kSortHistory, [&] {
        KeepReplacement(files, reason == BackupReason::kPack ? "pack" : "sort", name, backup);
      }))
    return SortOutcome::kAbandoned;
  // The slot lets go of the old file, and of its window, before the new one
  // takes its name.
  files.CloseAll();
  if (!Done(s, place::kSortReplaceFile, [&] {
        const SaveLock lock = LockForSave(files.disk(), files.data_drive);
        files.disk().PutInPlace(work, target);
      }))
    return SortOutcome::kAbandoned;
  Finish(s);
  return SortOutcome::kReplaced;
}

}  // namespace

// A step the handler skips (a file it takes for missing) ends the sort with
// the old file as it was: going on would drop what the step did not do.
SortOutcome SortFile(Session& s, SortKind kind, const std::string& target, bool always_rewrite) {
  DataFiles& files = s.files;
  int next_record = 0;
  // NextRecord comes fresh from the file; the other header values and the
  // last check number stay as the caller's open loaded them.
  if (!Done(s, place::kSortHeader,
            [&] { next_record = DecodeHeader(files.ReadEntryBytes(1), nullptr).next_record; }))
    return SortOutcome::kAbandoned;
  if (next_record < kFirstEntry + 2) return SortOutcome::kTooFew;
  if (!Done(s, place::kSortFileSize, [&] { CheckFileHoldsEntries(files, next_record); }))
    return SortOutcome::kAbandoned;

  std::unique_ptr<WorkFile> work;  // removed on any way out before it takes its place
  if (!Done(s, place::kSortCreateWorkFile, [&] {
        work = files.disk().CreateWorkFile(files.data_drive + kSortWorkFile, kEntryRecordLength);
      }))
    return SortOutcome::kAbandoned;

  s.screen().Clear();
  WriteAt(s, 8, 30, "READING FILE");
  KeyTable table;
  if (!Done(s, place::kSortReadKeys, [&] { table = ReadKeys(files, next_record, kind); }))
    return SortOutcome::kAbandoned;
  WriteAt(s, 9, 30, "SORTING     " + PrintedNumber(2));
  bool reordered = false;
  if (!Done(s, place::kSortOrder, [&] { reordered = SortInMemory(table); }))
    return SortOutcome::kAbandoned;

  if (always_rewrite || table.dropped_deleted || reordered)
    return WriteSortedFile(s, table, *work, target,
                           always_rewrite ? BackupReason::kPack : BackupReason::kSort);
  WriteAt(s, 9, 30, "NO SORT NECESSARY");
  Attempt(s, place::kSortRemoveWorkFile, [&] { work->Remove(); });
  Finish(s);
  return SortOutcome::kUnchanged;
}

}  // namespace tw

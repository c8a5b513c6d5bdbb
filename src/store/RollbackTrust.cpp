/*
 * Judges whether a decoded rollback may be replayed on the data set. Names, record lengths and
 * record numbers are checked first, against the list of the set's files and those beside the
 * checkbook. Old lengths come second, because size_now may open the file by the name and record
 * length given. The first fault found is the answer, and kNone means that none was found.
 */
#include "store/RollbackTrust.h"

#include <algorithm>
#include <vector>

#include "records/DataSet.h"
#include "store/FileNames.h"
#include "store/NewFiles.h"

namespace tw {
namespace {

// The header and the 32,767 records a 16-bit record count reaches.
constexpr std::int64_t kRecordsAFileHolds = 32768;

// The file of the data set `name` stands for; null for none.
const DataSetFile* FileOfTheSet(const std::vector<DataSetFile>& set, const std::string& name) {
  // The pointer returned leads into `set`, so it holds only as long as the caller keeps that
  // vector.
  auto found = std::find_if(set.begin(), set.end(), [&](const DataSetFile& file) {
    return SameNameIgnoringCase(file.name, name);
  });
  return found == set.end() ? nullptr : &*found;
}

bool BesideTheCheckbook(const std::string& name) {
  return std::any_of(std::begin(kFilesBesideTheCheckbook), std::end(kFilesBesideTheCheckbook),
                     [&](const char* file) { return SameNameIgnoringCase(file, name); });
}

// A file of the set with the length of its records; those beside the
// checkbook take the length of their layout, which only bounds.
Distrust DistrustOfFile(const std::vector<DataSetFile>& set, const std::string& name,
                        int record_length) {
  // These names are settled here, before the search of the set, as their record lengths are held
  // to a range and not to one exact value.
  if (BesideTheCheckbook(name))
    return record_length >= 1 && record_length <= kLongestRecordBesideTheCheckbook
               ? Distrust::kNone
               : Distrust::kWrongRecordLength;
  const DataSetFile* file = FileOfTheSet(set, name);
  if (!file) return Distrust::kOutsideTheSet;
  return record_length == file->record_length ? Distrust::kNone : Distrust::kWrongRecordLength;
}

Distrust DistrustOfNames(const Rollback& rollback) {
  // Built once for the whole rollback, not once for each file.
  const std::vector<DataSetFile> set = DataSetFiles();
  for (const OldFile& old : rollback) {
    if (Distrust file = DistrustOfFile(set, old.name, old.record_length); file != Distrust::kNone)
      return file;
    // Record 0 has to be refused: its start comes out negative, so WasThere would take it for a
    // record with old bytes.
    for (const OldRecord& record : old.records)
      if (record.record < 1 || record.record > kRecordsAFileHolds) return Distrust::kBeyondCapacity;
  }
  return Distrust::kNone;
}

}  // namespace

Distrust DistrustOfFile(const std::string& name, int record_length) {
  return DistrustOfFile(DataSetFiles(), name, record_length);
}

Distrust DistrustOf(const Rollback& rollback,
                    const std::function<std::int64_t(const OldFile&)>& size_now) {
  if (Distrust names = DistrustOfNames(rollback); names != Distrust::kNone) return names;
  for (const OldFile& old : rollback) {
    if (old.length < 0) return Distrust::kBeyondCapacity;
    // With 100-byte records the bound is 3,276,800 bytes. A longer old length passes only if the
    // file is at least that long now, so that putting it back cuts the file or leaves its length
    // alone, and never stretches it.
    if (old.length > kRecordsAFileHolds * old.record_length && old.length > size_now(old))
      return Distrust::kBeyondCapacity;
  }
  return Distrust::kNone;
}

// Each phrase follows the rollback file's name in RecoveryNotes::Notices, so it starts with a verb
// and has no full stop.
std::string DistrustWords(Distrust distrust) {
  switch (distrust) {
    case Distrust::kOutsideTheSet:
      return "names a file outside the data set";
    case Distrust::kWrongRecordLength:
      return "gives a file of the data set a record length it does not have";
    case Distrust::kBeyondCapacity:
      return "goes past what a file of the data set can hold";
    case Distrust::kNone:
      break;
  }
  return "";
}

}  // namespace tw

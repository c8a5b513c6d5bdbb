#include "companion/LedgerFiles.h"

#include <algorithm>
#include <memory>

#include "kit/ErrorHandler.h"
#include "kit/Names.h"
#include "records/DataSet.h"
#include "store/Disk.h"

namespace tw {

namespace place {
inline constexpr Place kOpenFile{7001};
inline constexpr Place kReadRecords{7002};
inline constexpr Place kAccountNames{7003};
inline constexpr Place kAccountLine{7004};
}  // namespace place

namespace {

// Names files hold at most 99 names after their two leading records.
constexpr int kLastNameRecord = kFirstNameRecord + 98;
// Record 2 of group1.dat holds the owner's name.
constexpr int kOwnerNameRecord = 2;

// Opens a file for reading only; a missing one gives null.
std::unique_ptr<RandomFile> OpenForReading(Session& s, const std::string& name, int length,
                                           FileShortfall& shortfall) {
  std::unique_ptr<RandomFile> file;
  if (Attempt(s, place::kOpenFile, [&] {
        file = s.files.disk().OpenRandomReadOnly(s.files.data_drive + name, length);
      }) == StepResult::kSkipped)
    shortfall.missing = true;
  return file;
}

// The records first..last a file's header promises, cut to those it holds.
int LastHeld(RandomFile& file, int last, FileShortfall& shortfall) {
  int held = file.record_count();
  if (last > held) {
    shortfall.header_past_end = true;
    return held;
  }
  return last;
}

std::string TrimmedName(const NameBytes& bytes) {
  std::string name(bytes.begin(), bytes.end());
  std::replace(name.begin(), name.end(), '\0', ' ');
  return name;
}

}  // namespace

EntryFile ReadEntryFile(Session& s, const std::string& name) {
  EntryFile read{name, {}, {}};
  std::unique_ptr<RandomFile> file = OpenForReading(s, name, kEntryRecordLength, read.shortfall);
  if (!file) return read;
  Attempt(s, place::kReadRecords, [&] {
    read.entries.clear();
    EntryBytes bytes{};
    file->Read(kHeaderRecord, bytes.data());
    int next_record = DecodeHeader(bytes, nullptr).next_record;
    int last = LastHeld(*file, next_record - 1, read.shortfall);
    for (int record = kFirstEntryRecord; record <= last; ++record) {
      file->Read(record, bytes.data());
      read.entries.push_back(DecodeEntry(bytes));
    }
  });
  return read;
}

NamesFile ReadNamesFile(Session& s, const std::string& name) {
  NamesFile read{name, {}, {}};
  std::unique_ptr<RandomFile> file = OpenForReading(s, name, kNameRecordLength, read.shortfall);
  if (!file) return read;
  Attempt(s, place::kReadRecords, [&] {
    read.names.clear();
    NameBytes bytes{};
    file->Read(kHeaderRecord, bytes.data());
    int last = std::min<int>(DecodeNamesHeader(bytes) - 1, kLastNameRecord);
    int held = LastHeld(*file, last, read.shortfall);
    // Names the header counts beyond the end read as blanks, as records
    // past the end of a file do.
    for (int record = kFirstNameRecord; record <= last; ++record) {
      bytes.fill(0);
      if (record <= held) file->Read(record, bytes.data());
      read.names.push_back(TrimmedName(bytes));
    }
  });
  return read;
}

void ReadCompanionNames(Session& s) {
  FileShortfall ignored;
  s.owner_name = std::string(kNameRecordLength, ' ');
  if (std::unique_ptr<RandomFile> group =
          OpenForReading(s, "group1.dat", kNameRecordLength, ignored)) {
    NameBytes bytes{};
    Attempt(s, place::kReadRecords, [&] { group->Read(kOwnerNameRecord, bytes.data()); });
    s.owner_name = TrimmedName(bytes);
  }

  std::unique_ptr<TextReader> reader;
  if (Attempt(s, place::kAccountNames, [&] {
        reader = s.files.disk().OpenText(s.files.data_drive + kAccountNamesFile);
      }) == StepResult::kSkipped)
    return;
  for (int k = 1; k <= kAccountCount && !reader->AtEnd(); ++k) {
    Attempt(s, place::kAccountLine,
            [&] { s.account_names[k] = AccountNameFromLine(reader->ReadLine()); });
  }
}

}  // namespace tw

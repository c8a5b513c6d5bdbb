#include "store/DataFiles.h"

#include <algorithm>
#include <array>

#include "records/EntryTypes.h"
#include "records/Int16.h"
#include "store/Save.h"
#include "text/ErrorCode.h"
#include "text/TextValues.h"

namespace tw {
namespace {

constexpr std::int16_t kLargestRecord = 32767;  // NextRecord is a 16-bit integer

// Out of line: the reads of every entry check for the file.
[[noreturn, gnu::cold, gnu::noinline]] void RaiseNoFile(const char* what) {
  RaiseError(err::kBadFileNumber, what);
}

}  // namespace

DataFiles::DataFiles(Disk& disk) : disk_(disk) {}
DataFiles::~DataFiles() = default;

void DataFiles::SetAccountFiles(int k) {
  wanted_check_file = CheckFileName(k);
  wanted_group_file = GroupFileName(k);
  ForgetSlotNames();
}

int DataFiles::ActiveAccountNumber() const {
  // The one or two characters after the prefix, read as a number ("1." is 1).
  if (wanted_check_file.size() <= kCheckFilePrefix.size()) return 0;
  return RoundToInteger(NumericValue(wanted_check_file.substr(kCheckFilePrefix.size(), 2)));
}

void DataFiles::OpenAccountFiles() {
  RecoverIfNewDrive();
  if (slot1_name_ != wanted_group_file) {
    slot1_name_.clear();
    slot1_.reset();
    slot1_ = OpenSlotFile(wanted_group_file, kNameRecordLength);
    slot1_name_ = wanted_group_file;
    LoadNextNameRecord();
  }
  bool reopened = slot2_name_ != wanted_check_file;
  if (reopened) {
    slot2_name_.clear();
    slot2_.reset();
    slot2_ = OpenEntryFile(wanted_check_file);
    slot2_name_ = wanted_check_file;
  }
  // The header is read afresh on every call; NextRecord only when the file
  // was just opened, since the count in memory is the authority while it is open.
  std::int16_t next_record = header.next_record;
  header = DecodeHeader(ReadHeaderBytes(), &current_entry.check_number);
  if (!reopened) header.next_record = next_record;
}

void DataFiles::OpenUnpaidFile() {
  RecoverIfNewDrive();
  if (slot2_name_ == kUnpaidFile) return;
  slot2_name_.clear();
  slot2_.reset();
  slot2_ = OpenEntryFile(kUnpaidFile);
  slot2_name_ = kUnpaidFile;
  header.next_record = DecodeHeader(ReadHeaderBytes(), nullptr).next_record;
}

void DataFiles::OpenInvestFiles() {
  RecoverIfNewDrive();
  if (slot1_name_ == kInvestNamesFile && slot2_name_ == kInvestFile) return;
  CloseAll();
  // The names are remembered only once both files are open, so a failed
  // open never leaves a slot that claims a file it does not hold.
  slot1_ = OpenSlotFile(kInvestNamesFile, kNameRecordLength);
  slot2_ = OpenEntryFile(kInvestFile);
  slot1_name_ = kInvestNamesFile;
  slot2_name_ = kInvestFile;
  LoadNextNameRecord();
  header.next_record = DecodeHeader(ReadHeaderBytes(), nullptr).next_record;
}

void DataFiles::ReadEntry(int record) {
  EntryBytes bytes;
  ReadSlot2(record, bytes);
  DecodeEntry(bytes, current_entry);
}

EntryBytes DataFiles::ReadEntryBytes(int record) {
  EntryBytes bytes;
  ReadSlot2(record, bytes);
  return bytes;
}

void DataFiles::WriteEntry(int record) {
  WriteSlot2(record, EncodeEntry(current_entry));
}

void DataFiles::MarkEntryDeleted(int record) {
  EntryBytes bytes;
  ReadSlot2(record, bytes);
  bytes[entry_field::kType] = static_cast<std::uint8_t>(kDeletedType);
  WriteSlot2(record, bytes);
}

void DataFiles::AppendEntry() {
  // A file that was never initialised reads NextRecord 0, and record 1 is
  // the header: below 2 there is no record an entry may take.
  if (header.next_record < kFirstEntryRecord)
    RaiseError(err::kBadRecordNumber, "bad record number " + std::to_string(header.next_record));
  // Checked before writing, so a full file gets no entry its header cannot count.
  if (header.next_record == kLargestRecord) RaiseError(err::kOverflow, "overflow");
  // A damaged file (one whose header counts past its end) takes no entry:
  // the write below refuses it.
  WriteEntry(header.next_record);
  ++header.next_record;
}

void DataFiles::ApplyToBalance() {
  header.balance += BalanceChange(current_entry);
  WriteHeader();
}

void DataFiles::WriteHeader() {
  WriteSlot2(kHeaderRecord, EncodeHeader(header, current_entry.check_number));
}

void DataFiles::AppendInvestEntry() {
  AppendEntry();
  WriteInvestHeader();
}

void DataFiles::WriteInvestHeader() {
  EntryBytes bytes = last_slot2_record_;
  PutInt16(&bytes[header_field::kNextRecord], header.next_record);
  PutInt16(&bytes[header_field::kMarker], kHeaderMarker);
  WriteSlot2(kHeaderRecord, bytes);
}

int DataFiles::record_count() {
  return RecordsHeld(2, Slot2().record_count());
}

bool DataFiles::EntryFileDamaged() {
  return Damage(2) != nullptr;
}

void DataFiles::RefuseDamagedEntryFile() {
  RefuseIfDamaged(2);
}

std::string DataFiles::ReadName(int record) {
  NameBytes bytes;
  Get(1, record, bytes.data());
  return std::string(bytes.begin(), bytes.end());
}

void DataFiles::WriteName(int record, const std::string& name) {
  NameBytes bytes;
  bytes.fill(' ');
  std::copy_n(name.begin(), std::min(name.size(), bytes.size()), bytes.begin());
  Put(1, record, bytes.data());
}

void DataFiles::AppendName(const std::string& name) {
  // A names file never started has no place for names: writing would go
  // over its first records. A damaged one takes no name: the write below
  // refuses it.
  if (next_name_record < kFirstNameRecord)
    RaiseError(err::kBadRecordNumber, "bad record number " + std::to_string(next_name_record));
  WriteName(next_name_record, name);
  ++next_name_record;
}

void DataFiles::WriteNextNameRecord() {
  Put(1, kHeaderRecord, EncodeNamesHeader(next_name_record).data());
}

Recovery DataFiles::RecoverUnfinishedWork() {
  recovered_drive_.reset();
  Recovery found = RecoverDrive(disk_, data_drive, recovery_notes_);
  recovered_drive_ = data_drive;
  unfinished_save_ = found == Recovery::kNotFinished;
  if (found == Recovery::kFinished) ReopenSlots();
  return found;
}

void DataFiles::ForgetSlotNames() {
  slot1_name_.clear();
  slot2_name_.clear();
}

void DataFiles::CloseAll() {
  ForgetSlotNames();
  slot1_.reset();
  slot2_.reset();
}

RandomFile& DataFiles::Slot1() {
  if (!slot1_) [[unlikely]]
    RaiseNoFile("no names file is open");
  return *slot1_;
}

RandomFile& DataFiles::Slot2() {
  if (!slot2_) [[unlikely]]
    RaiseNoFile("no entry file is open");
  return *slot2_;
}

std::shared_ptr<RandomFile> DataFiles::OpenSlotFile(const std::string& name, int record_length,
                                                    Reads reads) {
  const std::string path = data_drive + name;
  try {
    return disk_.OpenRandom(path, record_length, reads);
  } catch (const DeviceError& e) {
    // A disk that takes no writes can still be read.
    if (e.code() != err::kWriteProtected || !disk_.Exists(path)) throw;
    return disk_.OpenRandomReadOnly(path, record_length);
  }
}

// The reports and the sort read every entry of slot 2's file, so its
// entries are served from memory.
std::shared_ptr<RandomFile> DataFiles::OpenEntryFile(const std::string& name) {
  return OpenSlotFile(name, kEntryRecordLength, Reads::kEntriesFromMemory);
}

EntryBytes DataFiles::ReadHeaderBytes() {
  EntryBytes bytes;
  ReadSlot2(kHeaderRecord, bytes);
  return bytes;
}

void DataFiles::ReadSlot2(int record, EntryBytes& bytes) {
  Get(2, record, bytes.data());
  last_slot2_record_ = bytes;
}

void DataFiles::WriteSlot2(int record, const EntryBytes& bytes) {
  Put(2, record, bytes.data());
  last_slot2_record_ = bytes;
}

void DataFiles::Put(int slot, int record, const std::uint8_t* bytes) {
  // Every write is a save, kept in the history like the others.
  if (!held_) {
    SaveWhole(*this, [&] { Put(slot, record, bytes); });
    return;
  }
  if (slot == 1)
    Slot1();
  else
    Slot2();
  RefuseIfDamaged(slot);
  held_->Hold(slot == 1 ? slot1_name_ : slot2_name_, slot == 1 ? slot1_ : slot2_, record, bytes);
}

void DataFiles::PutRecord(const std::string& name, const std::shared_ptr<RandomFile>& file,
                          int record, const std::uint8_t* bytes) {
  if (!held_) {
    SaveWhole(*this, [&] { PutRecord(name, file, record, bytes); });
    return;
  }
  held_->Hold(name, file, record, bytes);
}

void DataFiles::CutFile(const std::string& name, const std::shared_ptr<RandomFile>& file,
                        std::int64_t length) {
  if (!held_) {
    SaveWhole(*this, [&] { CutFile(name, file, length); });
    return;
  }
  held_->Cut(name, file, length);
}

bool DataFiles::FindHeldRecord(const std::string& name, int record, std::uint8_t* bytes) const {
  return held_ && held_->Find(name, record, bytes);
}

int DataFiles::LastHeldRecord(const std::string& name) const {
  return held_ ? held_->LastRecord(name) : 0;
}

void DataFiles::Get(int slot, int record, std::uint8_t* bytes) {
  RandomFile& file = slot == 1 ? Slot1() : Slot2();
  if (held_ && held_->Find(slot == 1 ? slot1_name_ : slot2_name_, record, bytes)) return;
  file.Read(record, bytes);
}

int DataFiles::RecordsHeld(int slot, int on_disk) const {
  return held_ ? std::max(on_disk, held_->LastRecord(slot == 1 ? slot1_name_ : slot2_name_))
               : on_disk;
}

const char* DataFiles::Damage(int slot) {
  RandomFile& file = slot == 1 ? Slot1() : Slot2();
  const std::int64_t size = file.size_in_bytes();
  // Writing its first record would make up the rest of it.
  if (size > 0 && size < file.record_length()) return "the file is shorter than its header";
  const int records =
      RecordsHeld(slot, static_cast<int>((size + file.record_length() - 1) / file.record_length()));
  // Records past the count (left by sorts of earlier versions) are fine to
  // write over. Record 2 of a group file, the owner's name, may be missing.
  if (slot == 2 && header.next_record > records + 1)
    return "the header counts more entries than the file holds";
  if (slot == 1 && next_name_record > std::max(records + 1, kFirstNameRecord))
    return "the header counts more names than the file holds";
  return nullptr;
}

void DataFiles::RefuseIfDamaged(int slot) {
  if (const char* damage = Damage(slot))
    RaiseError(err::kBadRecordNumber, (slot == 1 ? slot1_name_ : slot2_name_) + ": " + damage);
}

void DataFiles::RecoverIfNewDrive() {
  if (recovered_drive_ != data_drive) RecoverUnfinishedWork();
}

void DataFiles::RefuseWhileUnfinished() {
  RecoverIfNewDrive();
  if (!unfinished_save_) return;
  // Another try at the undo: the disk may take writes again.
  if (RecoverUnfinishedWork() == Recovery::kNotFinished)
    RaiseError(err::kWriteProtected, "an unfinished save could not be undone");
}

void DataFiles::ReopenSlots() {
  // Recovery wrote through files of its own; a slot's file is opened again
  // so that it reads what is on the disk now.
  try {
    if (slot1_)
      slot1_ = slot1_name_.empty() ? nullptr : OpenSlotFile(slot1_name_, kNameRecordLength);
    if (slot2_) slot2_ = slot2_name_.empty() ? nullptr : OpenEntryFile(slot2_name_);
  } catch (const DeviceError&) {
    CloseAll();  // the next open of each slot opens it afresh
  }
}

DataFiles::State DataFiles::Saved() const {
  return {current_entry, header, next_name_record, slot1_name_,
          slot2_name_,   slot1_, slot2_,           last_slot2_record_};
}

void DataFiles::Restore(State state) {
  current_entry = std::move(state.current_entry);
  header = std::move(state.header);
  next_name_record = state.next_name_record;
  slot1_name_ = std::move(state.slot1_name);
  slot2_name_ = std::move(state.slot2_name);
  slot1_ = std::move(state.slot1);
  slot2_ = std::move(state.slot2);
  last_slot2_record_ = state.last_slot2_record;
}

void DataFiles::LoadNextNameRecord() {
  NameBytes bytes;
  Slot1().Read(kHeaderRecord, bytes.data());
  next_name_record = DecodeNamesHeader(bytes);
}

}  // namespace tw

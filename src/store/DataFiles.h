#pragma once
// The data files and their two slots: slot 1 holds one names file (20-byte
// records), slot 2 one entry file (46-byte records). Every checking and
// investment program reads and writes through these operations; each raises
// the error code of a failing disk operation (ErrorCode.h) and goes no
// further.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "records/DataSet.h"
#include "records/Records.h"
#include "store/Disk.h"
#include "store/HistoryKeeping.h"
#include "store/Recovery.h"

namespace tw {

class HeldWrites;
struct SaveName;

class DataFiles {
 public:
  explicit DataFiles(Disk& disk);
  ~DataFiles();

  // "" (the current drive) or "A:".."D:"; the prefix of every data file.
  std::string data_drive;

  // The wanted names of the active account's files.
  std::string wanted_check_file = CheckFileName(1);
  std::string wanted_group_file = GroupFileName(1);

  EntryRecord current_entry;          // CurrentEntry
  AccountHeader header;               // AccountHeader (its check number is current_entry's)
  std::int16_t next_name_record = 0;  // record 1 of the names file in slot 1

  // Sets the wanted names for account k (1-10) and forgets the slot names,
  // so the next OpenAccountFiles reopens both slots.
  void SetAccountFiles(int k);
  int ActiveAccountNumber() const;
  void OpenAccountFiles();
  void OpenUnpaidFile();
  void OpenInvestFiles();

  // Finishes what a kill or power loss left unfinished on the data drive
  // (Recovery.h). Runs by itself before the first file of a data drive is
  // opened or written; the screen programs call it where they can tell the
  // user what it found. While a save stays unfinished, every write first
  // tries to undo it again and raises the write-protected error (70) when
  // it cannot.
  Recovery RecoverUnfinishedWork();
  bool unfinished_save() const { return unfinished_save_; }
  // What the last recovery found to tell (Recovery.h).
  const RecoveryNotes& recovery_notes() const { return recovery_notes_; }

  // Slot 2. Its entries are read through a window of the file in memory; the
  // header (record 1) is read from the disk each time.
  void ReadEntry(int record);
  // A record as it lies in the file, leaving CurrentEntry alone.
  EntryBytes ReadEntryBytes(int record);
  void WriteEntry(int record);
  // Marks entry `record` deleted: its type byte becomes "Z" and every other
  // byte stays as stored. CurrentEntry is left as it was.
  void MarkEntryDeleted(int record);
  // Writes CurrentEntry as record NextRecord and counts it. A NextRecord
  // below 2 or past the end of the file is a bad record number (63), a full
  // file the overflow error (6); either way nothing is written.
  void AppendEntry();
  void ApplyToBalance();
  void WriteHeader();
  void AppendInvestEntry();
  void WriteInvestHeader();
  // The records in the file of slot 2, its header included.
  int record_count();
  // A file is damaged when it is cut shorter than its header, or when its
  // header counts more records than it holds (NextRecord, NextNameRecord):
  // its stored values are the one record of what was lost. No write goes
  // into a damaged file: each raises the bad-record-number error (63) and
  // writes nothing. These tell it of slot 2's file beforehand.
  bool EntryFileDamaged();
  void RefuseDamagedEntryFile();

  // Slot 1: names are 20 characters, record 1 holds NextNameRecord.
  // A slot without a file raises the bad-file-number error (52).
  std::string ReadName(int record);
  void WriteName(int record, const std::string& name);
  // Writes the name as record NextNameRecord and counts it (in memory; the
  // count reaches the file by WriteNextNameRecord). A count below the first
  // name record, or past the end of the file, is a bad record number (63)
  // and nothing is written.
  void AppendName(const std::string& name);
  void WriteNextNameRecord();

  // A record of a file of the data set outside the slots (RecordFile.h),
  // `name` without the drive: it takes part in the save in progress as the
  // slots' records do; outside a save, the write is a save of its own.
  void PutRecord(const std::string& name, const std::shared_ptr<RandomFile>& file, int record,
                 const std::uint8_t* bytes);
  // Cuts the file to `length` bytes as part of the save in progress, before
  // its records are written (the rollback keeps what the cut takes off);
  // outside a save, the cut is a save of its own.
  void CutFile(const std::string& name, const std::shared_ptr<RandomFile>& file,
               std::int64_t length);
  // Copies the record the save in progress holds for the file; false when
  // it holds none (or no save runs).
  bool FindHeldRecord(const std::string& name, int record, std::uint8_t* bytes) const;
  // The highest record the save in progress holds for the file, 0 when none.
  int LastHeldRecord(const std::string& name) const;

  // The names open in the slots ("" when none).
  const std::string& slot1_name() const { return slot1_name_; }
  const std::string& slot2_name() const { return slot2_name_; }
  // Forgets the names open in slots 1 and 2 (the files stay open until the
  // next open of the slot or CloseAll).
  void ForgetSlotNames();
  void CloseAll();

  Disk& disk() { return disk_; }

  // How the saves are kept in the history of saves (store/History.h).
  HistoryKeeping history;

 private:
  friend void SaveWhole(DataFiles& files, const SaveName& name,
                        const std::function<void()>& writes);

  // The in-memory state a failed save puts back.
  struct State {
    EntryRecord current_entry;
    AccountHeader header;
    std::int16_t next_name_record;
    std::string slot1_name, slot2_name;
    std::shared_ptr<RandomFile> slot1, slot2;
    EntryBytes last_slot2_record;
  };
  State Saved() const;
  void Restore(State state);

  RandomFile& Slot1();
  RandomFile& Slot2();
  std::shared_ptr<RandomFile> OpenSlotFile(const std::string& name, int record_length,
                                           Reads reads = Reads::kFromDisk);
  std::shared_ptr<RandomFile> OpenEntryFile(const std::string& name);
  // Writes one record to a slot's file, or holds it while a save runs.
  void Put(int slot, int record, const std::uint8_t* bytes);
  // Reads one record of a slot's file: a record a running save holds, else
  // the file's.
  void Get(int slot, int record, std::uint8_t* bytes);
  // The records of a slot's file holding `on_disk`, with those a running
  // save holds.
  int RecordsHeld(int slot, int on_disk) const;
  // Why the file of a slot is damaged; null when it is not.
  const char* Damage(int slot);
  void RefuseIfDamaged(int slot);
  void RecoverIfNewDrive();
  // Before any write: the data drive must hold no unfinished save.
  void RefuseWhileUnfinished();
  // After recovery changed the files: the slots' files are opened again.
  void ReopenSlots();
  // Reads record 1 of slot 2 (the header) as raw bytes.
  EntryBytes ReadHeaderBytes();
  void ReadSlot2(int record, EntryBytes& bytes);
  void WriteSlot2(int record, const EntryBytes& bytes);
  void LoadNextNameRecord();

  Disk& disk_;
  std::string slot1_name_;
  std::string slot2_name_;
  std::shared_ptr<RandomFile> slot1_;
  std::shared_ptr<RandomFile> slot2_;
  // The record last read or written in slot 2: the investment header carries
  // its bytes where it has no fields of its own.
  EntryBytes last_slot2_record_{};
  // The records of the save running (Save.h); none outside a save.
  HeldWrites* held_ = nullptr;
  // The data drive whose unfinished work was last looked for, and whether
  // a save there is still unfinished.
  std::optional<std::string> recovered_drive_;
  bool unfinished_save_ = false;
  RecoveryNotes recovery_notes_;
};

}  // namespace tw

#include "store/Save.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>

#include "store/FileNames.h"
#include "store/History.h"
#include "store/Rollback.h"
#include "store/WorkNames.h"
#include "store/SaveLock.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

// Blocks every signal that could end the program while it lives; those that
// arrive take effect when it ends. The signals of a fault in the program
// itself stay as they are.
class SignalsDeferred {
 public:
  SignalsDeferred() {
    sigset_t deferred;
    sigfillset(&deferred);
    for (int signo : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS})
      sigdelset(&deferred, signo);
    pthread_sigmask(SIG_BLOCK, &deferred, &before_);
  }
  ~SignalsDeferred() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  SignalsDeferred(const SignalsDeferred&) = delete;
  SignalsDeferred& operator=(const SignalsDeferred&) = delete;

 private:
  sigset_t before_;
};

// The records a cut takes off, which the rollback puts back.
void AddCutOff(OldFile& old, std::int64_t cut_to, const HeldWrites::File& file) {
  const int length = old.record_length;
  for (int record = static_cast<int>(cut_to / length) + 1;
       std::int64_t{record - 1} * length < old.length; ++record) {
    if (file.records.count(record)) continue;
    std::vector<std::uint8_t> before(length);
    file.file->Read(record, before.data());
    old.records.push_back({record, std::move(before)});
  }
}

// What the held records will overwrite; a record appended overwrites nothing.
Rollback OldStateOf(const HeldWrites& held) {
  Rollback rollback;
  for (const HeldWrites::File& file : held.files()) {
    OldFile old{file.name, file.file->record_length(), file.file->size_in_bytes(), {}};
    for (const auto& [record, bytes] : file.records) {
      std::vector<std::uint8_t> before;
      if (WasThere(old, record)) {
        before.resize(bytes.size());
        file.file->Read(record, before.data());
      }
      old.records.push_back({record, std::move(before)});
    }
    if (file.cut_to) AddCutOff(old, *file.cut_to, file);
    rollback.push_back(std::move(old));
  }
  return rollback;
}

// `touched` counts the files a write has been tried on, in order.
void WriteInPlace(const HeldWrites& held, std::size_t* touched) {
  for (const HeldWrites::File& file : held.files()) {
    ++*touched;
    if (file.cut_to) file.file->Truncate(*file.cut_to);
    for (const auto& [record, bytes] : file.records) file.file->Write(record, bytes.data());
  }
  for (const HeldWrites::File& file : held.files()) file.file->Sync();
}

// Anything but the program's own rollback file stays where it is.
void RemoveQuietly(WorkDirectory& dir) {
  try {
    dir.RemoveFile(kRollbackFile);
  } catch (const DeviceError&) {
  }
}

// After a failed write: the old state goes back through the files the save
// wrote. True when it did; the rollback file then describes the files as
// they are, and its removal is a courtesy.
bool Undo(WorkDirectory& dir, Rollback rollback, const HeldWrites& held, std::size_t touched) {
  rollback.resize(touched);  // the files after those were never written
  try {
    PutBack(rollback, [&](const OldFile& old) -> RandomFile& {
      auto file = std::find_if(held.files().begin(), held.files().end(),
                               [&](const HeldWrites::File& f) { return f.name == old.name; });
      return *file->file;
    });
  } catch (const DeviceError&) {
    return false;
  }
  RemoveQuietly(dir);
  return true;
}

// Every held record is in its file already, byte for byte (a report that
// puts right a stored balance that is right): the save has nothing to do.
bool AllOnDiskAlready(const HeldWrites& held, const Rollback& rollback) {
  for (std::size_t f = 0; f < held.files().size(); ++f) {
    const OldFile& old = rollback[f];
    if (held.files()[f].cut_to && *held.files()[f].cut_to != old.length) return false;
    auto before = old.records.begin();
    for (const auto& [record, bytes] : held.files()[f].records) {
      const bool within = std::int64_t{record} * old.record_length <= old.length;
      if (!within || before->bytes != bytes) return false;
      ++before;
    }
  }
  return true;
}

void WriteWhole(DataFiles& files, const HeldWrites& held, bool* unfinished) {
  if (held.files().empty()) return;
  const Rollback rollback = OldStateOf(held);
  if (AllOnDiskAlready(held, rollback)) return;
  // Readers wait from before the rollback file is made until it is gone.
  const SaveLock lock = LockForSave(files.disk(), files.data_drive);
  WorkDirectory dir = files.disk().WorkDirectoryOf(files.data_drive);
  try {
    dir.WriteFlushed(kRollbackFile, EncodeRollback(rollback));
  } catch (const DeviceError&) {
    // No record was written: whatever is left of the rollback file is
    // harmless, and goes when it can.
    RemoveQuietly(dir);
    throw;
  }
  std::size_t touched = 0;
  try {
    WriteInPlace(held, &touched);
    // A file the save began (opening made it) must keep its name too.
    if (std::any_of(rollback.begin(), rollback.end(),
                    [](const OldFile& f) { return f.length == 0; }))
      dir.Flush();
    dir.RemoveFile(kRollbackFile);
  } catch (const DeviceError&) {
    *unfinished = !Undo(dir, rollback, held, touched);
    throw;
  }
  // The save is complete once its rollback file is gone; should the removal
  // not last through a power loss, the save is undone whole.
  try {
    dir.Flush();
  } catch (const DeviceError&) {
  }
}

}  // namespace

void SaveWhole(DataFiles& files, const std::function<void()>& writes) {
  SaveWhole(files, SaveName{}, writes);
}

void SaveWhole(DataFiles& files, const SaveName& name, const std::function<void()>& writes) {
  if (files.held_) {
    writes();
    return;
  }
  files.RefuseWhileUnfinished();
  SignalsDeferred deferred;
  DataFiles::State before = files.Saved();
  HeldWrites held;
  files.held_ = &held;
  try {
    writes();
    const std::uint32_t kept = KeepInHistory(files, held, name);
    files.held_ = nullptr;
    WriteWhole(files, held, &files.unfinished_save_);
    if (kept) files.history.last_kept = kept;
  } catch (...) {
    files.held_ = nullptr;
    files.Restore(std::move(before));
    throw;
  }
}

void HeldWrites::Hold(const std::string& name, const std::shared_ptr<RandomFile>& file, int record,
                      const std::uint8_t* bytes) {
  Take(name, file).records[record].assign(bytes, bytes + file->record_length());
}

void HeldWrites::Cut(const std::string& name, const std::shared_ptr<RandomFile>& file,
                     std::int64_t length) {
  Take(name, file).cut_to = length;
}

HeldWrites::File& HeldWrites::Take(const std::string& name,
                                   const std::shared_ptr<RandomFile>& file) {
  // Recovery finds a file by its name: a slot that forgot it cannot take part.
  if (name.empty()) RaiseError(err::kBadFileNumber, "a save to a file without a name");
  if (file->read_only()) RaiseError(err::kWriteProtected, "cannot write " + name + ": read only");
  auto held = std::find_if(files_.begin(), files_.end(),
                           [&](const File& f) { return SameNameIgnoringCase(f.name, name); });
  if (held == files_.end()) held = files_.insert(files_.end(), File{name, file, {}, {}});
  held->file = file;  // the file as the slot now holds it
  return *held;
}

bool HeldWrites::Find(const std::string& name, int record, std::uint8_t* bytes) const {
  const File* held = Of(name);
  if (!held) return false;
  auto found = held->records.find(record);
  if (found == held->records.end()) return false;
  std::copy(found->second.begin(), found->second.end(), bytes);
  return true;
}

int HeldWrites::LastRecord(const std::string& name) const {
  const File* held = Of(name);
  return held && !held->records.empty() ? held->records.rbegin()->first : 0;
}

const HeldWrites::File* HeldWrites::Of(const std::string& name) const {
  for (const File& file : files_)
    if (SameNameIgnoringCase(file.name, name)) return &file;
  return nullptr;
}

}  // namespace tw

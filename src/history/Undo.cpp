/*
 * Works out whether saves of the history can be taken back, and puts the files as they stood
 * before them. PlanUndo reads the history, picks the saves from the newest to the asked one and
 * rehearses them in that order on copies in memory, stopping at the first that no longer fits.
 * TakeBack merges the plan into one target state per file and writes it as a new save, text files
 * first and records after. It repeats none of PlanUndo's checks, so it needs a plan with an empty
 * refusal and files unchanged since the planning.
 */
#include "history/Undo.h"

#include <algorithm>
#include <map>

#include "history/Words.h"
#include "records/DataSet.h"
#include "store/FileNames.h"
#include "store/FilesByName.h"
#include "store/History.h"
#include "store/Save.h"
#include "store/TextRewrite.h"
#include "store/WorkNames.h"

namespace tw {
namespace {

std::string Named(const HistorySave& save) {
  return "save " + std::to_string(save.id) + " (" + ProgramText(save) + ")";
}

constexpr const char* kChangedSince =
    ": it was changed after it outside the history (while the history was off, or by another "
    "program); nothing is taken back";

// The files as the saves taken back so far would leave them, read from the
// drive as first needed.
class Files {
 public:
  explicit Files(DataFiles& files) : files_(files), on_drive_(files) {}

  // Hands out a reference into the map, so a length assigned by the caller is what the next older
  // save is checked against. Inserting in a std::map leaves earlier references valid, which
  // TakeBackInMemory needs while it holds a length and fetches records.
  std::int64_t& Length(const FileChange& file) {
    auto [at, added] = lengths_.try_emplace(FoldedName(file.name), 0);
    if (added) at->second = on_drive_.Size(file.name, file.record_length);
    return at->second;
  }
  // When saves 7 and 6 both wrote a record, the drive's bytes are checked against save 7; the
  // bytes from before save 7 are then stored here and checked against save 6.
  std::string& Record(const FileChange& file, int record) {
    auto [at, added] = records_.try_emplace({FoldedName(file.name), record});
    if (added) at->second = on_drive_.Record(file.name, file.record_length, record);
    return at->second;
  }
  std::optional<std::string>& Text(const FileChange& file) {
    auto [at, added] = texts_.try_emplace(FoldedName(file.name));
    if (added) at->second = TextOnDrive(files_, file.name);
    return at->second;
  }

 private:
  DataFiles& files_;
  FilesByName on_drive_;
  std::map<std::string, std::int64_t> lengths_;
  std::map<std::pair<std::string, int>, std::string> records_;
  std::map<std::string, std::optional<std::string>> texts_;
};

// Takes `change` back in `now`; what stops it, in a sentence ("" for
// nothing).
std::string TakeBackInMemory(Files& now, const HistorySave& save, const FileChange& file) {
  if (file.is_text()) {
    std::optional<std::string>& text = now.Text(file);
    // Optionals compare by presence as well as by content, so a file the save removed must still
    // be absent.
    if (text != file.text_after) return file.name + " is not as " + Named(save) + " wrote it";
    text = file.text_before;
    return "";
  }
  std::int64_t& length = now.Length(file);
  // Checked before the records: growth or a cut since the save shows here even when none of the
  // save's own records differ.
  if (length != file.length_after)
    return file.name + " is " + std::to_string(length) + " bytes long, not the " +
           std::to_string(file.length_after) + " " + Named(save) + " left";
  for (const RecordChange& change : file.records) {
    std::string& bytes = now.Record(file, change.record);
    // A record the save cut off has no bytes after it, so there is nothing to compare.
    if (change.after && bytes != *change.after)
      return RecordText(file, change) + " (" + file.name + " record " +
             std::to_string(change.record) + ") no longer holds what " + Named(save) + " wrote";
    // A record the save added has no earlier bytes. Zeros fill its place in memory; in the real
    // undo the shorter length removes it.
    bytes = change.before.value_or(std::string(file.record_length, '\0'));
  }
  length = file.length_before;
  return "";
}

// Why a save cannot be taken back at all; "" when it can.
std::string NotTakenBack(DataFiles& files, const HistorySave& save) {
  if (save.kind == SaveKindCode::kTooLarge)
    return Named(save) +
           " was too large to keep in the history: it and the saves before it "
           "cannot be taken back";
  if (save.kind != SaveKindCode::kReplaced) return "";
  std::string refusal = Named(save) + " replaced " + ReplacedText(save) +
                        " whole: the records of the saves before it no longer stand where they "
                        "did, and only its backup holds the files as they were";
  if (save.backup.empty()) return refusal + " (there was nothing to back up)";
  const std::filesystem::path data_dir = files.disk().WorkDirectoryOf(files.data_drive).path();
  const Backups backups = files.disk().backups();
  // The save keeps only the backup's folder name. The full path is given when the backup is still
  // listed, otherwise the refusal says that it has gone.
  for (const Backup& backup : backups.List(data_dir))
    if (backup.folder.filename() == save.backup) return refusal + ": " + backup.folder.string();
  return refusal + ", " + save.backup + ", which has gone (newer backups took its place)";
}

}  // namespace

UndoPlan PlanUndo(DataFiles& files, std::optional<std::uint32_t> to) {
  UndoPlan plan;
  const HistoryRead read = ReadHistory(files);
  if (read.dropped_cut_short)
    plan.notes.push_back(std::string("the newest save in ") + kHistoryFile +
                         " was cut short (a kill while it was written): it is left out");
  if (!read.readable()) {
    plan.refusal = read.problem + "; nothing is taken back";
    return plan;
  }
  if (read.saves.empty()) {
    plan.refusal = "the history holds no save to take back";
    return plan;
  }
  // The saves are held newest first, so front() is the default target. With saves 9, 8 and 7 held,
  // asking for 8 plans 9 and 8.
  const std::uint32_t last = to.value_or(read.saves.front().id);
  auto target = std::find_if(read.saves.begin(), read.saves.end(),
                             [&](const HistorySave& save) { return save.id == last; });
  if (target == read.saves.end()) {
    plan.refusal = "there is no save " + std::to_string(last) + " in the history (it holds " +
                   std::to_string(read.saves.back().id) + " to " +
                   std::to_string(read.saves.front().id) + ")";
    return plan;
  }
  plan.saves.assign(read.saves.begin(), target + 1);
  Files now(files);
  // One Files object serves the whole loop: each save is checked against the state left by taking
  // back the newer ones, not against the drive alone.
  for (const HistorySave& save : plan.saves) {
    plan.refusal = NotTakenBack(files, save);
    // A refusal from the kind of save keeps this loop from starting, and the first file that does
    // not fit ends it.
    for (auto file = save.files.begin(); plan.refusal.empty() && file != save.files.end(); ++file)
      if (std::string stop = TakeBackInMemory(now, save, *file); !stop.empty())
        plan.refusal = stop + kChangedSince;
    if (!plan.refusal.empty()) break;
  }
  return plan;
}

namespace {

// A file as the oldest save taken back found it.
struct Restored {
  FileChange file;  // its name and record length
  std::int64_t length = 0;
  // By record number, the bytes to put back; nullopt where the record did not exist.
  std::map<int, std::optional<std::string>> records;
  // text_now is what the newest save of the plan left, text what the oldest one found.
  std::optional<std::string> text_now, text;
};

std::vector<Restored> RestoredFiles(const UndoPlan& plan) {
  std::vector<Restored> restored;
  for (const HistorySave& save : plan.saves)  // newest first: the oldest has the last word
    for (const FileChange& file : save.files) {
      // The record length is part of the match, so a name used with another length gets its own
      // entry.
      auto same = std::find_if(restored.begin(), restored.end(), [&](const Restored& r) {
        return FoldedName(r.file.name) == FoldedName(file.name) &&
               r.file.record_length == file.record_length;
      });
      if (same == restored.end()) {
        // text_now is set only here, at the newest save that touched the file; the lines below are
        // overwritten by each older save.
        same = restored.insert(restored.end(), Restored{file, 0, {}, file.text_after, {}});
      }
      same->length = file.length_before;
      same->text = file.text_before;
      // A record 5 that went A to B in save 6 and B to C in save 7 ends as A, since save 6 comes
      // later in the plan.
      for (const RecordChange& change : file.records) same->records[change.record] = change.before;
    }
  return restored;
}

// The text files rewritten whole as `text` of each change has them (not
// there: the file goes).
void PutTexts(DataFiles& files, const std::vector<FileChange>& texts,
              std::optional<std::string> FileChange::*text) {
  for (const FileChange& change : texts) {
    const std::string path = files.data_drive + change.name;
    if (change.*text)
      files.disk().WriteWholeText(path, *(change.*text));
    else if (files.disk().Exists(path))
      files.disk().Delete(path);
  }
}

void TakeBackRecords(DataFiles& files, const std::vector<Restored>& restored,
                     const SaveName& name) {
  FilesByName on_drive(files);
  SaveWhole(files, name, [&] {
    for (const Restored& file : restored) {
      if (file.file.is_text()) continue;
      const std::shared_ptr<RandomFile> opened =
          on_drive.ForWriting(file.file.name, file.file.record_length);
      // Records without earlier bytes are skipped, as the cut below takes them off.
      for (const auto& [record, bytes] : file.records)
        if (bytes)
          files.PutRecord(file.file.name, opened, record,
                          reinterpret_cast<const std::uint8_t*>(bytes->data()));
      // The length comes after the records, so that records put back past the present end are in
      // place when the old length is set.
      files.CutFile(file.file.name, opened, file.length);
    }
  });
  // The slots' files were written behind their backs: opened afresh.
  files.CloseAll();
}

}  // namespace

void TakeBack(DataFiles& files, const UndoPlan& plan) {
  const std::vector<Restored> restored = RestoredFiles(plan);
  // Only a plan made wholly of undo saves is named "redo"; one ordinary save among them makes it
  // "undo". The kind is kUndo either way, so taking back a redo is named "redo" again.
  const bool redo = std::all_of(plan.saves.begin(), plan.saves.end(),
                                [](const HistorySave& s) { return s.kind == SaveKindCode::kUndo; });
  SaveName name(redo ? "redo" : "undo");
  name.kind = SaveKindCode::kUndo;
  for (const HistorySave& save : plan.saves) name.undoes.push_back(save.id);
  for (const Restored& file : restored) {
    if (!file.file.is_text()) continue;
    FileChange text = file.file;
    // The new save runs from the present text to the old one, the reverse of the saves it undoes.
    // The same pair lets PutTexts go either way.
    text.text_before = file.text_now;
    text.text_after = file.text;
    name.texts.push_back(std::move(text));
  }
  // The texts are the disk's to rewrite, before the whole save of the
  // records; put back when the save fails.
  PutTexts(files, name.texts, &FileChange::text_after);
  try {
    TakeBackRecords(files, restored, name);
  } catch (const DeviceError&) {
    // The record save has failed, so the texts go back to what they were before the error is
    // passed on.
    PutTexts(files, name.texts, &FileChange::text_before);
    throw;
  }
}

}  // namespace tw

/*
 * Turns the writes of a save into bytes before and after and keeps them in the ring of
 * HISTORY.DAT. In KeepInHistory, SaveOf compares the held records with the files, ProblemOf
 * decides whether the present history can go on, and the entry is then appended, joined to the
 * newest one or put in a new history. ReadHistory goes the other way, newest save first, after the
 * same ProblemOf test. The comparison needs the files as they were, so it must run before the held
 * records reach them.
 */
#include "store/History.h"

#include <algorithm>
#include <ctime>

#include "records/DataSet.h"
#include "store/FileNames.h"
#include "store/FilesByName.h"
#include "store/HistoryFile.h"
#include "store/RollbackTrust.h"
#include "store/Save.h"

namespace tw {
namespace {

std::string ToString(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Gives the bytes before only while the held record has not yet been written to `file`.
std::string RecordBefore(RandomFile& file, int record) {
  std::string bytes(static_cast<std::size_t>(file.record_length()), '\0');
  file.Read(record, reinterpret_cast<std::uint8_t*>(bytes.data()));
  return bytes;
}

// A file cut to `cut_to` before its records are written: those past the
// cut that the save does not write are gone, with their bytes before.
void AddCut(FileChange& change, const HeldWrites::File& held, std::int64_t cut_to) {
  const int length = change.record_length;
  // With records of 100 bytes, a cut to 300 and 500 bytes before, this starts at 300 / 100 + 1 = 4
  // and takes records 4 and 5. Held records are passed over, as ChangeOf has dealt with them.
  for (int record = static_cast<int>(cut_to / length) + 1;
       std::int64_t{record - 1} * length < change.length_before; ++record)
    if (!held.records.count(record))
      change.records.push_back({record, RecordBefore(*held.file, record), std::nullopt});
  std::sort(change.records.begin(), change.records.end(),
            [](const RecordChange& a, const RecordChange& b) { return a.record < b.record; });
  // The last key is the highest record written. The length from ChangeOf cannot stand, as it never
  // falls below the length before: cut to 300 with record 4 of 100 bytes written, the file ends at
  // 400.
  const std::int64_t written =
      held.records.empty() ? 0 : std::int64_t{held.records.rbegin()->first} * length;
  change.length_after = std::max(cut_to, written);
}

// What one file of the save changes; no records and the same length when
// nothing.
FileChange ChangeOf(const HeldWrites::File& held) {
  RandomFile& file = *held.file;
  FileChange change;
  change.name = held.name;
  change.record_length = file.record_length();
  change.length_before = file.size_in_bytes();
  change.length_after = change.length_before;
  for (const auto& [record, bytes] : held.records) {
    const std::int64_t end = std::int64_t{record} * change.record_length;
    change.length_after = std::max(change.length_after, end);
    RecordChange written{record, std::nullopt, ToString(bytes)};
    // A record that starts at or past the old length is new and keeps `before` empty. At 100 bytes
    // each and 500 before, record 5 starts at 400 and is read, record 6 starts at 500 and is not.
    if (end - change.record_length < change.length_before) {
      written.before = RecordBefore(file, record);
      if (written.before == written.after) continue;
    }
    change.records.push_back(std::move(written));
  }
  if (held.cut_to) AddCut(change, held, *held.cut_to);
  return change;
}

HistorySave SaveOf(DataFiles& files, const HeldWrites& held, const SaveName& name) {
  HistorySave save;
  save.when =
      files.history.now ? files.history.now() : static_cast<std::int64_t>(std::time(nullptr));
  save.program = name.program;
  save.kind = name.kind;
  save.replaced = name.replaced;
  save.backup = name.backup;
  save.undoes = name.undoes;
  for (const HeldWrites::File& file : held.files()) {
    // Only the files of the data set are the history's to keep and put back.
    if (SameNameIgnoringCase(file.name, kHistoryFile) ||
        DistrustOfFile(file.name, file.file->record_length()) != Distrust::kNone)
      continue;
    FileChange change = ChangeOf(file);
    if (!change.records.empty() || change.length_after != change.length_before)
      save.files.push_back(std::move(change));
  }
  // Text files come with both texts ready in `name.texts`, not from the held writes.
  for (const FileChange& text : name.texts)
    if (text.text_before != text.text_after) save.files.push_back(text);
  return save;
}

// The saves of one run of a program as one: the bytes before of the first
// save to touch a record, the bytes after of the last.
HistorySave Joined(HistorySave first, const HistorySave& then) {
  for (const FileChange& file : then.files) {
    auto same = std::find_if(first.files.begin(), first.files.end(), [&](const FileChange& f) {
      return SameNameIgnoringCase(f.name, file.name) && f.record_length == file.record_length;
    });
    if (same == first.files.end()) {
      first.files.push_back(file);
      continue;
    }
    // Only the side after moves on; the length and bytes before stay those of the first save.
    // Record 5 going from A to B and then from B to C ends as A to C.
    same->length_after = file.length_after;
    same->text_after = file.text_after;
    for (const RecordChange& record : file.records) {
      auto earlier = std::find_if(same->records.begin(), same->records.end(),
                                  [&](const RecordChange& r) { return r.record == record.record; });
      if (earlier == same->records.end())
        same->records.push_back(record);
      else
        earlier->after = record.after;
    }
    std::sort(same->records.begin(), same->records.end(),
              [](const RecordChange& a, const RecordChange& b) { return a.record < b.record; });
  }
  return first;
}

// Moves HISTORY.DAT under a name of its own; returns that name.
std::string SetAside(DataFiles& files) {
  Disk& disk = files.disk();
  std::string name = kSetAsideHistory;
  // Stops at the first free name, so a history set aside earlier is not overwritten.
  for (int n = 2; disk.Exists(files.data_drive + name); ++n)
    name = std::string(kSetAsideHistory) + "." + std::to_string(n);
  disk.Rename(files.data_drive + kHistoryFile, files.data_drive + name);
  return name;
}

// Why the history cannot go on ("" when it can): looked over whole once per
// data drive, and its newest save held against the files.
std::string ProblemOf(DataFiles& files, HistoryFile& history, const HistoryLook& look) {
  if (look.state == HistoryLook::State::kDamaged) return "does not add up: " + look.damage;
  if (look.state != HistoryLook::State::kGood || look.header.saves == 0) return "";
  const std::optional<HistorySave> newest = history.ReadSave(look.header, look.header.newest);
  if (!newest) return "does not add up: its newest save cannot be read";
  const std::string not_as_left = NotAsLeft(files, *newest);
  return not_as_left.empty() ? "" : "is not the history of these files: " + not_as_left;
}

}  // namespace

std::uint32_t KeepInHistory(DataFiles& files, const HeldWrites& held, const SaveName& name) {
  if (!files.history.on) return 0;
  HistorySave save = SaveOf(files, held, name);
  // A save without files is still kept when it is of another kind, such as the one KeepReplacement
  // makes.
  if (save.files.empty() && name.kind == SaveKindCode::kRecords) return 0;
  const HistoryLimits& limits = files.history.limits;

  HistoryFile history(files);
  HistoryLook look = history.Look(false);
  // Once per drive: the newest save held against the files; the whole file
  // is looked over only when that save does not read.
  const bool look_over = files.history.checked_drive != files.data_drive;
  // Look(false) can pass a newest save whose bytes fail their checksum, because it reads only the
  // head.
  if (look_over && look.state == HistoryLook::State::kGood && look.header.saves > 0 &&
      !history.ReadSave(look.header, look.header.newest))
    look = history.Look(true);
  const std::string problem = look_over || look.state == HistoryLook::State::kDamaged
                                  ? ProblemOf(files, history, look)
                                  : std::string();
  // Set before the history is changed, so later saves on this drive skip the comparison unless
  // Look finds damage.
  files.history.checked_drive = files.data_drive;
  if (!problem.empty()) {
    // The rename comes first, so that `fresh` starts a new file under the usual name. Nothing is
    // joined here, even when `name.continues_last` is set.
    const std::string aside = SetAside(files);
    files.history.notices.push_back({std::string(kHistoryFile) + " " + problem +
                                         "; it is kept as " + aside + " and a new history begins",
                                     aside, look.state == HistoryLook::State::kGood});
    HistoryFile fresh(files);
    HistoryHeader header = HistoryFile::NewHeader(limits);
    return fresh.Append(header, std::move(save), limits);
  }
  if (look.state != HistoryLook::State::kGood) {
    HistoryHeader header = HistoryFile::NewHeader(limits);
    return history.Append(header, std::move(save), limits);
  }
  // Look has already taken the cut-short save out of the header, so Append writes over it from
  // where it began; only a partial last record needs cutting.
  if (look.dropped_cut_short) history.CutToWholeRecords(look.whole_records);
  HistoryHeader& header = look.header;
  // Joins only with the save these files kept last, and only when the same program made it.
  if (name.continues_last && header.saves > 0) {
    std::optional<HistorySave> last = history.ReadSave(header, header.newest);
    if (last && last->id == files.history.last_kept && last->program == save.program) {
      // The newest save is read before DropNewest changes the header, and goes back under its own
      // id: save 12, grown, is still save 12.
      const std::uint32_t id = last->id;
      save = Joined(std::move(*last), save);
      history.DropNewest(header);
      return history.Append(header, std::move(save), limits, id);
    }
  }
  return history.Append(header, std::move(save), limits);
}

void KeepReplacement(DataFiles& files, const std::string& program, const std::string& replaced,
                     const std::string& backup) {
  SaveName name(program);
  name.kind = SaveKindCode::kReplaced;
  name.replaced = replaced;
  name.backup = backup;
  SaveWhole(files, name, [] {});
}

HistoryRead ReadHistory(DataFiles& files, std::size_t limit,
                        const std::function<bool(const HistorySave&)>& wanted) {
  HistoryRead read;
  HistoryFile history(files);
  // The positions walked below are filled in only by a whole look.
  const HistoryLook look = history.Look(true);
  read.dropped_cut_short = look.dropped_cut_short;
  if (look.state == HistoryLook::State::kNone) return read;
  if (const std::string problem = ProblemOf(files, history, look); !problem.empty()) {
    // Look(true) has already read the newest save, so a problem without damage comes from the
    // comparison with the files.
    read.state = look.state == HistoryLook::State::kDamaged ? HistoryRead::State::kDamaged
                                                            : HistoryRead::State::kForeign;
    read.problem = std::string(kHistoryFile) + " " + problem;
    return read;
  }
  read.state = HistoryRead::State::kGood;
  for (auto position = look.positions.rbegin(); position != look.positions.rend(); ++position) {
    // With a limit of 2 and both places filled, a third position sets `more` and ends the walk. It
    // tells that older saves are there, not that `wanted` would take one.
    if (limit && read.saves.size() == limit) {
      read.more = true;
      break;
    }
    std::optional<HistorySave> save = history.ReadSave(look.header, *position);
    if (!save) {
      read.older_unreadable = true;
      break;
    }
    if (!wanted || wanted(*save)) read.saves.push_back(std::move(*save));
  }
  return read;
}

std::string NotAsLeft(DataFiles& files, const HistorySave& save) {
  FilesByName on_drive(files);
  const std::string of_save = "save " + std::to_string(save.id);
  for (const FileChange& file : save.files) {
    if (file.is_text()) continue;
    // The first difference ends the search. A record without bytes after was cut away and is not
    // compared.
    const std::int64_t size = on_drive.Size(file.name, file.record_length);
    if (size != file.length_after)
      return file.name + " is " + std::to_string(size) + " bytes long, not the " +
             std::to_string(file.length_after) + " " + of_save + " left";
    for (const RecordChange& record : file.records)
      if (record.after &&
          on_drive.Record(file.name, file.record_length, record.record) != *record.after)
        return file.name + " record " + std::to_string(record.record) + " does not hold what " +
               of_save + " wrote";
  }
  return "";
}

std::vector<HistoryNotice> TakeHistoryNotices(DataFiles& files) {
  std::vector<HistoryNotice> notices;
  // The swap leaves the list in `files` empty, so a notice is handed out once.
  notices.swap(files.history.notices);
  return notices;
}

}  // namespace tw

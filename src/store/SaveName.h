#pragma once
// What a save is, as the history of saves keeps it (History.h): the
// program that makes it, and what the history keeps of it besides the
// records it writes. Each program names its saves:
//
//   SaveWhole(files, {"reconcile"}, [&] { ... });
//   AttemptSave(s, place::kSave, {"entry"}, [&] { ... });    (kit/SaveStep.h)
//
// A save that names nothing is kept as "save".

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "records/HistoryRecord.h"

namespace tw {

inline constexpr const char* kUnnamedSave = "save";

struct SaveName {
  // A word or two, as the user knows the program: "entry", "change",
  // "delete", "pay bill", "balancing", "import", ...
  // Implicit, so that a save is named by its word alone: {"entry"}.
  SaveName(const char* program = kUnnamedSave) : program(program) {}
  SaveName(std::string program) : program(std::move(program)) {}
  std::string program;
  // The save joins the one these files kept last into one save of the
  // history, when that is still the newest and of the same program: the
  // marks of one run of
  // balancing, each written as it is given, are one save.
  bool continues_last = false;

  // What the history keeps besides the records written, for the saves that
  // do more: files a utility replaced whole and the backup it took first;
  // the saves an undo takes back; text files rewritten whole.
  SaveKindCode kind = SaveKindCode::kRecords;
  std::string replaced;
  std::string backup;
  std::vector<std::uint32_t> undoes;
  std::vector<FileChange> texts;
};

}  // namespace tw

#include "kit/Names.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "kit/ErrorHandler.h"
#include "kit/SaveStep.h"
#include "records/DataSet.h"
#include "store/Disk.h"
#include "store/TextRewrite.h"

namespace tw {

namespace place {
inline constexpr Place kOwnerFiles{1151};
inline constexpr Place kOwnerName{1152};
inline constexpr Place kAccountFile{1155, PlaceKind::kAccountNames};
inline constexpr Place kAccountLine{1156, PlaceKind::kAccountNames};
inline constexpr Place kSaveAccountNames{1161};
}  // namespace place

std::string AccountNameFromLine(const std::string& line) {
  std::size_t i = line.find_first_not_of(' ');
  if (i == std::string::npos) return {};
  if (line[i] != '"') return line.substr(i, line.find(',', i) - i);
  std::string name;
  for (++i; i < line.size(); ++i) {
    if (line[i] == '"') {
      if (i + 1 < line.size() && line[i + 1] == '"') {
        name += '"';
        ++i;
      } else {
        break;
      }
    } else {
      name += line[i];
    }
  }
  return name;
}

std::string AccountNameToLine(const std::string& name) {
  bool plain = name.find(',') == std::string::npos &&
               (name.empty() || (name.front() != ' ' && name.front() != '"'));
  if (plain) return name;
  std::string line = "\"";
  for (char c : name) line += c == '"' ? std::string("\"\"") : std::string(1, c);
  return line + "\"";
}

namespace {

struct LoadedNames {
  std::string owner_name;
  std::array<std::string, 11> account_names;
  std::string account_name;
};

LoadedNames NamesOf(const Session& s) {
  return {s.owner_name, s.account_names, s.account_name};
}

void PutBack(Session& s, const LoadedNames& names) {
  s.owner_name = names.owner_name;
  s.account_names = names.account_names;
  s.account_name = names.account_name;
}

// The steps of the load; false when one of them gave up (by the fallback).
bool LoadNamesSteps(Session& s, Fallback fallback) {
  DataFiles& files = s.files;
  const std::string wanted_group = files.wanted_group_file;
  const std::string wanted_check = files.wanted_check_file;
  auto attempt = [&](Place place, const std::function<void()>& step) {
    return Attempt(s, place, step, fallback);
  };

  // The owner's name is record 2 of account 1's group file, opened here
  // under its lower-case spelling.
  files.wanted_group_file = "group1.dat";
  files.wanted_check_file = CheckFileName(1);
  files.ForgetSlotNames();
  files.CloseAll();
  bool gave_up =
      attempt(place::kOwnerFiles, [&] { files.OpenAccountFiles(); }) == StepResult::kGaveUp ||
      attempt(place::kOwnerName, [&] { s.owner_name = files.ReadName(2); }) == StepResult::kGaveUp;
  files.wanted_group_file = wanted_group;
  files.wanted_check_file = wanted_check;
  if (gave_up) return false;

  std::unique_ptr<TextReader> reader;
  switch (attempt(place::kAccountFile,
                  [&] { reader = files.disk().OpenText(files.data_drive + kAccountNamesFile); })) {
    case StepResult::kDone:
      break;
    case StepResult::kSkipped:
      return true;
    case StepResult::kGaveUp:
      return false;
  }
  for (int k = 1; k <= 10; ++k) {
    if (attempt(place::kAccountLine, [&] {
          s.account_names[k] = AccountNameFromLine(reader->ReadLine());
        }) == StepResult::kGaveUp)
      return false;
  }
  reader.reset();
  int active = files.ActiveAccountNumber();
  s.account_name = active >= 1 && active <= 10 ? s.account_names[active] : std::string();
  return true;
}

}  // namespace

bool LoadNames(Session& s, Fallback fallback) {
  // The names come from the drive in force: its directory is this program's
  // now, and the one in force before is let go.
  s.files.disk().HoldDrive(s.files.data_drive);
  const LoadedNames before = NamesOf(s);
  if (LoadNamesSteps(s, fallback)) return true;
  PutBack(s, before);
  return false;
}

void SaveAccountNames(Session& s) {
  std::vector<std::string> lines;
  for (int k = 1; k <= 10; ++k) lines.push_back(AccountNameToLine(s.account_names[k]));
  const std::optional<std::string> before = TextOnDrive(s.files, kAccountNamesFile);
  Attempt(s, place::kSaveAccountNames,
          [&] { RewriteText(s.files, "account names", kAccountNamesFile, lines, before); });
  TellHistoryNotices(s);
}

}  // namespace tw

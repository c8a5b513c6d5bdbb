#include "kit/Names.h"

#include <memory>
#include <vector>

#include "kit/ErrorHandler.h"
#include "records/DataSet.h"
#include "records/Disk.h"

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

void LoadNames(Session& s) {
  DataFiles& files = s.files;
  const std::string wanted_group = files.wanted_group_file;
  const std::string wanted_check = files.wanted_check_file;

  // The owner's name is record 2 of account 1's group file, opened here
  // under its lower-case spelling.
  files.wanted_group_file = "group1.dat";
  files.wanted_check_file = CheckFileName(1);
  files.ForgetSlotNames();
  files.CloseAll();
  Attempt(s, place::kOwnerFiles, [&] { files.OpenAccountFiles(); });
  Attempt(s, place::kOwnerName, [&] { s.owner_name = files.ReadName(2); });

  files.wanted_group_file = wanted_group;
  files.wanted_check_file = wanted_check;

  std::unique_ptr<TextReader> reader;
  if (Attempt(s, place::kAccountFile, [&] {
        reader = files.disk().OpenText(files.data_drive + kAccountNamesFile);
      }) == StepResult::kSkipped)
    return;
  for (int k = 1; k <= 10; ++k) {
    Attempt(s, place::kAccountLine,
            [&] { s.account_names[k] = AccountNameFromLine(reader->ReadLine()); });
  }
  reader.reset();
  int active = files.ActiveAccountNumber();
  s.account_name = active >= 1 && active <= 10 ? s.account_names[active] : std::string();
}

void SaveAccountNames(Session& s) {
  std::vector<std::string> lines;
  for (int k = 1; k <= 10; ++k) lines.push_back(AccountNameToLine(s.account_names[k]));
  Attempt(s, place::kSaveAccountNames,
          [&] { s.files.disk().WriteText(s.files.data_drive + kAccountNamesFile, lines); });
}

}  // namespace tw

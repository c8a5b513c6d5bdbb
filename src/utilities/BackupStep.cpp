#include "utilities/BackupStep.h"

#include <cctype>
#include <optional>

#include "kit/Flow.h"

namespace tw {
namespace {

constexpr std::size_t kNameWidth = 50;  // from column 30 to the edge

// As many of the last names of `path` as fit the message's width.
std::string ShownPath(const std::filesystem::path& path) {
  std::string shown = path.filename().string();
  for (auto parent = path.parent_path(); !parent.filename().empty();
       parent = parent.parent_path()) {
    std::string longer = parent.filename().string() + "/" + shown;
    if (longer.size() > kNameWidth) break;
    shown = std::move(longer);
  }
  return shown.size() > kNameWidth ? shown.substr(shown.size() - kNameWidth) : shown;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

bool BackUpBeforeReplace(Session& s, Place place, const std::vector<std::string>& patterns,
                         BackupReason reason, std::string* taken) {
  std::optional<NotOurs> stranger;
  const StepResult result = Attempt(s, place, [&] {
    try {
      const std::filesystem::path backup =
          s.files.disk().BackUp(s.files.data_drive, patterns, reason);
      if (taken) *taken = backup.filename().string();
    } catch (const NotOurs& e) {
      stranger = e;
    }
  });
  if (!stranger) return result == StepResult::kDone;
  // Not the program's to remove or go through: the user is told where it
  // is, and the utility changes nothing.
  ShowHandlerScreen(
      s, {"LEFT ALONE IN THE BACKUPS: " + Upper(stranger->kind()), ShownPath(stranger->path())});
  throw Transfer{Destination::kMainMenu};
}

}  // namespace tw

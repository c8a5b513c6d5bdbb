#include "cli/Home.h"

#include <system_error>

#include "cli/FirstRun.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

bool Set(const std::optional<std::string>& value) {
  return value && !value->empty();
}

HomeResult Found(const fs::path& dir, const std::string& hint = "") {
  return {dir, "", hint};
}

HomeResult Refused(const std::string& why) {
  return {{}, why, ""};
}

std::string CannotCreate(const fs::path& dir, const std::string& why) {
  return "cannot create the data directory " + dir.string() + ": " + why;
}

// A directory that must be there: made, empty, when missing.
HomeResult CreateWhenMissing(const fs::path& dir) {
  std::error_code ec;
  std::error_code created;
  fs::create_directories(dir, created);
  if (!fs::is_directory(dir, ec)) {
    // A file already in the way is no failure of the creation itself.
    if (!created) created = std::make_error_code(std::errc::not_a_directory);
    return Refused(CannotCreate(dir, created.message()));
  }
  return Found(dir);
}

// The default directory: one that is missing is a first run.
HomeResult DefaultHome(const fs::path& dir) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(dir, ec))) return CreateWhenMissing(dir);
  if (std::string why = MakeFilledDirectory(dir); !why.empty())
    return Refused(CannotCreate(dir, why));
  return Found(dir);
}

}  // namespace

HomeResult ResolveHome(const std::optional<std::string>& named_dir, const Settings& settings,
                       const fs::path& start_dir) {
  std::error_code ec;
  if (named_dir) {
    fs::path dir = fs::absolute(start_dir / *named_dir, ec).lexically_normal();
    if (!fs::is_directory(dir, ec)) return Refused("no such directory: " + *named_dir);
    return Found(dir, EmptyDirectoryHint(dir));
  }
  if (Set(settings.tallywix_home))
    return CreateWhenMissing(
        fs::absolute(start_dir / *settings.tallywix_home, ec).lexically_normal());
  fs::path dir;
  if (Set(settings.xdg_data_home)) {
    dir = start_dir / *settings.xdg_data_home / "tallywix";
  } else if (Set(settings.user_home)) {
    dir = fs::path(*settings.user_home) / ".local" / "share" / "tallywix";
  } else {
    return Refused("no data directory: set HOME or TALLYWIX_HOME, or name a directory");
  }
  return DefaultHome(fs::absolute(dir, ec).lexically_normal());
}

std::filesystem::path BackupsRoot(const Settings& settings) {
  namespace fs = std::filesystem;
  // A relative XDG_STATE_HOME is not to be used, as with every XDG directory.
  if (Set(settings.xdg_state_home) && fs::path(*settings.xdg_state_home).is_absolute())
    return fs::path(*settings.xdg_state_home) / "tallywix" / "backups";
  if (Set(settings.user_home))
    return fs::path(*settings.user_home) / ".local" / "state" / "tallywix" / "backups";
  return {};
}

}  // namespace tw

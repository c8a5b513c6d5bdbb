#include "cli/Home.h"

#include <system_error>

namespace tw {
namespace {

bool Set(const std::optional<std::string>& value) {
  return value && !value->empty();
}

}  // namespace

HomeResult ResolveHome(const std::optional<std::string>& named_dir, const Settings& settings,
                       const std::filesystem::path& start_dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (named_dir) {
    fs::path dir = fs::absolute(start_dir / *named_dir, ec).lexically_normal();
    if (!fs::is_directory(dir, ec)) return {{}, "no such directory: " + *named_dir};
    return {dir, {}};
  }
  fs::path dir;
  if (Set(settings.tallywix_home)) {
    dir = start_dir / *settings.tallywix_home;
  } else if (Set(settings.xdg_data_home)) {
    dir = start_dir / *settings.xdg_data_home / "tallywix";
  } else if (Set(settings.user_home)) {
    dir = fs::path(*settings.user_home) / ".local" / "share" / "tallywix";
  } else {
    return {{}, "no data directory: set HOME or TALLYWIX_HOME, or name a directory"};
  }
  dir = fs::absolute(dir, ec).lexically_normal();
  std::error_code created;
  fs::create_directories(dir, created);
  if (!fs::is_directory(dir, ec)) {
    // A file already in the way is no failure of the creation itself.
    if (!created) created = std::make_error_code(std::errc::not_a_directory);
    return {{}, "cannot create the data directory " + dir.string() + ": " + created.message()};
  }
  return {dir, {}};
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

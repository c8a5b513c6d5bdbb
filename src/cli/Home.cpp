#include "cli/Home.h"

#include <system_error>

namespace tw {
namespace {

bool Set(const std::optional<std::string>& value) {
  return value && !value->empty();
}

}  // namespace

HomeResult ResolveHome(const HomeChoice& choice, const std::filesystem::path& start_dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (choice.dir) {
    fs::path dir = fs::absolute(start_dir / *choice.dir, ec).lexically_normal();
    if (!fs::is_directory(dir, ec)) return {{}, "no such directory: " + *choice.dir};
    return {dir, {}};
  }
  fs::path dir;
  if (Set(choice.tallywix_home)) {
    dir = start_dir / *choice.tallywix_home;
  } else if (Set(choice.xdg_data_home)) {
    dir = start_dir / *choice.xdg_data_home / "tallywix";
  } else if (Set(choice.user_home)) {
    dir = fs::path(*choice.user_home) / ".local" / "share" / "tallywix";
  } else {
    return {{}, "no data directory: set HOME or TALLYWIX_HOME, or name a directory"};
  }
  dir = fs::absolute(dir, ec).lexically_normal();
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir, ec))
    return {{}, "cannot create the data directory " + dir.string() + ": " + ec.message()};
  return {dir, {}};
}

}  // namespace tw

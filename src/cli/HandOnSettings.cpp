#include "cli/HandOnSettings.h"

#include <string_view>

namespace tw {
namespace {

constexpr std::string_view kFilePrefix = "file:";

}  // namespace

std::vector<std::pair<std::string, std::string>> AbsoluteSettings(
    const Drives& drives, const std::string& printer_setting,
    const std::filesystem::path& start_dir) {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::string, std::string>> settings;
  for (int i = 0; i < 4; ++i) {
    if (!drives.letters[i]) continue;
    std::string name = std::string("TALLYWIX_DRIVE_") + static_cast<char>('A' + i);
    settings.emplace_back(name, (start_dir / *drives.letters[i]).lexically_normal().string());
  }
  std::string_view printer = printer_setting;
  if (printer.starts_with(kFilePrefix) && printer.size() > kFilePrefix.size()) {
    fs::path file(printer.substr(kFilePrefix.size()));
    if (file.is_relative())
      settings.emplace_back("TALLYWIX_PRINTER", std::string(kFilePrefix) +
                                                    (start_dir / file).lexically_normal().string());
  }
  return settings;
}

}  // namespace tw

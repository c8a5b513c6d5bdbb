#include "kit/StartSettings.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>

#include "kit/ErrorHandler.h"
#include "store/Disk.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kConfigOpen{1107, PlaceKind::kConfigFile};
inline constexpr Place kConfigItems{1108, PlaceKind::kConfigFile};
inline constexpr Place kChainOpen{1110, PlaceKind::kChainFile};
inline constexpr Place kChainItem{1111, PlaceKind::kChainFile};
}  // namespace place

namespace {

// A colour item: a whole number 0-15, else nothing.
std::optional<int> ColorItem(const std::string& item) {
  std::size_t first = item.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  std::size_t last = item.find_last_not_of(' ');
  std::string text = item.substr(first, last - first + 1);
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (end != text.c_str() + text.size() || value < 0 || value > 15) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

void ReadConfig(Session& s, StartSettings& settings) {
  std::unique_ptr<TextReader> reader;
  if (Attempt(s, place::kConfigOpen, [&] { reader = s.files.disk().OpenText("config.tw"); }) ==
      StepResult::kSkipped)
    return;
  std::array<std::string, 9> items;
  if (Attempt(s, place::kConfigItems, [&] {
        for (auto& item : items) item = reader->ReadItem();
      }) == StepResult::kSkipped)
    return;
  for (const auto& item : items)
    if (item.find('\0') != std::string::npos) return;
  std::array<int, 7> codes{};
  for (int i = 0; i < 7; ++i) {
    std::optional<int> code = ColorItem(items[2 + i]);
    if (!code) return;
    codes[i] = *code;
  }
  settings.drive = items[0];
  settings.account = items[1];
  settings.colors = {codes[0], codes[1], codes[2], codes[3], codes[4], codes[5], codes[6]};
}

bool ReadChain(Session& s, StartSettings& settings) {
  std::unique_ptr<TextReader> reader;
  if (Attempt(s, place::kChainOpen, [&] { reader = s.files.disk().OpenText("CHAIN.tw"); }) ==
      StepResult::kSkipped)
    return false;
  Attempt(s, place::kChainItem, [&] { settings.drive = reader->ReadItem(); });
  return true;
}

std::string ValidDataDrive(Session& s, const std::string& candidate) {
  if (candidate.size() != 2 || candidate[1] != ':') return {};
  char letter = candidate[0];
  if (letter < 'A' || letter > 'D' || !s.files.disk().HasDrive(letter)) return {};
  return candidate;
}

void TakeDataDrive(Session& s, const std::string& candidate) {
  const std::string drive = ValidDataDrive(s, candidate);
  // This program's before anything there is touched (a second program would
  // otherwise undo the first one's unfinished save).
  s.files.disk().HoldDrive(drive);
  s.files.data_drive = drive;
  s.drive_label = s.files.data_drive.empty() ? "" : "Data Drive is ";
}

int AccountNumber(const std::string& text) {
  double value = NumericValue(text);
  if (!(value >= 0.5 && value < 10.5)) return 1;
  return RoundToInteger(value);
}

}  // namespace tw

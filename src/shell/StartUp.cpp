#include "shell/StartUp.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>

#include "kit/ErrorHandler.h"
#include "kit/Names.h"
#include "records/Disk.h"
#include "shell/Menus.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kConfigOpen{1107, PlaceKind::kConfigFile};
inline constexpr Place kConfigItems{1108, PlaceKind::kConfigFile};
inline constexpr Place kChainOpen{1110, PlaceKind::kChainFile};
inline constexpr Place kChainItem{1111, PlaceKind::kChainFile};
inline constexpr Place kChainDelete{1112};
}  // namespace place

namespace {

struct Settings {
  std::string drive;
  std::string account = "1";
  Colors colors;
};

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

// The nine items of config.tw, taken together or not at all: a missing
// file (or one that is no regular file), fewer than nine items, a NUL byte
// in one (a damaged file) or a colour that is not a code 0-15 leave every
// default standing.
void ReadConfig(Session& s, Settings& settings) {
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

// CHAIN.tw means control comes back from the companion program: its one
// item replaces the data drive, and the file is deleted.
void ReadChain(Session& s, Settings& settings) {
  std::unique_ptr<TextReader> reader;
  if (Attempt(s, place::kChainOpen, [&] { reader = s.files.disk().OpenText("CHAIN.tw"); }) ==
      StepResult::kSkipped)
    return;
  Attempt(s, place::kChainItem, [&] { settings.drive = reader->ReadItem(); });
  reader.reset();
  Attempt(s, place::kChainDelete, [&] { s.files.disk().Delete("CHAIN.tw"); });
}

// The account text as an account number; outside 1-10 it means account 1.
int AccountNumber(const std::string& text) {
  double value = NumericValue(text);
  if (!(value >= 0.5 && value < 10.5)) return 1;
  return RoundToInteger(value);
}

}  // namespace

std::string ValidDataDrive(Session& s, const std::string& candidate) {
  if (candidate.size() != 2 || candidate[1] != ':') return {};
  char letter = candidate[0];
  if (letter < 'A' || letter > 'D' || !s.files.disk().HasDrive(letter)) return {};
  return candidate;
}

Destination StartUp(Session& s) {
  TextScreen& screen = s.screen();
  screen.Reset();
  s.page_flip = !s.console.Monochrome();
  screen.Clear();
  s.report.page_eject.clear();
  s.report.period = ReportPeriod{};
  s.colors = Colors{};
  s.cold_start = false;

  Settings settings;
  s.files.CloseAll();
  ReadConfig(s, settings);
  s.colors = settings.colors;
  ReadChain(s, settings);  // no CHAIN.tw: the handler sets the cold-start flag

  s.files.data_drive = ValidDataDrive(s, settings.drive);
  s.drive_label = s.files.data_drive.empty() ? "" : "Data Drive is ";
  s.files.SetAccountFiles(AccountNumber(settings.account));
  if (!LoadNames(s, Fallback::kGiveUpOnEsc)) {
    // Esc on a drive that is not ready: start on the current drive instead.
    s.files.data_drive.clear();
    s.drive_label.clear();
    LoadNames(s);
  }

  screen.SetColors(s.colors.normal_fg, s.colors.normal_bg);
  screen.SetBorder(s.colors.border);
  return s.cold_start ? ShowBanner(s) : Destination::kMainMenu;
}

}  // namespace tw

#pragma once
// Helpers of the utilities tests: a start on a chosen drive straight into
// the utilities menu, settings files, and name records read back.

#include <fstream>
#include <string>

#include "records/Int16.h"
#include "support/Notices.h"
#include "support/Scenario.h"

namespace tw::test {

inline void WriteTextFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Starts as after a return from the companion program (no banner) with
// `drive` as the data drive, and chooses the utilities from the main menu.
inline void OpenUtilities(Scenario& sc, const std::string& drive = "") {
  SkipBanner(sc, drive);
  sc.Type("3{Enter}");
}

// A settings file making account `k` active with the default colours.
inline void MakeAccountActive(Scenario& sc, int k) {
  WriteTextFile(sc.File("config.tw"), "," + std::to_string(k) + ",7,0,0,7,15,0,15\r\n");
}

// Record `record` of a names file, as the 20 bytes on disk ("" past the end).
inline std::string NameRecord(const Scenario& sc, const std::string& file, int record) {
  std::vector<std::uint8_t> bytes = sc.Bytes(file);
  std::size_t offset = static_cast<std::size_t>(record - 1) * kNameRecordLength;
  if (offset + kNameRecordLength > bytes.size()) return {};
  return std::string(bytes.begin() + offset, bytes.begin() + offset + kNameRecordLength);
}

inline int NextNameRecord(const Scenario& sc, const std::string& file) {
  std::vector<std::uint8_t> bytes = sc.Bytes(file);
  return bytes.size() < 2 ? 0 : GetInt16(&bytes[names_header_field::kNextNameRecord]);
}

inline std::string Padded(std::string text, std::size_t width = 20) {
  text.resize(width, ' ');
  return text;
}

}  // namespace tw::test

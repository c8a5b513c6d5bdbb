#pragma once
// A whole program on the headless console in a temporary directory: keys
// in, then the screen cells and the files inspected.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Session.h"
#include "console/HeadlessConsole.h"
#include "kit/Flow.h"
#include "records/Records.h"
#include "store/Disk.h"
#include "support/TempDir.h"

namespace tw::test {

using TempDir = tw::testing::TempDir;

// The printer's bytes as the file printer would write them, and the same
// as lines: each printed line, and "\f" for each form feed.
class RecordingPrinter : public Printer {
 public:
  std::string Where() const override { return "the test printer"; }
  std::string text;                // everything sent, reports one after the other
  std::vector<std::string> lines;  // the lines of `text` ended so far
  int reports = 0;                 // reports ended
  int abandoned = 0;

 protected:
  void Send(std::string_view bytes) override {
    text += bytes;
    for (char c : bytes) {
      if (c == '\n' || c == '\f') {
        if (c == '\n' || !partial_.empty()) lines.push_back(partial_);
        if (c == '\f') lines.emplace_back("\f");
        partial_.clear();
      } else {
        partial_ += c;
      }
    }
  }
  void Finish() override { ++reports; }
  void Discard() override { ++abandoned; }

 private:
  std::string partial_;
};

// Thrown in place of replacing the process when the companion is found.
struct CompanionStarted {
  std::string home;
};

class FakeProgramStart : public ProgramStart {
 public:
  void StartCompanion(Console& console, const std::string& home) override;
  bool present = false;
  int calls = 0;
};

// A drive letter of the scenario: its directory below the scenario's one,
// made at the start unless `create` is false.
struct DriveSetup {
  char letter;
  std::string subdir;
  bool create = true;
};

struct Scenario {
  // `calls` are the disk's system calls (the real ones when null).
  explicit Scenario(std::vector<DriveSetup> drives = {}, std::string today = "01-15-1985",
                    std::shared_ptr<SystemCalls> calls = nullptr);

  // Adds keys in the key notation of --keys ("1{Enter}").
  void Type(std::string_view notation);
  // Runs the program from `from` until it ends (true) or the keys run out
  // (false).
  bool Run(tw::Destination from = tw::Destination::kStartUp);

  // Shown page: a row's text (code-page-437 bytes, trailing blanks kept).
  std::string Row(int row) const;
  std::string Text(int row, int col, int length) const;
  const Cell& At(int row, int col) const;
  // Whether the shown page holds `text` anywhere.
  bool Shows(std::string_view text) const;

  std::filesystem::path File(const std::string& name) const { return dir.path() / name; }
  std::vector<std::uint8_t> Bytes(const std::string& name) const;
  // Entry n (record n + 1) of an entry file, decoded.
  EntryRecord Entry(const std::string& file, int entry_number) const;
  AccountHeader Header(const std::string& file, std::int16_t* last_check = nullptr) const;

  TempDir dir;
  TempDir state;  // the backups root is state/backups
  Disk disk;
  HeadlessConsole console;
  RecordingPrinter printer;
  Clock clock;
  FakeProgramStart program_start;
  Session s;
};

// ----- Data files as a user would have them after starting new data files
// and adding names: headers through the same layouts the program writes.

// Starts as after a return from the companion program: the hand-over file
// CHAIN.tw names `drive` as the data drive, and no banner is shown.
void SkipBanner(Scenario& sc, const std::string& drive = "");

void WriteRecord(const std::filesystem::path& file, int record,
                 const std::vector<std::uint8_t>& bytes);
// The 23 files of a fresh data set (check1-10, GROUP1-10, unpaid, INVEST,
// INVCAT), made by the operations Start New Data Files runs.
void StartDataFiles(const std::filesystem::path& dir);
// Appends names to a names file (record 3 on), updating NextNameRecord.
void AddNames(const std::filesystem::path& file, const std::vector<std::string>& names);
// Appends entries to an entry file and sets its header (NextRecord, balance).
void AddEntries(const std::filesystem::path& file, const std::vector<EntryRecord>& entries,
                double balance = 0, std::int16_t last_check = 0, std::int16_t minimum_balance = 0);
EntryRecord MakeEntry(char type, int month, int day, int year, double amount,
                      std::string remarks = "", int group = 0, int check = 0);

}  // namespace tw::test

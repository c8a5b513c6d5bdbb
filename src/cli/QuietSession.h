#pragma once
// The program's state without a screen, for the commands that read and
// write the data files as the program does (import, income, bills,
// forecast): the settings and data drive of config.tw, the lock of the data
// directory, nothing printed, no companion started.

#include <filesystem>
#include <optional>

#include "Session.h"
#include "cli/Settings.h"
#include "console/HeadlessConsole.h"

namespace tw {

class NoPrinter : public Printer {
 public:
  std::string Where() const override { return {}; }

 protected:
  void Send(std::string_view) override {}
  void Finish() override {}
  void Discard() override {}
};

class NoProgramStart : public ProgramStart {
 public:
  void StartCompanion(Console&, const std::string&) override;
};

struct QuietSession {
  QuietSession(const Settings& settings, const std::filesystem::path& home,
               const std::filesystem::path& start_dir)
      : disk(Drives::FromSettings(home, start_dir, settings.drive_dirs)),
        clock(settings.today),
        s(console, printer, clock, program_start, disk, home.string()) {}

  Disk disk;
  HeadlessConsole console;
  NoPrinter printer;
  Clock clock;
  NoProgramStart program_start;
  Session s;
};

// Holds the home, then reads config.tw and takes its data drive, which it
// holds too (DirectoryInUse when another program holds either). Returns
// config.tw's active account; nullopt when config.tw cannot be read.
std::optional<int> TakeConfigDrive(Session& s);

}  // namespace tw

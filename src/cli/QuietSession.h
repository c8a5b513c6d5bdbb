#pragma once
// The program's state without a screen, for the commands that read and
// write the data files as the program does (import, income, bills,
// forecast): the settings and data drive of config.tw, the lock of the data
// directory, nothing printed, no companion started.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "Session.h"
#include "cli/Home.h"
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
        s(console, printer, clock, program_start, disk, home.string()) {
    disk.set_backups_root(BackupsRoot(settings));  // where an undo looks for a backup
    s.files.history.on = settings.history;
  }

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
// The same, config.tw's active account as it stands there into `account`.
// False when config.tw cannot be read.
bool TakeConfiguredDrive(Session& s, std::string* account = nullptr);

// Takes the data directory for a command, before anything there is read:
// config.tw's drive as TakeConfigDrive does, `account` (else config.tw's
// active account) made the active one, and what a killed run left
// unfinished put right, saying so on `out`. Returns why the command cannot
// go on, "" when it can.
std::string TakeDataDirectory(Session& s, const std::optional<int>& account, std::ostream& out);

}  // namespace tw

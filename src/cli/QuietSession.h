#pragma once
// The program's state without a screen, for the commands that read and
// save the data files as the program does (import, undo): the settings,
// the disk and the data files, on a console no one sees. ReadConfig's
// error handler waits for a key there, which raises KeysExhausted.

#include <filesystem>

#include "Session.h"
#include "cli/Settings.h"
#include "console/HeadlessConsole.h"

namespace tw {

// The commands print nothing on a printer.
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
               const std::filesystem::path& start_dir);

  Disk disk;
  HeadlessConsole console;
  NoPrinter printer;
  Clock clock;
  NoProgramStart program_start;
  Session s;
};

// Holds the home and config.tw's data drive, which becomes the data drive
// of `s` (DirectoryInUse when another program holds either); the active
// account of config.tw goes to `account`. False when config.tw cannot be
// read.
bool TakeConfiguredDrive(Session& s, std::string* account = nullptr);

}  // namespace tw

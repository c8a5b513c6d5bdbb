#pragma once
// The program's state without a screen, for the commands that read and save
// the data files as the program does (import, budget): the settings' disk
// and clock, a console that shows nothing, no printer and no companion.

#include <filesystem>

#include "Session.h"
#include "cli/Settings.h"
#include "console/HeadlessConsole.h"
#include "text/ErrorCode.h"

namespace tw {

// The commands print nothing.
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
  void StartCompanion(Console&, const std::string&) override { RaiseError(err::kFileNotFound); }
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

}  // namespace tw

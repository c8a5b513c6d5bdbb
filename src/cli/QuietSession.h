#pragma once
// The program's state without a screen, for the commands that read and save
// the data files as the program does (import, reconcile): the settings, the
// data drive of config.tw, and no printer or companion.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "Session.h"
#include "cli/Settings.h"
#include "console/HeadlessConsole.h"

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

// Takes the data directory for a command, before anything there is read:
// holds the home (DirectoryInUse when another program does), makes
// `account`, else config.tw's active account, the active one on config.tw's
// data drive, which it holds too, and puts right what a killed run left
// unfinished, saying so on `out`. Returns why the command cannot go on, ""
// when it can.
std::string TakeDataDirectory(Session& s, const std::optional<int>& account, std::ostream& out);

}  // namespace tw

#pragma once
// The one set of shared state every screen program works on: settings,
// names, the data files, the field editor, menus, the name list and the
// reports. Each procedure receives the Session by reference; a test builds a
// fresh one on a headless console and a temporary directory.

#include <array>
#include <string>
#include <vector>

#include "CompanionState.h"
#include "EntryState.h"
#include "FindState.h"
#include "ReportState.h"
#include "console/Clock.h"
#include "console/Console.h"
#include "console/Printer.h"
#include "console/ProgramStart.h"
#include "forms/EditorState.h"
#include "forms/FieldTable.h"
#include "forms/NameListState.h"
#include "store/DataFiles.h"

namespace tw {

struct MenuTexts {
  std::string frame_label;
  std::string title;
  std::string prompt;
  std::array<std::string, 9> items;  // 1..8 (0 unused)
  std::string notice;
  int flip_toggle = 0;  // the page the next menu is drawn on
};

struct DayDate {
  int month = 0, day = 0, year = 0;
};

struct Session {
  Session(Console& console, Printer& printer, Clock& clock, ProgramStart& program_start, Disk& disk,
          std::string home)
      : console(console),
        printer(printer),
        clock(clock),
        program_start(program_start),
        files(disk),
        home(std::move(home)) {}

  Console& console;
  Printer& printer;
  Clock& clock;
  ProgramStart& program_start;
  DataFiles files;
  std::string home;  // the current drive's directory

  Colors colors;
  bool page_flip = true;
  std::string drive_label;  // "Data Drive is " while a drive letter is in force

  std::string owner_name = std::string(20, ' ');
  std::array<std::string, 11> account_names;  // 1..10 (0 unused)
  std::string account_name;

  EditorState editor;
  MenuTexts menu;
  NameListState name_list;
  ReportState report;
  EntryState entry;          // the transaction entry program
  FindState find;            // the entry found for a change or delete
  CompanionState companion;  // plot510, the companion program

  // The date bills are due by: today's date each time the checking menu is
  // shown, or the cut-off typed in pay bills until the menu is shown again.
  DayDate due_limit;
  int bill_cursor = 1;  // the record of the bill pay bills examines
  bool cold_start = false;
  bool started_from_utilities = false;

  TextScreen& screen() { return console.screen(); }
  std::string& value(int i) { return editor.values[i]; }
};

}  // namespace tw

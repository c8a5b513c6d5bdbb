#pragma once
// The report state every listing report shares, checking and investment
// alike: the period, the destination, the entry being listed, the running
// balance, the totals and the page history that lets the user page back.

#include <array>
#include <string>

#include "text/FormatTemplate.h"
#include "text/ShortText.h"

namespace tw {

struct ReportPeriod {
  int from_month = 1, from_day = 1, from_year = 1;
  int to_month = 12, to_day = 31, to_year = 99;
};

// Where a report goes, as the period form's letter chose it.
inline constexpr char kToPrinter = 'P';
inline constexpr char kSummariesOnly = 'S';
inline constexpr char kToScreen = ' ';

// The report kinds; the letter decides the detail line's values, whether a
// period summary follows, and where Esc leads.
enum class ReportKind : char {
  kRegister = 'R',  // check register and list of deposits
  kTaxList = 'T',
  kGroupDetail = 'G',
  kInvestAccount = 'I',
  kUnpaidBills = 'U',
};

// How a report ends, decided by the key at its last prompt.
enum class ReportExit { kUndecided, kMainMenu, kSubmenu };

// A page boundary: the record of the last entry before it and the running
// balance there.
struct PageMark {
  int record = 0;
  double balance = 0;
};

// Room for every page boundary: a file holds fewer than 32,767 entries,
// under 2,000 screen pages of 17 lines.
inline constexpr int kPageTableSize = 3000;
inline constexpr int kTotalsSize = 100;

struct ReportState {
  ReportPeriod period;  // kept for the whole run
  int period_start_key = 0;
  int period_end_key = 0;
  char output = kToScreen;

  ReportKind kind = ReportKind::kRegister;
  std::string title;
  ParsedTemplate heading;  // the page heading line, read once a report
  ParsedTemplate line;     // the detail line
  std::string line_text;   // room the heading and detail lines are filled into
  // The values of a detail line, assigned for each: made anew, the array
  // was cleared for every line first.
  std::array<TemplateArg, 11> line_values;
  ShortText type_column;

  int record = 0;       // ReportRecord: the entry being processed
  int last_record = 0;  // NextRecord - 1, taken once before the first pass
  double running_balance = 0;
  double previous_balance = 0;
  bool deposits_only = false;  // the register as the list of deposits

  std::array<double, kTotalsSize> totals{};
  int summed_through = 0;  // the highest record already in the totals
  double grand_total = 0;

  std::string page_eject;  // code 0 before the first heading, then a form feed
  std::array<PageMark, kPageTableSize> page_table{};
  int page_index = 0;
  int lines_on_page = 0;
  bool first_line_seen = false;
  ReportExit exit = ReportExit::kUndecided;
};

}  // namespace tw

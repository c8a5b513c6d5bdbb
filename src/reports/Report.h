#pragma once
// The report framework every listing report runs on, the checking reports
// and the investment account report alike: the period form, the page
// headings, the detail line of each kind, the page prompt with paging back,
// the period summary and the way out.
//
// A report supplies its kind, its title and its rule for each entry:
//
//   ReportRequest request{.kind = ReportKind::kInvestAccount,
//                         .title = name + "     ",
//                         .rule = [k](Session& s) { ... }};
//   return RunReport(s, request);
//
// RunReport asks for the period and the destination (Esc there transfers to
// the main menu), clears the totals of the kinds with a summary (register
// and investment), walks records 2 to NextRecord - 1 of the entry file in
// slot 2, and calls `rule` with each entry read into CurrentEntry and its
// record in s.report.record. The rule moves s.report.running_balance and
// s.report.totals (adding only on an entry's first pass, FirstPass), sets
// s.report.type_column and says whether the entry gets a line. The
// framework prints the line in the layout of the kind (in summaries-only
// mode the kinds with a summary print none), pages, shows the summary and
// returns where the report leads: the main menu (Home at the end), the
// kind's submenu (Esc at a prompt: the checking reports menu, or the
// investment menu for kind "I"), or, for an entry file without entries,
// the checking menu (the investment menu for kind "I").
//
// The kinds' texts (line templates, column headings, summary labels) and
// the investment type words are the framework's, in ReportKinds.cpp.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Session.h"
#include "kit/Flow.h"

namespace tw {

// What the rule decided for one entry.
enum class Listing {
  kSkipped,            // no line
  kListed,             // a line in the normal colours
  kListedHighlighted,  // a line in the highlight colours (a balance too low)
};

struct ReportRequest {
  ReportKind kind = ReportKind::kRegister;
  std::string title;  // the page heading shows 45 characters of it
  std::function<Listing(Session&)> rule;
};

Destination RunReport(Session& s, const ReportRequest& request);

// The period form: sets the period, its keys and the output choice, and
// starts the running balance at 0. Esc transfers to the main menu.
void AskReportPeriod(Session& s);

// Totals 1 to 99 back to 0 (index 0 keeps its value).
void ClearTotals(ReportState& r);

// Whether the entry's date lies in the period, both ends included.
bool InPeriod(const ReportState& r, const EntryRecord& entry);
// Whether the entry being processed is walked for the first time, so its
// amount goes into the totals (paging back walks entries again).
bool FirstPass(const ReportState& r);
// A number as the type column shows a check number: a blank, then the
// digits (a minus sign in place of the blank when negative).
std::string NumberText(int n);
// The same, put into `out` in place (the type column of every line).
void AssignNumberText(ShortText& out, int n);

// The investment type word of an entry type ("FEES   ", "INCOME ",
// "PURCH  ", "DIV/INT", "SALE   "; empty for any other letter), and the
// index of its period total (1 sales, 2 income, 3 purchases, 4 fees,
// 5 interest and dividends; the all-time total is 10 more; 0 for no word).
std::string_view InvestTypeWord(char type);
int InvestTotalIndex(char type);

}  // namespace tw

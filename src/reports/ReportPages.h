#pragma once
// The framework's own pieces, shared by its files: the texts of each report
// kind, the page heading, the detail line and its page accounting, the page
// prompt and the period summary.

#include <array>
#include <string_view>

#include "Session.h"
#include "kit/Flow.h"

namespace tw::report {

// The end prompt of the reports without a summary, and of the summary.
inline constexpr std::string_view kDonePrompt = " Done. Home for Main Menu";

struct KindTexts {
  std::string_view line_template;
  std::string_view heading1;
  std::string_view heading2;
  std::array<std::string_view, 6> summary_labels;  // kinds with a summary
};

const KindTexts& TextsOf(ReportKind kind);
// The register and the investment account report end with a period summary.
bool HasSummary(ReportKind kind);
// Where Esc at a prompt leads.
Destination SubmenuOf(ReportKind kind);
// Where a report over an entry file without entries leads.
Destination EmptyFileExit(ReportKind kind);

// In summaries-only mode the kinds with a summary show no page at all.
bool SummariesOnly(const ReportState& r);

// The page heading on the screen or the printer; LinesOnPage back to 0.
void StartPage(Session& s);
// The heading line alone at the screen cursor or on the printer.
void WriteHeadingLine(Session& s, bool to_printer);
// The current entry's line in the layout of the kind, then the page
// accounting, which may start a page or end one.
void PrintReportLine(Session& s, bool highlight);
// Records the page boundary and shows the page prompt.
void EndPage(Session& s);
// The prompt at the foot of a page and what its key does.
void PagePrompt(Session& s);
// The period summary: stores the account total as the balance of the entry
// file and offers the last keys.
void ShowSummary(Session& s);

// Hands a printed report over to the printer before "Done." shows, so that
// a printer that fails says so first; lp takes it then as one job, and a
// summary printed again later is a job of its own.
void HandOverPrintout(Session& s);

// Acts on the keys every prompt shares: Home at the end, Esc, and PgUp when
// not printing. False for any other key.
bool ActOnPromptKey(Session& s, bool last_entry_done);
// ", Esc for submenu" and, when not printing, ", PgUp for previous page".
void WritePromptTail(Session& s);

}  // namespace tw::report

// Pages of a listing report: the heading, the detail lines and the page
// accounting, the prompt at the foot of a page, and paging back through the
// page table.

#include "reports/ReportPages.h"

#include <array>
#include <string>

#include "console/Glyphs.h"
#include "console/PrinterText.h"
#include "kit/Editing.h"
#include "kit/ReportOutput.h"

namespace tw::report {

namespace place {
inline constexpr Place kHeading{4202};
inline constexpr Place kLine{4203};
inline constexpr Place kPageFeed{4204};
inline constexpr Place kPromptFlush{4205};
inline constexpr Place kHandOver{4206};
}  // namespace place

namespace {

constexpr int kScreenPageLines = 17;
constexpr int kPrinterPageLines = 50;
constexpr int kPromptRow = 24;

bool Printing(const ReportState& r) {
  return r.output == kToPrinter;
}

bool LastEntryDone(const ReportState& r) {
  return r.record >= r.last_record;
}

void NormalColors(Session& s) {
  s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
}

// A flag the register and the group detail show blank when it is "N".
std::string_view ShownFlag(const char& flag) {
  return flag == 'N' ? std::string_view(" ") : std::string_view(&flag, 1);
}

// The values of the detail line, in the order of the kind's template.
std::size_t LineValues(const Session& s, std::array<TemplateArg, 11>& v) {
  const ReportState& r = s.report;
  const EntryRecord& e = s.files.current_entry;
  const std::string_view flag(&e.tax_flag, 1);
  std::size_t n = 0;
  v[n++] = r.record - 1;
  v[n++] = static_cast<int>(e.month);
  v[n++] = static_cast<int>(e.day);
  v[n++] = static_cast<int>(e.year);
  switch (r.kind) {
    case ReportKind::kRegister:
      v[n++] = std::string_view(r.type_column);
      v[n++] = ShownFlag(e.tax_flag);
      v[n++] = ShownFlag(e.verified_flag);
      v[n++] = static_cast<int>(e.group_number);
      break;
    case ReportKind::kTaxList:
      v[n++] = std::string_view(r.type_column);
      v[n++] = static_cast<int>(e.group_number);
      break;
    case ReportKind::kGroupDetail:
      v[n++] = std::string_view(r.type_column);
      v[n++] = ShownFlag(e.tax_flag);
      break;
    case ReportKind::kInvestAccount:
      v[n++] = std::string_view(r.type_column);
      break;
    case ReportKind::kUnpaidBills:
      v[n++] = flag;                              // the bill's recurrence
      v[n++] = static_cast<int>(e.group_number);  // the bill's account
      break;
  }
  v[n++] = std::string_view(e.remarks);
  v[n++] = e.amount;
  if (r.kind == ReportKind::kRegister || r.kind == ReportKind::kGroupDetail ||
      r.kind == ReportKind::kInvestAccount)
    v[n++] = r.running_balance;
  return n;
}

void NextPage(Session& s) {
  ReportFormFeed(s, SinkOf(s), place::kPageFeed);
  StartPage(s);
}

// Back to the start of the page before the one just shown, with the
// balance it started with; the walk goes on from there.
void PageBack(Session& s) {
  ReportState& r = s.report;
  r.page_index = r.page_index <= 1 ? 0 : r.page_index - 2;
  const PageMark& mark = r.page_table[r.page_index];
  r.record = mark.record == 0 ? 1 : mark.record;
  r.running_balance = mark.balance;
  s.screen().Clear();
  StartPage(s);
}

}  // namespace

void WriteHeadingLine(Session& s, bool to_printer) {
  ReportState& r = s.report;
  const ReportPeriod& p = r.period;
  const std::string_view eject = r.page_eject;
  const std::string_view end_of_line(&kCarriageReturn, 1);
  const std::array<TemplateArg, 9> values = {eject,       p.from_month, p.from_day,
                                             p.from_year, r.title,      p.to_month,
                                             p.to_day,    p.to_year,    end_of_line};
  ReportWriteLine(s, to_printer ? ReportSink::kPrinter : ReportSink::kScreen, place::kHeading,
                  r.heading.Fill(r.line_text, values));
}

void StartPage(Session& s) {
  ReportState& r = s.report;
  const KindTexts& texts = TextsOf(r.kind);
  r.lines_on_page = 0;
  s.screen().SetColors(s.colors.frame_fg, s.colors.normal_bg);
  if (Printing(r)) {
    WriteHeadingLine(s, true);
    ReportWriteLine(s, ReportSink::kPrinter, place::kHeading, texts.heading1);
    ReportWriteLine(s, ReportSink::kPrinter, place::kHeading, texts.heading2);
    // A full line: the first detail line starts on the next.
    ReportWrite(s, ReportSink::kPrinter, place::kHeading, std::string(80, '-'));
    r.page_eject = std::string(1, kFormFeed);
  } else {
    s.screen().Clear();
    WriteHeadingLine(s, false);
    if (!LastEntryDone(r)) {
      s.screen().Print(texts.heading1);
      s.screen().Print(texts.heading2);
      s.screen().Write(std::string(80, glyph::kDoubleHorizontal));
    }
  }
  NormalColors(s);
}

void PrintReportLine(Session& s, bool highlight) {
  ReportState& r = s.report;
  std::array<TemplateArg, 11>& values = r.line_values;
  const std::size_t count = LineValues(s, values);
  const std::string_view text = r.line.Fill(r.line_text, std::span(values.data(), count));
  if (highlight) s.screen().SetColors(s.colors.highlight_fg, s.colors.highlight_bg);
  ReportWriteLine(s, SinkOf(s), place::kLine, text);

  if (r.lines_on_page == 0 && !r.first_line_seen) {
    r.page_table[0] = {r.record - 1, r.previous_balance};
    r.first_line_seen = true;
    r.exit = ReportExit::kUndecided;
  }
  NormalColors(s);
  ++r.lines_on_page;
  if (r.lines_on_page == kPrinterPageLines && Printing(r)) {
    StartPage(s);
    return;
  }
  if ((r.lines_on_page == kScreenPageLines && r.output == kToScreen) || LastEntryDone(r))
    EndPage(s);
}

void EndPage(Session& s) {
  ReportState& r = s.report;
  // The table has room for every page a file can make; should a damaged
  // file make more, the last boundary is written over, never past the end.
  if (r.page_index < kPageTableSize - 1) ++r.page_index;
  r.page_table[r.page_index] = {r.record, r.running_balance};
  if (r.summed_through < r.record) r.summed_through = r.record;
  PagePrompt(s);
}

void HandOverPrintout(Session& s) {
  if (Printing(s.report)) Attempt(s, place::kHandOver, [&] { s.printer.EndReport(); });
}

void WritePromptTail(Session& s) {
  TextScreen& screen = s.screen();
  screen.Write(", Esc for submenu  ");
  if (Printing(s.report)) return;
  // Over the two trailing blanks.
  screen.Locate(screen.cursor_row(), screen.cursor_col() - 2);
  screen.Write(", PgUp for previous page");
}

bool ActOnPromptKey(Session& s, bool last_entry_done) {
  ReportState& r = s.report;
  if (Printing(r)) FlushPrinter(s, place::kPromptFlush);
  EditForm(s, FormTable::kReportPaging);
  const std::string& key = s.value(1);
  if (key == "+" && last_entry_done) {
    r.exit = ReportExit::kMainMenu;
    return true;
  }
  if (key == kEscMark) {
    r.exit = ReportExit::kSubmenu;
    r.record = r.last_record;
    return true;
  }
  if (key == "-" && !Printing(r)) {
    PageBack(s);
    return true;
  }
  return false;
}

void PagePrompt(Session& s) {
  ReportState& r = s.report;
  const bool last = LastEntryDone(r);
  const bool summary = HasSummary(r.kind);
  if (last && summary && r.output != kToScreen) {
    ShowSummary(s);
    return;
  }
  if (last) HandOverPrintout(s);
  s.screen().Locate(kPromptRow, 1);
  s.screen().Write(!last     ? " PgDn for next page"
                   : summary ? " Press ENTER for summary"
                             : kDonePrompt);
  WritePromptTail(s);
  for (;;) {
    if (ActOnPromptKey(s, last)) return;
    if (!last) {
      NextPage(s);
      return;
    }
    if (summary) {
      ShowSummary(s);
      return;
    }
  }
}

}  // namespace tw::report

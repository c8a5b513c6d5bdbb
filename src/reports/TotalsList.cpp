/*
 * Lists the names of one names file with their amounts, two to a row, then a grand total and a
 * final key. The sink is chosen once and handed down, because the printer gets a running stream of
 * text while the screen is written by row and column. OpenNames must run before ListEntries, which
 * takes its upper bound from the next_name_record set there. Names come from the file, but amounts
 * come from s.report.totals, matched by record number.
 */
#include "reports/TotalsList.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "console/Glyphs.h"
#include "console/PrinterText.h"
#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "kit/ReportOutput.h"
#include "text/FormatTemplate.h"

namespace tw {

namespace place {
inline constexpr Place kNamesFile{4701};
inline constexpr Place kNameRead{4702};
inline constexpr Place kListPrint{4703};
inline constexpr Place kListEnd{4704};
}  // namespace place

namespace {

// Name n is in record n + 2, so record 3 holds name 1.
constexpr int kFirstNameRecord = 3;
constexpr int kLastNameRecord = 101;  // name 99, the most a names file holds
constexpr int kRecordsPerPage = 40;
constexpr int kFirstListRow = 3;

void OpenNames(Session& s, TotalsNames names) {
  Attempt(s, place::kNamesFile, [&] {
    if (names == TotalsNames::kPurchaseGroups) {
      s.files.OpenAccountFiles();
    } else {
      s.files.OpenInvestFiles();
    }
    // Record 1 afresh: NextNameRecord.
    std::string first = s.files.ReadName(1);
    // The first two bytes of record 1 are a number, low byte first: 44 and 1 give 44 + 256 = 300.
    // Without the unsigned casts, a byte of 128 or more would turn negative where char is signed
    // and spoil the result.
    s.files.next_name_record = static_cast<std::int16_t>(
        static_cast<std::uint8_t>(first[0]) | (static_cast<std::uint8_t>(first[1]) << 8));
  });
}

void ShowHeading(Session& s, ReportSink sink) {
  const ReportPeriod& p = s.report.period;
  const std::string heading = FormatTemplate(
      "##_/##_/##        \\                                             \\      ##_/##_/##!",
      {p.from_month, p.from_day, p.from_year, s.report.title, p.to_month, p.to_day, p.to_year});
  if (sink == ReportSink::kPrinter) {
    ReportWriteLine(s, sink, place::kListPrint, heading);
    ReportWriteLine(s, sink, place::kListPrint, std::string(78, '-'));
    return;
  }
  WriteAt(s, 1, 1, heading);
  WriteAt(s, 2, 1, std::string(78, glyph::kDoubleHorizontal));
}

// The screen's page of name records ends: a key, and the list area is blank
// again.
void NextScreenPage(Session& s) {
  WriteAt(s, 24, 1, "PRESS ENTER FOR NEXT PAGE");
  EditForm(s, FormTable::kTotalsNextPage);
  s.screen().SetCursorVisible(false);
  // Row 24 is blanked too, to remove the prompt, while the heading in rows 1 and 2 stays for the
  // next page.
  for (int row = kFirstListRow; row <= 24; ++row) WriteAt(s, row, 1, std::string(79, ' '));
}

void ListEntries(Session& s, ReportSink sink) {
  const ParsedTemplate entry("## \\                   \\  $#######.##   ");
  int row = kFirstListRow;
  // next_name_record is the first unused record, so the bound is exclusive; a value of 3 lists
  // nothing.
  for (int k = kFirstNameRecord; k < s.files.next_name_record; ++k) {
    std::string name;
    Attempt(s, place::kNameRead, [&] { name = s.files.ReadName(k); });
    const std::array<TemplateArg, 3> values = {k - 2, std::string_view(name),
                                               s.report.totals[k - 2]};
    const std::string text = entry.Format(values);
    if (sink == ReportSink::kPrinter) {
      // Two entries fill the printed line; the paper's wrap starts the next.
      ReportWrite(s, sink, place::kListPrint, text);
    } else {
      // An odd record begins a row on the left, and the even one after it continues at the cursor.
      // Records 3 and 4 share row 3, records 5 and 6 row 4.
      if (k % 2 == 1) s.screen().Locate(row++, 1);
      s.screen().Write(text);
    }
    // Stops here even if next_name_record is higher, which keeps k - 2 within the 99 totals the
    // caller sets.
    if (k == kLastNameRecord) return;
    // Pages break on an even record, so a row is never split. Records 3 to 40 fill rows 3 to 21
    // and records 41 to 80 rows 3 to 22, which leaves row 23 for the grand total.
    if (sink == ReportSink::kScreen && k % kRecordsPerPage == 0) {
      NextScreenPage(s);
      row = kFirstListRow;
    }
  }
}

void ShowGrandTotal(Session& s, ReportSink sink) {
  const ParsedTemplate total("!Grand Total= $#######.##!");
  if (sink == ReportSink::kPrinter) {
    // The carriage return ends the line of entries; the form feed ejects
    // the sheet.
    const std::array<TemplateArg, 3> values = {std::string_view(&kCarriageReturn, 1),
                                               s.report.grand_total,
                                               std::string_view(&kFormFeed, 1)};
    ReportWriteLine(s, sink, place::kListPrint, total.Format(values));
    return;
  }
  const std::array<TemplateArg, 3> values = {std::string_view(), s.report.grand_total,
                                             std::string_view()};
  WriteAt(s, 23, 29, total.Format(values));
}

}  // namespace

TotalsListEnd ShowTotalsList(Session& s, TotalsNames names) {
  const ReportSink sink = SinkOf(s);
  s.screen().Clear();
  std::optional<PrintJob> job;
  if (sink == ReportSink::kPrinter) {
    // The job has to exist before ShowHeading, which already writes to the printer. It is ended
    // before the final prompt, so it does not wait for a key.
    job.emplace(s);
    // The screen stays blank while printing but for where the listing goes.
    ShowPrinterDestination(s);
  }
  ShowHeading(s, sink);
  OpenNames(s, names);
  ListEntries(s, sink);
  ShowGrandTotal(s, sink);
  if (job) job->End(place::kListEnd);

  WriteAt(s, 24, 5, "Press Home for Main Menu, Esc for Sub Menu");
  EditForm(s, FormTable::kTotalsFinalKey);
  // Home arrives as "+", the same mark ActOnPromptKey tests for the main menu.
  return s.value(1) == "+" ? TotalsListEnd::kHome : TotalsListEnd::kOther;
}

}  // namespace tw

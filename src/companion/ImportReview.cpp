/*
 * Lets the user go through an import plan before it is saved and change it line by line. Rows
 * breaks the plan's review text into screen rows, each remembering which plan entry it came from.
 * ReviewImport alternates between Show and a key; Change writes an edit straight into the plan,
 * after which Refigure runs and the rows are built anew, since their text comes from the plan. The
 * caller gets true for S and false for Esc, with the edits in the plan either way.
 */
#include "companion/ImportReview.h"

#include <algorithm>
#include <string>
#include <vector>

#include "import/ImportReport.h"
#include "kit/Frame.h"
#include "records/EntryTypes.h"
#include "text/Cp437.h"

namespace tw {
namespace {

constexpr int kHeadingCol = 29;
constexpr int kFirstRow = 12;
constexpr int kRows = 10;
constexpr int kWidth = 76;
constexpr char kMarker = static_cast<char>(16);  // ►

// A row of the list: a list's heading, or a line of `added` or `possible`.
struct Row {
  enum class Kind { kHeading, kNew, kPossible, kOther } kind;
  // A position in plan.added for kNew and in plan.add_possible for kPossible; it stays 0 for the
  // other kinds.
  std::size_t index = 0;
  std::string text;  // code page 437
};

std::vector<Row> Rows(const ImportPlan& plan) {
  std::vector<Row> rows;
  std::size_t added = 0, possible = 0;
  bool in_new = false, in_possible = false;
  for (const std::string& line : ReviewLines(plan, false)) {
    // The kind is read off the text: a line not indented by two blanks is a heading, and its
    // opening words decide the kind of the lines below it. The wording and indent of ReviewLines
    // must therefore stay in step with these tests.
    const bool heading = line.rfind("  ", 0) != 0;
    if (heading) {
      in_new = line.rfind("New (", 0) == 0;
      in_possible = line.rfind("Possible duplicates (", 0) == 0;
    }
    Row row{heading       ? Row::Kind::kHeading
            : in_new      ? Row::Kind::kNew
            : in_possible ? Row::Kind::kPossible
                          : Row::Kind::kOther,
            0, ""};
    if (row.kind == Row::Kind::kNew) row.index = added++;
    if (row.kind == Row::Kind::kPossible) row.index = possible++;
    // A long line goes on in the rows below it, so that its reason shows.
    const std::string text = Utf8ToCp437(line);
    row.text = text.substr(0, kWidth);
    rows.push_back(row);
    // A text of 160 characters takes three rows: 76, then 72 and 12 behind four blanks. The added
    // rows keep kind and index, so a key pressed on them changes the same entry.
    for (std::size_t from = kWidth; from < text.size(); from += kWidth - 4) {
      row.text = "    " + text.substr(from, kWidth - 4);
      rows.push_back(row);
    }
  }
  return rows;
}

void Show(Session& s, const ImportPlan& plan, const std::vector<Row>& rows, int top, int marked) {
  DrawFrame(s);
  WriteAt(s, 5, kHeadingCol, "IMPORT: WHAT IT ADDS");
  WriteAt(s, 7, 3, Utf8ToCp437(HeadingLine(plan)).substr(0, kWidth));
  // The counts may take two rows, broken after a comma.
  std::string counts = CountsLine(plan, false);
  // A comma found at index 70 gives a cut of 71: row 8 ends with the comma, and row 9 starts at
  // 72, past the blank.
  std::size_t cut = counts.size() <= kWidth ? counts.size() : counts.rfind(", ", kWidth - 1) + 1;
  WriteAt(s, 8, 3, counts.substr(0, cut));
  if (cut < counts.size()) WriteAt(s, 9, 3, counts.substr(cut + 1, kWidth));
  WriteAt(s, 10, 3, BalanceLine(plan, false).substr(0, kWidth));
  const int last = std::min(static_cast<int>(rows.size()), top + kRows);
  for (int r = top; r < last; ++r) {
    if (r == marked) WriteAt(s, kFirstRow + r - top, 2, std::string(1, kMarker));
    WriteAt(s, kFirstRow + r - top, 3, rows[static_cast<std::size_t>(r)].text.substr(0, kWidth));
  }
  if (EntriesToAdd(plan).empty()) {
    WriteAt(s, 22, 3, "Nothing to add. Esc returns to the menu");
  } else {
    WriteAt(s, 22, 3, "S saves the entries to add, Esc returns to the menu without saving");
  }
  WriteAt(s, 23, 3, "On the marked line: A adds a possible duplicate, +/- its group, B its bill");
}

// Changes the marked line as `code` asks; false when the key does nothing
// there.
bool Change(ImportPlan& plan, const std::vector<int>& paired, const Row& row, int code) {
  if (row.kind == Row::Kind::kPossible && (code == 'A' || code == 'a')) {
    plan.add_possible[row.index] = !plan.add_possible[row.index];
    return true;
  }
  if (row.kind != Row::Kind::kNew) return false;
  EntryRecord& entry = plan.added[row.index];
  if ((code == '+' || code == '-') && FlowOf(entry.type) == MoneyFlow::kOut) {
    const int group = entry.group_number + (code == '+' ? 1 : -1);
    if (group < 0 || group > plan.groups) return false;
    entry.group_number = static_cast<std::int16_t>(group);
    // The group is now set by hand, so the notes the plan held on this entry's group are dropped.
    plan.learned_from[row.index] = 0;
    if (row.index < plan.ungrouped.size()) plan.ungrouped[row.index].clear();
    return true;
  }
  if ((code == 'B' || code == 'b') && paired[row.index] != 0) {
    // Switches between 0 and the number the plan came with, so pressing B twice restores it.
    int& pays = plan.pays_bill[row.index];
    pays = pays == 0 ? paired[row.index] : 0;
    return true;
  }
  return false;
}

}  // namespace

bool ReviewImport(Session& s, ImportPlan& plan) {
  // Copied before any edit, because switching a pairing off overwrites its number with 0 in the
  // plan.
  const std::vector<int> paired = plan.pays_bill;
  std::vector<Row> rows = Rows(plan);
  const int count = static_cast<int>(rows.size());
  int marked = 0, top = 0;
  for (;;) {
    // Keeps the marked row in view: with row 12 marked, top is at least 12 - 10 + 1 = 3.
    top = std::clamp(top, std::max(0, marked - kRows + 1), marked);
    Show(s, plan, rows, top, marked);
    Key key = s.console.ReadKey();
    if (key.code == key::kEsc) return false;
    if ((key.code == 'S' || key.code == 's') && !EntriesToAdd(plan).empty()) return true;
    if (key.extended()) {
      if (key.scan == scan::kDown) marked = std::min(marked + 1, count - 1);
      if (key.scan == scan::kUp) marked = std::max(marked - 1, 0);
      if (key.scan == scan::kPgDn) marked = std::min(marked + kRows, count - 1);
      if (key.scan == scan::kPgUp) marked = std::max(marked - kRows, 0);
      if (key.scan == scan::kHome) marked = 0;
      if (key.scan == scan::kEnd) marked = count - 1;
      // With no rows, Down, PgDn and End give -1; this brings the mark back to 0.
      marked = std::max(marked, 0);
      continue;
    }
    if (count == 0) continue;
    if (Change(plan, paired, rows[static_cast<std::size_t>(marked)], key.code)) {
      Refigure(plan);
      rows = Rows(plan);
    }
  }
}

}  // namespace tw

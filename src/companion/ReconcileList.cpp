/*
 * Runs the list of unverified entries as a loop that draws the page, reads one key and acts on it.
 * A key is offered first to Moved, which changes the cursor and the scroll, then to Marked, which
 * changes the marks; only a key both turn down can show the later entries, finish or leave.
 * ListView refers to the caller's Reconcile, so a mark changes that object at once, and the
 * balance lines are worked out anew from it at the next drawing. The suggestion is stored in the
 * view instead, and has to be renewed after each change of marks.
 */
#include "companion/ReconcileList.h"

#include <algorithm>
#include <string>

#include "companion/PagedText.h"
#include "companion/ReconcileSteps.h"
#include "kit/Frame.h"
#include "reconcile/Money.h"
#include "reconcile/ReconcileText.h"
#include "reconcile/Suggestion.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
// ReconcileStep hands these to the error handler, one for finishing and one for keeping the draft,
// so the two writes stay apart there.
inline constexpr Place kReconcileFinish{7411};
inline constexpr Place kReconcileDraft{7412};
}  // namespace place

namespace {

// Twelve entries from row 8 fill rows 8-19, right up to the row with the marked total; a larger
// kRows would write over it.
constexpr int kTitleRow = 4, kHeadingsRow = 7, kFirstRow = 8, kRows = 12;
constexpr int kMarkedRow = 20, kSuggestionRow = 21, kMessageRow = 22, kKeysRow = 23;
constexpr int kLineCol = 2;
constexpr int kDifferenceCol = 56;

// Initialised by position in RunReconcileList, so `r` and `suggestion` must stay the first two
// fields. While entries are listed, top <= cursor < top + kRows holds, and Move is what keeps it.
struct ListView {
  Reconcile& r;
  Suggestion suggestion;
  int cursor = 0;  // the entry under the cursor
  int top = 0;     // the entry on the first row
};

// Puts the normal colours back afterwards, since the writes that follow set none of their own.
void WriteHighlighted(Session& s, int row, int col, const std::string& text) {
  s.screen().SetColors(s.colors.highlight_fg, s.colors.highlight_bg);
  WriteAt(s, row, col, text);
  s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
}

// Pads for an 80-column row: a text of 50 gets 15 spaces before it, and one of 80 or more gets
// none.
std::string Centered(const std::string& text) {
  return std::string(text.size() < 80 ? (80 - text.size()) / 2 : 0, ' ') + text;
}

// The origin shows only on a marked entry: `i` for a mark from the import, `x` for any other mark.
std::string LineOf(const ListedEntry& listed) {
  const char mark = !listed.marked ? ' ' : listed.from_import ? 'i' : 'x';
  return std::string("[") + mark + "] " + ListedLine(listed);
}

// Draws the window of up to kRows entries from `top`. With top 6 and the cursor on entry 17, that
// entry lands on row 8 + 17 - 6 = 19, the last of the window.
void DrawEntries(Session& s, const ListView& v) {
  const int last = std::min(static_cast<int>(v.r.listed.size()), v.top + kRows);
  for (int i = v.top; i < last; ++i) {
    const std::string line = LineOf(v.r.listed[i]);
    if (i == v.cursor)
      WriteHighlighted(s, kFirstRow + i - v.top, kLineCol, line);
    else
      WriteAt(s, kFirstRow + i - v.top, kLineCol, line);
  }
  if (v.r.listed.empty())
    WriteAt(s, kFirstRow, kLineCol + 4, "No entry is left unverified by the statement's date.");
}

void Draw(Session& s, const ListView& v) {
  const Reconcile& r = v.r;
  DrawFrame(s);
  WriteAt(s, kTitleRow, 1,
          Centered("RECONCILE ACCOUNT " + std::to_string(r.account) + " WITH THE STATEMENT OF " +
                   DayText(r.date)));
  WriteAt(s, 5, kLineCol, OpeningLine(r));
  WriteAt(s, 6, kLineCol, "Ending balance " + MoneyText(r.ending));
  // The legend for `i` appears only while some entry still carries the import's flag; Space takes
  // that flag away.
  if (std::any_of(r.listed.begin(), r.listed.end(),
                  [](const ListedEntry& e) { return e.from_import; }))
    WriteAt(s, 6, 42, "[i] marked from the last import");
  WriteAt(s, kHeadingsRow, kLineCol,
          "    ENTRY  DATE      CHECK    PAYEE" + std::string(27, ' ') + "AMOUNT");
  DrawEntries(s, v);
  WriteAt(s, kMarkedRow, kLineCol, MarkedLine(r));
  const std::string difference = "DIFFERENCE " + MoneyText(r.Difference());
  // Right-aligns the difference in 23 columns, so it ends at column 78. For a longer text the
  // unsigned subtraction wraps and turns negative as an int, which max makes 0: no padding.
  const std::string shown = std::string(std::max<int>(0, 23 - difference.size()), ' ') + difference;
  if (r.Difference() == 0)
    WriteAt(s, kMarkedRow, kDifferenceCol, shown);
  else
    WriteHighlighted(s, kMarkedRow, kDifferenceCol, shown);
  std::string suggestion = SuggestionLine(r, v.suggestion);
  // The offer of S is tied to kOne, the same condition under which Marked accepts the key.
  if (v.suggestion.kind == Suggestion::Kind::kOne) suggestion += ": S marks it";
  // From column 2, 78 characters end at column 79, so a long suggestion is cut before it can run
  // past the row.
  WriteAt(s, kSuggestionRow, kLineCol, suggestion.substr(0, 78));
  WriteAt(s, kKeysRow, kLineCol,
          "Space marks  S the suggestion  L later entries  Enter finishes  Esc leaves");
}

// Y or N on the message row; Esc is N.
bool AskYesNo(Session& s, const std::string& question) {
  WriteAt(s, kMessageRow, kLineCol, question + " (Y/N)");
  for (;;) {
    const Key key = s.console.ReadKey();
    if (key.code == key::kEsc) return false;
    // Capitalised before the comparison, so y and n answer too; any other key is passed over and
    // the question waits on.
    const std::string answer = CapitalOf(std::string(1, static_cast<char>(key.code)));
    if (answer == "Y" || answer == "N") return answer == "Y";
  }
}

// Works on a copy of the lines and leaves the marks and the cursor alone, so the list comes back
// as it was.
void ShowLater(Session& s, const Reconcile& r) {
  PagedText text{
      .heading_col = 14,
      .heading = "ENTRIES DATED AFTER THE STATEMENT: THEY DO NOT COUNT",
      .lines = {},
      .prompt = "Esc returns to the list",
      .prompt_paged = "PgUp/PgDn for more, Esc returns to the list",
  };
  for (const ListedEntry& later : r.later) text.lines.push_back(ListedLine(later));
  if (text.lines.empty()) text.lines.push_back("None.");
  ShowPagedText(s, text, [](Key key) { return key.code == key::kEsc; });
}

void ShowFinished(Session& s, const Reconcile& r) {
  DrawFrame(s);
  WriteAt(s, 5, 30, "STATEMENT RECONCILED");
  WriteAt(s, 8, 5,
          "Account " + std::to_string(r.account) + ", statement of " + DayText(r.date) +
              ", ending balance " + MoneyText(r.ending) + ":");
  WriteAt(s, 10, 5,
          EntriesText(r.MarkedCount()) + " verified; the statement is kept with a difference of " +
              MoneyText(r.Difference()) + ".");
  WriteAt(s, 23, 3, "Press a key to return to the menu");
  s.console.ReadKey();
}

// Enter: finishes at once when the books agree, else when the user says so.
bool Finished(Session& s, ListView& v) {
  const Reconcile& r = v.r;
  // The question is put only for a difference other than 0; N or Esc goes back to the list with
  // nothing written.
  if (r.Difference() != 0 &&
      !AskYesNo(s, "Finish with the difference of " + MoneyText(r.Difference()) +
                       " kept with the statement?"))
    return false;
  // When the step is skipped or refused the list stays open with its marks, and Enter can be tried
  // again.
  if (!ReconcileStep(s, place::kReconcileFinish,
                     [&] { FinishReconcile(s.files, r, s.clock.Today()); }))
    return false;
  ShowFinished(s, r);
  return true;
}

// Moves the cursor by `by`, held within the list, then scrolls just enough to show it. From entry
// 5 with top 0, page down gives cursor 17 and top 17 - 12 + 1 = 6. An empty list returns early
// because clamp needs an upper bound no lower than 0.
void Move(ListView& v, int by) {
  const int count = static_cast<int>(v.r.listed.size());
  if (count == 0) return;
  v.cursor = std::clamp(v.cursor + by, 0, count - 1);
  if (v.cursor < v.top) v.top = v.cursor;
  if (v.cursor >= v.top + kRows) v.top = v.cursor - kRows + 1;
}

// The keys that move the cursor; false for any other.
bool Moved(ListView& v, const Key& key) {
  if (!key.extended()) return false;
  switch (key.scan) {
    case scan::kUp:
      Move(v, -1);
      return true;
    case scan::kDown:
      Move(v, 1);
      return true;
    case scan::kPgUp:
      Move(v, -kRows);
      return true;
    case scan::kPgDn:
      Move(v, kRows);
      return true;
    case scan::kHome:
      Move(v, -v.cursor);
      return true;
    case scan::kEnd:
      // Overshoots on purpose: Move clamps the result to the last entry.
      Move(v, static_cast<int>(v.r.listed.size()));
      return true;
    default:
      return false;
  }
}

// The keys that change the marks; false for any other.
bool Marked(ListView& v, const Key& key) {
  if (key.code == ' ' && !v.r.listed.empty()) {
    ListedEntry& listed = v.r.listed[v.cursor];
    listed.marked = !listed.marked;
    // Once toggled by hand the mark is the user's, so marking the entry again shows `x` and not
    // `i`.
    listed.from_import = false;
  } else if ((key.code == 'S' || key.code == 's') && v.suggestion.kind == Suggestion::Kind::kOne) {
    // The suggestion holds indexes into `listed`, so that vector must keep its order while the
    // view is in use.
    for (int i : v.suggestion.entries) v.r.listed[i].marked = true;
  } else {
    return false;
  }
  // A changed mark changes the difference the suggestion was worked out for, so it is looked for
  // again before the next drawing.
  v.suggestion = Suggest(v.r);
  return true;
}

}  // namespace

// Returns only by finishing or by Esc. With `had_draft` set, Esc writes even when no entry is
// marked, so that marks taken off do not come back from the old draft.
ListOutcome RunReconcileList(Session& s, Reconcile& r, bool had_draft) {
  ListView v{r, Suggest(r)};
  for (;;) {
    Draw(s, v);
    const Key key = s.console.ReadKey();
    if (Moved(v, key) || Marked(v, key)) continue;
    if (key.code == 'L' || key.code == 'l') {
      ShowLater(s, r);
    } else if (key.code == key::kEnter) {
      if (Finished(s, v)) return ListOutcome::kFinished;
    } else if (key.code == key::kEsc) {
      // Nothing to keep when nothing is marked and no draft is there.
      if (r.MarkedCount() > 0 || had_draft)
        ReconcileStep(s, place::kReconcileDraft, [&] { KeepDraft(s.files, r); });
      return ListOutcome::kLeft;
    }
  }
}

}  // namespace tw

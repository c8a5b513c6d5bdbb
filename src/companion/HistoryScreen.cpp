// The history of saves in the companion: the saves newest first, a line
// each, one of them chosen; Enter shows it whole, U takes back every save
// from the newest to it (after showing what that takes back), which is a
// save of the history in turn.

#include <algorithm>
#include <string>
#include <vector>

#include "companion/Companion.h"
#include "companion/PagedText.h"
#include "history/Undo.h"
#include "history/Words.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "kit/SaveStep.h"
#include "store/History.h"
#include "text/Cp437.h"
#include "text/WordWrap.h"

namespace tw {

namespace place {
inline constexpr Place kHistoryRead{7301};
inline constexpr Place kHistoryUndo{7302};
}  // namespace place

namespace {

constexpr std::string_view kHeading = "HISTORY OF SAVES AND UNDO";
constexpr int kHeadingCol = 28;
constexpr int kFirstRow = 7;
// The list fills rows 7 to 20, clear of the message on row 22 and the keys on row 23. PgUp and
// PgDn move by the same number.
constexpr int kRows = 14;
constexpr int kWidth = 76;

// Load sets chosen and top back to 0, and Move keeps top <= chosen < top + kRows, so that the
// chosen save is among the rows drawn.
struct HistoryList {
  HistoryRead read;
  int chosen = 0;  // index into read.saves
  int top = 0;     // the save on the first row
  std::string message;
};

// Converts before cutting: in code page 437 a character is one byte, so the size is the width in
// columns and no character is split.
std::string Cut(const std::string& utf8, std::size_t width) {
  std::string text = Utf8ToCp437(utf8);
  if (text.size() > width) text.resize(width);
  return text;
}

// Only lengthens; a text already wider than the width comes back whole.
std::string Padded(std::string text, std::size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

// The id is set flush right in four columns (7 becomes three blanks and a 7) and the program takes
// 18, to stand under the headings DrawList writes. Only the first change is shown, with dots when
// there are more.
std::string ListLine(const HistorySave& save) {
  const std::vector<std::string> changes = ChangeLines(save);
  const std::string id = std::to_string(save.id);
  return Cut(std::string(std::max<int>(0, 4 - static_cast<int>(id.size())), ' ') + id + "  " +
                 TimeText(save.when) + "  " + Padded(ProgramText(save).substr(0, 18), 18) + " " +
                 (changes.empty() ? "" : changes.front()) + (changes.size() > 1 ? " ..." : ""),
             kWidth);
}

// The save and its changes as the command line prints them.
std::vector<std::string> SaveLines(const HistorySave& save) {
  // ShowSave and TakeBackWanted both build on these lines, so a save reads the same when it is
  // looked at and when it is about to be taken back.
  std::vector<std::string> lines = {std::to_string(save.id) + "  " + TimeText(save.when) + "  " +
                                    ProgramText(save)};
  for (const std::string& line : ChangeLines(save)) lines.push_back("    " + line);
  return lines;
}

std::vector<std::string> InCp437(const std::vector<std::string>& utf8) {
  std::vector<std::string> lines;
  for (const std::string& line : utf8) lines.push_back(Utf8ToCp437(line));
  return lines;
}

// The old list is dropped before the read, so that a failed read does not leave outdated saves to
// choose from. The message is cleared as well, so a caller sets its own after this call.
void Load(Session& s, HistoryList& list) {
  list.read = HistoryRead{};
  Attempt(s, place::kHistoryRead, [&] { list.read = ReadHistory(s.files); });
  list.chosen = list.top = 0;
  list.message.clear();
  if (list.read.dropped_cut_short)
    list.message = "The newest save was cut short (a kill while it was written): left out.";
}

void DrawList(Session& s, const HistoryList& list) {
  DrawFrame(s);
  WriteAt(s, 5, kHeadingCol, kHeading);
  const std::vector<HistorySave>& saves = list.read.saves;
  if (!list.read.readable() || saves.empty()) {
    const std::string why = list.read.readable()
                                ? "No save in the history yet."
                                : list.read.problem +
                                      ". Nothing can be taken back; the next save "
                                      "sets this history aside and begins a new one.";
    int row = kFirstRow;
    for (const std::string& line : WrapWords(why, kWidth)) WriteAt(s, row++, 3, Cut(line, kWidth));
    WriteAt(s, 23, 3, "Esc to return to the menu");
    return;
  }
  WriteAt(s, 6, 3, "  ID  TIME              PROGRAM            WHAT");
  const int last = std::min(static_cast<int>(saves.size()), list.top + kRows);
  for (int i = list.top; i < last; ++i) {
    if (i == list.chosen) s.screen().SetColors(s.colors.highlight_fg, s.colors.highlight_bg);
    // Padded to the full width so that the highlight forms an even bar. The colours go back to
    // normal after each row, or the rows below would be highlighted too.
    WriteAt(s, kFirstRow + i - list.top, 3, Padded(ListLine(saves[i]), kWidth));
    s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
  }
  WriteAt(s, 22, 3, Cut(list.message, kWidth));
  WriteAt(s, 23, 3, "Up/Down choose, Enter shows it, U takes back to it, Esc returns to the menu");
}

// Moves the chosen save by a key; false for a key that moves nothing.
bool Move(HistoryList& list, Key key) {
  if (!key.extended()) return false;
  const int count = static_cast<int>(list.read.saves.size());
  int chosen = list.chosen;
  switch (key.scan) {
    case scan::kUp:
      --chosen;
      break;
    case scan::kDown:
      ++chosen;
      break;
    case scan::kPgUp:
      chosen -= kRows;
      break;
    case scan::kPgDn:
      chosen += kRows;
      break;
    case scan::kHome:
      chosen = 0;
      break;
    case scan::kEnd:
      chosen = count - 1;
      break;
    default:
      return false;
  }
  // The inner max keeps the upper bound from falling to -1 when there are no saves, since
  // std::clamp needs its bounds in order.
  list.chosen = std::clamp(chosen, 0, std::max(0, count - 1));
  // Scrolls no further than needed: from top 0, choosing index 20 gives top 20 - 14 + 1 = 7, which
  // puts that save on the last row. Going up, top follows once the choice passes above it.
  list.top = std::clamp(list.top, list.chosen - kRows + 1, list.chosen);
  return true;
}

// Shows `lines` (UTF-8) until Esc.
void ShowUntilEsc(Session& s, const std::vector<std::string>& lines) {
  ShowPagedText(s,
                {.heading_col = kHeadingCol,
                 .heading = kHeading,
                 .lines = InCp437(lines),
                 .prompt = "Esc to return to the history",
                 .prompt_paged = "PgUp/PgDn for more, Esc to return to the history"},
                [](Key key) { return key.code == key::kEsc; });
}

void ShowSave(Session& s, const HistorySave& save) {
  std::vector<std::string> lines = SaveLines(save);
  for (const std::string& line : FieldLines(save)) lines.push_back(line);
  ShowUntilEsc(s, lines);
}

// Shows what the plan takes back; true when the user has it done.
bool TakeBackWanted(Session& s, const UndoPlan& plan) {
  std::vector<std::string> lines = {"Takes back, newest first, in one save:"};
  for (const HistorySave& save : plan.saves)
    for (const std::string& line : SaveLines(save)) lines.push_back("  " + line);
  const Key key = ShowPagedText(
      s,
      {.heading_col = kHeadingCol,
       .heading = kHeading,
       .lines = InCp437(lines),
       .prompt = "Y takes them back, Esc leaves them as they are",
       .prompt_paged = "PgUp/PgDn for more, Y takes them back, Esc leaves them as they are"},
      [](Key key) { return key.code == key::kEsc || key.code == 'Y' || key.code == 'y'; });
  // The key test above lets only Esc, Y and y end the paging, so anything but Esc is a yes. A
  // further key allowed there must be told apart here.
  return key.code != key::kEsc;
}

void ShowRefusal(Session& s, const std::string& refusal) {
  std::vector<std::string> lines = {"Nothing is taken back:"};
  // Wrapped two columns short of the width to leave room for the indent.
  for (const std::string& line : WrapWords(refusal, kWidth - 2)) lines.push_back("  " + line);
  ShowUntilEsc(s, lines);
}

// Takes back every save from the newest to the chosen one.
void TakeBackTo(Session& s, HistoryList& list) {
  UndoPlan plan;
  // Stands unless PlanUndo finishes and replaces the whole plan, so a failed read ends in a
  // refusal and not in an empty plan being offered.
  plan.refusal = "the history cannot be read";
  Attempt(s, place::kHistoryRead,
          [&] { plan = PlanUndo(s.files, list.read.saves[list.chosen].id); });
  if (!plan.refusal.empty()) return ShowRefusal(s, plan.refusal);
  if (!TakeBackWanted(s, plan)) return;
  const bool done =
      Attempt(s, place::kHistoryUndo, [&] { TakeBack(s.files, plan); }) == StepResult::kDone;
  TellHistoryNotices(s);
  // Read again whether or not the undo went through, so that the list follows the files. The
  // message below has to come after it, because Load clears the message.
  Load(s, list);
  if (done)
    list.message = "Taken back: the undo is save " + std::to_string(s.files.history.last_kept) +
                   " (U on it takes it back in turn).";
}

}  // namespace

void RunHistoryScreen(Session& s) {
  HistoryList list;
  Load(s, list);
  for (;;) {
    DrawList(s, list);
    const Key key = s.console.ReadKey();
    if (key.code == key::kEsc) return;
    // Guards the indexing below: without a readable save, Esc is the one key that does anything.
    const bool any = list.read.readable() && !list.read.saves.empty();
    // A key that moves the choice leaves the message standing; other keys clear it.
    if (!any || Move(list, key)) continue;
    list.message.clear();
    if (key.code == key::kEnter) ShowSave(s, list.read.saves[list.chosen]);
    if (key.code == 'U' || key.code == 'u') TakeBackTo(s, list);
  }
}

}  // namespace tw

// The expected income of the data drive: the list with each income's
// number, and the form that adds, changes or deletes one, each a save of
// its own.

#include <algorithm>
#include <cctype>

#include "companion/ForecastScreens.h"
#include "companion/IncomeForm.h"
#include "forecast/IncomeFile.h"
#include "forms/FieldEditor.h"
#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "kit/SlotValues.h"
#include "text/CalendarDate.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kIncomeRead{7351};
inline constexpr Place kIncomeSave{7352};
inline constexpr Place kIncomeNumber{7353};
}  // namespace place

namespace {

constexpr int kHeadingRow = 5;
constexpr int kColumnsRow = 7;
constexpr int kFirstRow = 8;
constexpr int kRowsPerPage = 13;
constexpr int kAskRow = 22;
constexpr int kStatusRow = 23;

// What the list shows: the incomes not deleted, or why the file cannot be used.
struct IncomeList {
  std::vector<StoredIncome> incomes;
  std::string damage;
};

IncomeList ReadList(Session& s) {
  IncomeList list;
  IncomeFile file(s.files);
  Attempt(s, place::kIncomeRead, [&] {
    list = {};
    if (std::optional<std::string> damage = file.Damage()) {
      list.damage = DamageText(*damage);
      return;
    }
    for (const StoredIncome& income : file.ReadAll())
      if (!income.income.deleted) list.incomes.push_back(income);
  });
  return list;
}

void DrawList(Session& s, const IncomeList& list, int page, const std::string& status) {
  DrawFrame(s);
  WriteAt(s, kHeadingRow, 29, "EXPECTED INCOME");
  WriteAt(s, 25, 14,
          list.damage.empty() ? "A: add   C: change   D: delete   PgUp PgDn: pages" : "Esc: back");
  if (!list.damage.empty()) {
    s.screen().SetColors(s.colors.highlight_fg, s.colors.highlight_bg);
    WriteAt(s, kFirstRow, 2, list.damage.substr(0, 78));
    s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
    return;
  }
  WriteAt(s, kColumnsRow, 2, kIncomeColumns);
  if (list.incomes.empty()) WriteAt(s, kFirstRow, 4, "No expected income yet: A adds one.");
  const std::size_t first = static_cast<std::size_t>(page * kRowsPerPage);
  const std::size_t last = std::min(list.incomes.size(), first + kRowsPerPage);
  for (std::size_t i = first; i < last; ++i)
    WriteAt(s, kFirstRow + static_cast<int>(i - first), 2, IncomeLine(list.incomes[i]));
  WriteAt(s, kStatusRow, 2, status.substr(0, 78));
}

// The number of the income to change or delete, asked on the list's row
// 22; nullopt on Esc or for a number the list does not hold.
const StoredIncome* AskIncome(Session& s, const IncomeList& list, const char* what,
                              std::string& status) {
  const std::string label = std::string("Income to ") + what + " (its ID): [";
  WriteAt(s, kAskRow, 2, label + "    ]");
  FieldTable table;
  const int first_col = 2 + static_cast<int>(label.size());
  table.fields[table.count++] = {kAskRow, first_col, first_col + 3};
  EditForm(s.console, s.colors, s.editor, table);
  if (Escaped(s)) return nullptr;
  const int number = SlotInteger(s, place::kIncomeNumber, 1);
  auto found =
      std::find_if(list.incomes.begin(), list.incomes.end(),
                   [number](const StoredIncome& income) { return income.number == number; });
  if (found != list.incomes.end()) return &*found;
  status = "No income has the ID " + std::to_string(number) + ".";
  return nullptr;
}

bool Confirmed(Session& s, const StoredIncome& income) {
  DrawFrame(s);
  WriteAt(s, kHeadingRow, 29, "DELETE AN EXPECTED INCOME");
  WriteAt(s, kColumnsRow, 2, kIncomeColumns);
  WriteAt(s, kFirstRow, 2, IncomeLine(income));
  WriteAt(s, 11, 29, "Delete this income (Y/N)? [ ]");
  FieldTable table;
  table.fields[table.count++] = {11, 56, 56};
  EditForm(s.console, s.colors, s.editor, table);
  return !Escaped(s) && CapitalOf(s.value(1)) == "Y";
}

// A new income starts on today's date, monthly, in the companion's account.
IncomeRecord NewIncome(const Session& s) {
  const CalendarDate today = DateOfClockText(s.clock.Today());
  IncomeRecord income;
  income.account = static_cast<std::int16_t>(s.companion.account);
  income.month = static_cast<std::int16_t>(today.month);
  income.day = static_cast<std::int16_t>(today.day);
  income.year = static_cast<std::int16_t>(today.year % 100);
  income.repeat = kMonthlyIncome;
  return income;
}

// Runs the save: false when the handler gave it up.
bool Saved(Session& s, const std::function<void()>& save) {
  return Attempt(s, place::kIncomeSave, save) == StepResult::kDone;
}

// A, C or D on the list: the status rows' text after it.
std::string Act(Session& s, int letter, const IncomeList& list) {
  IncomeFile file(s.files);
  if (letter == 'A') {
    const std::optional<IncomeRecord> income =
        AskIncomeForm(s, "ADD AN EXPECTED INCOME", NewIncome(s));
    int number = 0;
    if (!income || !Saved(s, [&] { number = file.Add(*income); })) return "";
    return "Added income " + std::to_string(number) + ".";
  }
  std::string status;
  const StoredIncome* chosen = AskIncome(s, list, letter == 'C' ? "change" : "delete", status);
  if (!chosen) return status;
  const int number = chosen->number;
  const std::string id = std::to_string(number);
  if (letter == 'D') {
    if (!Confirmed(s, *chosen) || !Saved(s, [&] { file.Delete(number); })) return "";
    return "Deleted income " + id + ".";
  }
  const std::optional<IncomeRecord> income =
      AskIncomeForm(s, "CHANGE AN EXPECTED INCOME", chosen->income);
  if (!income || !Saved(s, [&] { file.Change(number, *income); })) return "";
  return "Changed income " + id + ".";
}

}  // namespace

void RunIncomeScreen(Session& s) {
  int page = 0;
  std::string status;
  for (;;) {
    const IncomeList list = ReadList(s);
    const int pages =
        std::max(1, static_cast<int>((list.incomes.size() + kRowsPerPage - 1) / kRowsPerPage));
    page = std::min(page, pages - 1);
    DrawList(s, list, page, status);
    const Key key = s.console.ReadKey();
    if (key.code == key::kEsc) return;
    if (key.extended()) {
      if (key.scan == scan::kPgDn) page = std::min(page + 1, pages - 1);
      if (key.scan == scan::kPgUp) page = std::max(page - 1, 0);
      continue;
    }
    const int letter = std::toupper(key.code);
    if (list.damage.empty() && (letter == 'A' || letter == 'C' || letter == 'D'))
      status = Act(s, letter, list);
  }
}

}  // namespace tw

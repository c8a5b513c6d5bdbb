#include "companion/ImportForm.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "forms/FieldEditor.h"
#include "kit/Editing.h"
#include "kit/Frame.h"
#include "kit/SlotValues.h"
#include "text/Cp437.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kImportSlotNumber{7201};
}  // namespace place

namespace {

// A slot: its label and its brackets, the slot inside them.
struct Slot {
  int row;
  int col;
  const char* label;
  int width;
  int first_col() const { return col + static_cast<int>(std::string_view(label).size()) + 1; }
};

enum SlotNumber {
  kFile = 1,
  kRules,
  kColumns,
  kDateFormat,
  kSeparator,
  kSkip,
  kDecimalComma,
  kEncoding,
  kAccount,
  kGroup,
  kOfxAccount,
};

constexpr std::array<Slot, 11> kSlots = {{
    {8, 3, "", 74},
    {11, 3, "Rules file  ", 61},
    {12, 3, "Columns     ", 40},
    {13, 3, "Date format ", 12},
    {13, 31, "Separator ", 1},
    {13, 46, "Header lines ", 3},
    {14, 3, "Decimal comma (Y/N) ", 1},
    {14, 28, "Encoding ", 7},
    {16, 3, "Checking account (1-10) ", 2},
    {16, 34, "Purchase group of money out (0-99) ", 2},
    {17, 3, "OFX account, when the file holds several ", 22},
}};

// Why a statement cannot be imported: its lines, each wrapped, on rows 20-23.
constexpr int kMessageRow = 20;
constexpr int kMessageRows = 4;
constexpr int kMessageWidth = 76;

FieldTable SlotTable() {
  FieldTable table;
  for (const Slot& slot : kSlots)
    table.fields[table.count++] = {slot.row, slot.first_col(), slot.first_col() + slot.width - 1};
  return table;
}

void Fill(Session& s, SlotNumber number, const std::string& text) {
  const Slot& slot = kSlots[number - 1];
  WriteAt(s, slot.row, slot.first_col(), text);
}

void DrawForm(Session& s) {
  DrawFrame(s);
  WriteAt(s, 5, 29, "IMPORT A BANK STATEMENT");
  WriteAt(s, 7, 3, "Statement file (OFX, QFX or CSV), its path from the data directory or /:");
  WriteAt(s, 10, 3, "A CSV file is read by a rules file, or by its columns and their form:");
  WriteAt(s, 12, 58, "e.g. date,payee,amount");
  WriteAt(s, 14, 47, "utf-8, latin1 or cp1252");
  WriteAt(s, 19, 3, "ENTER shows what the import adds, Esc the menu");
  for (const Slot& slot : kSlots)
    WriteAt(s, slot.row, slot.col,
            std::string(slot.label) + "[" + std::string(slot.width, ' ') + "]");
  Fill(s, kDecimalComma, "N");
  Fill(s, kAccount, std::to_string(s.companion.account));
  Fill(s, kGroup, "0");
}

// A slot's text in UTF-8 without its blanks at the ends; nullopt when blank.
std::optional<std::string> Text(const Session& s, SlotNumber number) {
  std::string text = Cp437ToUtf8(s.editor.values[number]);
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Blank(const Session& s, SlotNumber number) {
  return !Text(s, number);
}

// A path typed into the form: from the program's directory unless it
// starts at /.
std::string FromHome(const Session& s, const std::string& typed) {
  std::filesystem::path path(typed);
  return (path.is_absolute() ? path : std::filesystem::path(s.home) / path).string();
}

bool InRange(Session& s, SlotNumber number, int low, int high, int& value) {
  value = SlotInteger(s, place::kImportSlotNumber, number);
  if (value >= low && value <= high) return true;
  Reject(s, number);
  return false;
}

// The slots' values into `request`; false when a slot was edited again.
bool ReadSlots(Session& s, ImportRequest& request) {
  std::optional<std::string> file = Text(s, kFile);
  if (!file) {
    Reject(s, kFile);
    return false;
  }
  if (!InRange(s, kAccount, 1, 10, request.account)) return false;
  if (!InRange(s, kGroup, 0, 99, request.group)) return false;
  CsvChoices& csv = request.choices.csv;
  csv = CsvChoices{};
  if (!Blank(s, kSkip)) {
    int skip = 0;
    if (!InRange(s, kSkip, 0, 999, skip)) return false;
    csv.skip = skip;
  }
  request.typed = *file;
  request.file = FromHome(s, *file);
  if (std::optional<std::string> rules = Text(s, kRules)) csv.rules_file = FromHome(s, *rules);
  csv.columns = Text(s, kColumns);
  csv.date_format = Text(s, kDateFormat);
  csv.delimiter = Text(s, kSeparator);
  csv.decimal_comma = CapitalOf(s.editor.values[kDecimalComma]) == "Y";
  csv.encoding = Text(s, kEncoding);
  request.choices.ofx_account = Text(s, kOfxAccount).value_or("");
  return true;
}

// Checks the edited form, editing it again until it passes or Esc.
bool CheckedForm(Session& s, ImportRequest& request) {
  for (;;) {
    if (Escaped(s)) return false;
    if (EndedByPageKey(s)) {
      ReEditForm(s);
      continue;
    }
    if (ReadSlots(s, request)) return true;
  }
}

}  // namespace

bool AskImportForm(Session& s, ImportRequest& request) {
  DrawForm(s);
  EditForm(s.console, s.colors, s.editor, SlotTable());
  return CheckedForm(s, request);
}

bool AskImportFormAgain(Session& s, const std::string& why, ImportRequest& request) {
  std::vector<std::string> rows;
  std::string text = Utf8ToCp437(why);
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    for (std::size_t from = 0; from == 0 || from < line.size(); from += kMessageWidth)
      rows.push_back(line.substr(from, kMessageWidth));
    start = end + 1;
  }
  rows.resize(kMessageRows);
  for (int i = 0; i < kMessageRows; ++i)
    WriteAt(s, kMessageRow + i, 3, rows[i] + std::string(kMessageWidth - rows[i].size(), ' '));
  Reject(s, kFile);
  return CheckedForm(s, request);
}

}  // namespace tw

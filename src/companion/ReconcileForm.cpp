#include "companion/ReconcileForm.h"

#include <functional>
#include <optional>
#include <string>

#include "forms/FieldEditor.h"
#include "kit/Editing.h"
#include "kit/Frame.h"
#include "kit/SlotValues.h"
#include "reconcile/Money.h"
#include "reconcile/ReconcileText.h"
#include "reconcile/StatementValues.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kReconcileAccountSlot{7401};
}  // namespace place

namespace {

constexpr std::string_view kHeading = "RECONCILE WITH A STATEMENT";
constexpr int kHeadingCol = 27;
constexpr int kLabelCol = 5;
constexpr int kSlotCol = 36;  // the first column inside the brackets
constexpr int kAmountWidth = 14;

enum StatementSlot { kDate = 1, kEnding, kOpening };
constexpr int kDateRow = 12, kEndingRow = 13, kOpeningRow = 14;

// A slot's text without its blanks at the ends.
std::string SlotText(const Session& s, int field) {
  const std::string& text = s.editor.values[field];
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void DrawSlot(Session& s, int row, std::string_view label, int width, const std::string& value) {
  WriteAt(s, row, kLabelCol, label);
  WriteAt(s, row, kSlotCol - 1, "[" + std::string(width, ' ') + "]");
  WriteAt(s, row, kSlotCol, value);
}

// Edits the form until `read` takes its slots (true) or Esc (false); PgUp,
// PgDn and Home edit it again.
bool Checked(Session& s, const std::function<bool()>& read) {
  for (;;) {
    if (Escaped(s)) return false;
    if (EndedByPageKey(s)) {
      ReEditForm(s);
      continue;
    }
    if (read()) return true;
  }
}

}  // namespace

bool AskReconcileAccount(Session& s, int& account) {
  DrawFrame(s);
  WriteAt(s, 5, kHeadingCol, kHeading);
  DrawSlot(s, 9, "Checking account (1-10)", 2, std::to_string(s.companion.account));
  WriteAt(s, 19, kLabelCol, "ENTER goes on to the statement, Esc the menu");
  FieldTable table;
  table.fields[table.count++] = {9, kSlotCol, kSlotCol + 1};
  EditForm(s.console, s.colors, s.editor, table);
  return Checked(s, [&] {
    account = SlotInteger(s, place::kReconcileAccountSlot, 1);
    if (account >= 1 && account <= kAccountCount) return true;
    Reject(s, 1);
    return false;
  });
}

bool AskGoOnWithDraft(Session& s, const StatementBlock& draft, bool& left) {
  DrawFrame(s);
  WriteAt(s, 5, kHeadingCol, kHeading);
  WriteAt(s, 9, kLabelCol,
          "The reconcile of the statement of " + DayText(draft.date) + ", ending balance " +
              MoneyText(CentsOf(draft.ending)) + ",");
  WriteAt(s, 10, kLabelCol,
          "was left unfinished with " + EntriesText(draft.entries.size()) + " marked.");
  WriteAt(s, 12, kLabelCol, "Go on where you left it? (Y/N) [ ]");
  FieldTable table;
  table.fields[table.count++] = {12, kLabelCol + 32, kLabelCol + 32};
  EditForm(s.console, s.colors, s.editor, table);
  left = false;
  for (;;) {
    if (Escaped(s)) {
      left = true;
      return false;
    }
    const std::string answer = CapitalOf(s.editor.values[1]);
    if (answer == "Y" || answer == "N") return answer == "Y";
    Reject(s, 1);
  }
}

bool AskStatement(Session& s, const KeptStatements& kept, int account, StatementRequest& request) {
  const StatementBlock* last = kept.LastStatement(account);
  const std::optional<StatementRequest> proposal = ImportProposal(kept, account);
  DrawFrame(s);
  WriteAt(s, 5, kHeadingCol, kHeading);
  WriteAt(s, 7, kLabelCol, "Checking account " + std::to_string(account));
  WriteAt(s, 8, kLabelCol,
          last ? "Last statement kept: " + DayText(last->date) + ", ending balance " +
                     MoneyText(CentsOf(last->ending)) + " (the opening balance)"
               : std::string("No statement of this account is kept yet."));
  if (proposal)
    WriteAt(s, 9, kLabelCol,
            "The last import recorded the statement below; change it if it is not yours.");
  DrawSlot(s, kDateRow, "Statement date (MM/DD/YY)", 8,
           proposal ? DayText(proposal->date) : std::string());
  DrawSlot(s, kEndingRow, "Ending balance", kAmountWidth,
           proposal ? MoneyText(proposal->ending) : std::string());
  FieldTable table;
  table.fields[table.count++] = {kDateRow, kSlotCol, kSlotCol + 7};
  table.fields[table.count++] = {kEndingRow, kSlotCol, kSlotCol + kAmountWidth - 1};
  if (!last) {
    DrawSlot(s, kOpeningRow, "Opening balance", kAmountWidth, "");
    WriteAt(s, kOpeningRow + 1, kSlotCol - 1, "blank: the entries verified by the date");
    table.fields[table.count++] = {kOpeningRow, kSlotCol, kSlotCol + kAmountWidth - 1};
  }
  WriteAt(s, 19, kLabelCol, "Balances from -1,000,000 to 1,000,000.");
  WriteAt(s, 20, kLabelCol, "ENTER opens the list of entries, Esc the menu");
  EditForm(s.console, s.colors, s.editor, table);
  auto refused = [&](int slot) {
    Reject(s, slot);
    return false;
  };
  // A money slot by the one reading of amounts (a refusal edits it again),
  // then within a statement's bound.
  auto balance = [&](int slot) -> std::optional<std::int64_t> {
    std::optional<double> amount = SlotAmount(s, slot);
    if (!amount) return std::nullopt;
    std::optional<std::int64_t> cents = StatementCents(*amount);
    if (!cents) refused(slot);
    return cents;
  };
  return Checked(s, [&] {
    std::optional<StoredDay> date = ReadStatementDate(SlotText(s, kDate));
    if (!date) return refused(kDate);
    std::optional<std::int64_t> ending = balance(kEnding);
    if (!ending) return false;
    request = {account, *date, *ending, std::nullopt};
    if (last || SlotText(s, kOpening).empty()) return true;
    request.opening = balance(kOpening);
    return request.opening.has_value();
  });
}

}  // namespace tw

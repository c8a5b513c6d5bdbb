#include "companion/IncomeForm.h"

#include <cmath>

#include "forms/FieldEditor.h"
#include "kit/Editing.h"
#include "kit/Frame.h"
#include "kit/SlotValues.h"
#include "text/FormatTemplate.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kIncomeSlot{7341};
}  // namespace place

namespace {

enum Slot { kAccount = 1, kPayee, kAmount, kMonth, kDay, kYear, kRepeat };

// The amounts the screens show whole.
constexpr double kAmountLimit = 10'000'000;

FieldTable IncomeTable() {
  FieldTable table;
  table.fields[table.count++] = {8, 44, 45};
  table.fields[table.count++] = {10, 44, 68};
  table.fields[table.count++] = {12, 44, 53};
  for (int col : {44, 47, 50}) table.fields[table.count++] = {14, col, col + 1};
  table.fields[table.count++] = {16, 44, 44};
  return table;
}

void DrawForm(Session& s, std::string_view title, const IncomeRecord& income) {
  DrawFrame(s);
  WriteAt(s, 5, 29, title);
  WriteAt(s, 8, 10, FormatTemplate("Checking account (1-10)           ##", {income.account}));
  WriteAt(s, 10, 10, "Payee                             " + income.payee);
  WriteAt(s, 12, 10,
          income.amount > 0
              ? FormatTemplate("Amount                            #######.##", {income.amount})
              : std::string("Amount"));
  WriteAt(s, 14, 10,
          FormatTemplate("First date (MM/DD/YY)             ##/##/##",
                         {income.month, income.day, income.year}));
  WriteAt(s, 16, 10, "Repeat (M, Y or N)");
  WriteAt(s, 16, 44, std::string(1, income.repeat));
  WriteAt(s, 16, 47, "M monthly, Y yearly, N once");
  WriteAt(s, 19, 29, "ENTER saves, Esc the list");
}

// Refuses the slot: "DATA ERROR", and the form is edited again from it.
std::nullopt_t Refused(Session& s, int slot) {
  Reject(s, slot);
  return std::nullopt;
}

int Whole(Session& s, int slot) {
  return SlotInteger(s, place::kIncomeSlot, slot);
}

// The slots as an income; nullopt when one was refused and the form is
// edited again.
std::optional<IncomeRecord> ReadSlots(Session& s) {
  IncomeRecord income;
  const int account = Whole(s, kAccount);
  if (account < 1 || account > kAccountCount) return Refused(s, kAccount);
  income.account = static_cast<std::int16_t>(account);
  income.payee = s.value(kPayee);
  income.payee.resize(income_field::kPayeeWidth, ' ');
  const std::optional<double> amount = SlotAmount(s, kAmount);
  if (!amount) return std::nullopt;
  if (!(*amount > 0) || *amount >= kAmountLimit) return Refused(s, kAmount);
  income.amount = *amount;
  if (!CheckDateFields(s, kMonth, kDay, kYear)) return std::nullopt;
  income.month = static_cast<std::int16_t>(Whole(s, kMonth));
  income.day = static_cast<std::int16_t>(Whole(s, kDay));
  income.year = static_cast<std::int16_t>(Whole(s, kYear));
  const std::string repeat = CapitalOf(s.value(kRepeat));
  if (repeat != "M" && repeat != "Y" && repeat != "N") return Refused(s, kRepeat);
  income.repeat = repeat[0];
  return income;
}

}  // namespace

std::optional<IncomeRecord> AskIncomeForm(Session& s, std::string_view title,
                                          const IncomeRecord& start) {
  DrawForm(s, title, start);
  EditForm(s.console, s.colors, s.editor, IncomeTable());
  for (;;) {
    if (Escaped(s)) return std::nullopt;
    if (EndedByPageKey(s)) {
      ReEditForm(s);
      continue;
    }
    if (std::optional<IncomeRecord> income = ReadSlots(s)) return income;
  }
}

}  // namespace tw

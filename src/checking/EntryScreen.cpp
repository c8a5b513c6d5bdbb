/*
 * Draws the transaction entry form and prints values over it. DrawFormText lays down the labels
 * and empty slots first, and the other printers then overwrite fixed rows and columns of that
 * text, so they depend on its exact spacing. The values come from the session: the loaded entry,
 * the default date and the open file's header. Apart from the group list, nothing here reads or
 * writes a file.
 */
#include <cstdint>
#include <string>

#include "checking/EntrySteps.h"
#include "forms/NameList.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "text/FormatTemplate.h"

namespace tw::entry {

namespace place {
inline constexpr Place kGroupList{3201};
}  // namespace place

namespace {

constexpr char kRightHalfBlock = static_cast<char>(222);
constexpr char kUpperHalfBlock = static_cast<char>(223);

// Columns of the values printed into the form.
constexpr int kCheckNumberCol = 54;
// The opening bracket is in column 49, so the eight characters of the date fill columns 50 to 57
// exactly.
constexpr int kDateCol = 50;
constexpr int kBalanceCol = 47;

}  // namespace

// Each form row is padded so that its bars fall in columns 23 and 60. A label that changes length
// must be made up in blanks, or the slots move away from the columns the printers below use.
void DrawFormText(Session& s) {
  const std::string bar(1, kRightHalfBlock);
  WriteAt(s, 4, 21, "CHECKING ACCOUNT TRANSACTION ENTRY PROGRAM");
  WriteAt(s, 6, 1,
          "  Entry Type      [ ] " + bar + "    Check Number             [    ] " + bar +
              " Action Desired [1]");
  WriteAt(s, 7, 1,
          "  C  Check            " + bar + "    Date [MM/DD/YY]      [        ] " + bar +
              " 0  Cancel Data");
  WriteAt(s, 8, 1,
          "  D  Deposit          " + bar + "    To: [" + std::string(25, ' ') + "] " + bar +
              " 1  Save Data");
  WriteAt(s, 9, 1,
          "  I  Interest         " + bar + "    Amount             $[         ] " + bar +
              " 2  Save/Duplicate");
  WriteAt(s, 10, 1, "  P  Cash Purchase    " + bar + "    Tax Deductible (Y or N)     [N] " + bar);
  WriteAt(s, 11, 1, "  W  Withdrawal       " + bar + "    Purchase Group             [  ] " + bar);
  WriteAt(s, 12, 1,
          "  U  Unpaid Bill      " + bar + "    Account Balance" + std::string(17, ' ') + bar);
  WriteAt(s, 13, 1, std::string(79, kUpperHalfBlock));
}

void PrintDefaultDate(Session& s) {
  const EntryState& e = s.entry;
  WriteAt(s, 7, kDateCol,
          FormatTemplate("##/##/##", {e.default_month, e.default_day, e.default_year}));
}

void PrintBillToPay(Session& s) {
  const EntryRecord& bill = s.files.current_entry;
  WriteAt(s, 8, 33, bill.remarks);
  WriteAt(s, 9, 49, FormatTemplate("######.##", {bill.amount}));
  // The trailing blank makes 14 characters, enough to cover all of "Save/Duplicate".
  WriteAt(s, 9, 65, "Pay Next Bill ");
}

// In cents, as the balance is shown: a balance that shows as the minimum
// is not below it, whatever the double's last bits say.
bool BalanceBelowMinimum(const Session& s) {
  // Widened before multiplying, so the product is not limited to int: a minimum of 500 becomes
  // 50000 cents.
  return BelowInCents(s.files.header.balance, std::int64_t{s.files.header.minimum_balance} * 100);
}

void PrintBalance(Session& s, bool highlight) {
  if (highlight) s.screen().SetColors(s.colors.highlight_fg, s.colors.highlight_bg);
  WriteAt(s, 12, kBalanceCol, FormatTemplate("$#######.##", {s.files.header.balance}));
  s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
}

void PrintProposedCheckNumber(Session& s) {
  // CurrentEntry itself keeps the old number: with 1041 there, 1042 is shown.
  WriteAt(s, 6, kCheckNumberCol, FormatTemplate("####", {s.files.current_entry.check_number + 1}));
}

void MarkNoCheckNumber(Session& s) {
  WriteAt(s, 6, kCheckNumberCol, "N/A ");
}

void MarkRecurringBill(Session& s) {
  // Ends in column 53, covering the tax label but leaving the slot at 56 to 58.
  WriteAt(s, 10, 28, "Recurring Bill (Y,M, or N)");
  WriteAt(s, 11, 56, "NA");
}

void ShowGroupList(Session& s) {
  Attempt(s, place::kGroupList,
          [&] { ShowNameList(s.console, s.files, s.name_list, NameKind::kGroups); });
}

}  // namespace tw::entry

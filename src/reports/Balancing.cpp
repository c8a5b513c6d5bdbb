// Checkbook balancing: the statement's ending balance, then every entry not
// yet verified, one at a time; an entry the statement reflects is marked
// verified for good, one it does not reflect adjusts the statement balance.
// At the end the balance of all entries stands beside the adjusted
// statement balance, and the account may be declared balanced today.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/Glyphs.h"
#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "kit/SaveStep.h"
#include "kit/SlotValues.h"
#include "reports/CheckingReports.h"
#include "reports/Report.h"
#include "text/FormatTemplate.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kBalancingFiles{4601};
inline constexpr Place kBalancingRead{4602};
inline constexpr Place kVerifiedWrite{4603};
inline constexpr Place kBalancedWrite{4604};
}  // namespace place

namespace {

constexpr std::string_view kTitle = "CHECKBOOK BALANCING PROGRAM";
constexpr std::string_view kLastBalanced = "Date Account Last Balanced:";
constexpr double kLargestStatement = 1000000;
constexpr int kStatementField = 2;

struct Balances {
  double checkbook = 0;
  double statement = 0;
  // Each mark is saved as it is given; those of one run are one save of the
  // history.
  bool marks_kept = false;
};

// The save of a mark or of the date balanced, joined to the run's saves so far.
void SaveOfTheRun(Session& s, Place place, Balances& balances,
                  const std::function<void()>& writes) {
  SaveName name("balancing");
  name.continues_last = balances.marks_kept;
  if (AttemptSave(s, place, name, writes) == StepResult::kDone) balances.marks_kept = true;
}

std::string DateLastBalanced(const Session& s) {
  return s.files.header.date_last_balanced.substr(0, 8);
}

// The statement's ending balance, or nothing when the user has not entered
// every transaction yet (or leaves).
std::optional<double> AskStatement(Session& s) {
  DrawFrame(s);
  Attempt(s, place::kBalancingFiles, [&] { s.files.OpenAccountFiles(); });
  WriteAt(s, 6, 29, kTitle);
  WriteAt(s, 7, 29, kLastBalanced);
  WriteAt(s, 9, 38, DateLastBalanced(s));
  WriteAt(s, 12, 22, "Have you entered all transactions such as");
  WriteAt(s, 13, 23, "interest and service charges? (Y/N) [ ]");
  WriteAt(s, 20, 19, "Enter the statement ending balance: $[         ]");
  EditForm(s, FormTable::kBalanceStatement);
  for (;;) {
    if (s.value(1) != "Y" && s.value(1) != "y") return std::nullopt;
    const std::optional<double> statement = SlotAmount(s, kStatementField);
    if (!statement) continue;
    if (*statement >= 0 && *statement <= kLargestStatement) return *statement;
    Reject(s, kStatementField);
  }
}

std::string TypeColumn(const EntryRecord& e) {
  switch (e.type) {
    case 'W':
      return "WTHDRWL";
    case 'I':
      return "INTERST";
    case 'T':
      return "TRANSFR";
    case 'D':
      return "DEPOSIT";
    default:
      return NumberText(e.check_number);
  }
}

void ShowUnverified(Session& s, int record, const std::string& type_column) {
  const EntryRecord& e = s.files.current_entry;
  WriteAt(s, 6, 1,
          FormatTemplate(
              " ####    ##_/##_/##      \\     \\    \\                       \\     $$#######.##",
              {record - 1, e.month, e.day, e.year, type_column, e.remarks, e.amount}));
  WriteAt(s, 8, 5, "Does the bank statement reflect this transaction? (Y/N) [ ]");
}

// Asks until Y or N; false on Esc.
bool AskReflected(Session& s, int record, Balances& balances) {
  EntryRecord& e = s.files.current_entry;
  for (;;) {
    EditForm(s, FormTable::kBalanceVerify);
    if (Escaped(s)) return false;
    const std::string answer = CapitalOf(s.value(1));
    if (answer == "N") {
      balances.statement += ClearedChange(e);
      return true;
    }
    if (answer == "Y") {
      e.verified_flag = 'Y';
      SaveOfTheRun(s, place::kVerifiedWrite, balances, [&] { s.files.WriteEntry(record); });
      return true;
    }
  }
}

// Every entry counts in the checkbook balance; those not yet verified are
// asked about. False when Esc leaves; the confirmations so far stay.
bool WalkEntries(Session& s, Balances& balances) {
  TextScreen& screen = s.screen();
  screen.Clear();
  WriteAt(s, 1, 32, kTitle);
  WriteAt(s, 3, 1,
          "RECORD   TRANSA'N      CHECK           REMARKS" + std::string(24, ' ') + "AMOUNT");
  WriteAt(s, 4, 1, "NUMBER     DATE        NUMBER");
  WriteAt(s, 5, 1, std::string(80, glyph::kLowerHalfBlock));
  balances.checkbook = 0;
  const int last = s.files.header.next_record - 1;
  for (int record = 2; record <= last; ++record) {
    Attempt(s, place::kBalancingRead, [&] { s.files.ReadEntry(record); });
    const EntryRecord& e = s.files.current_entry;
    if (e.type == entry_type::kCashPurchase || e.type == entry_type::kDeleted) continue;
    balances.checkbook += ClearedChange(e);
    if (e.verified_flag == 'Y') continue;
    ShowUnverified(s, record, TypeColumn(e));
    if (!AskReflected(s, record, balances)) return false;
  }
  return true;
}

// The result; choice 1 stores today as the date the account was balanced.
void ShowResult(Session& s, Balances& balances) {
  DrawFrame(s);
  WriteAt(s, 6, 27, kTitle);
  WriteAt(s, 8, 27, kLastBalanced);
  WriteAt(s, 9, 36, DateLastBalanced(s));
  WriteAt(s, 11, 26, FormatTemplate("CHECKBOOK BALANCE= $#######.##", {balances.checkbook}));
  WriteAt(s, 13, 26, FormatTemplate("STATEMENT BALANCE= $#######.##", {balances.statement}));
  WriteAt(s, 16, 26, "CHOOSE A FUNCTION");
  WriteAt(s, 18, 27, "1. Consider the account balanced");
  WriteAt(s, 19, 27, "2. Go to Checking Account Menu");
  WriteAt(s, 20, 30, "to recheck transactions");
  WriteAt(s, 22, 26, "[ ] Make a selection, press Enter");
  EditForm(s, FormTable::kBalanceFinal);
  if (NumericValue(s.value(1)) != 1) return;
  // "MM-DD-YYYY" as "MM-DD-YY".
  const std::string today = s.clock.Today();
  s.files.header.date_last_balanced = today.substr(0, 6) + today.substr(today.size() - 2);
  SaveOfTheRun(s, place::kBalancedWrite, balances, [&] { s.files.WriteHeader(); });
}

}  // namespace

Destination CheckbookBalancing(Session& s) {
  std::optional<double> statement = AskStatement(s);
  if (!statement) return Destination::kCheckingMenu;
  Balances balances{.checkbook = 0, .statement = *statement};
  if (!WalkEntries(s, balances)) return Destination::kCheckingMenu;
  ShowResult(s, balances);
  return Destination::kCheckingMenu;
}

}  // namespace tw

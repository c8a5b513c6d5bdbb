// The texts of each report kind and the pieces the report rules share.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "reports/Report.h"
#include "reports/ReportPages.h"
#include "text/DateKey.h"
#include "text/FormatTemplate.h"

namespace tw {
namespace report {

namespace {

// Labels 1 to 5 follow the rows that TotalIndex in the check register gives the types, deposits
// first and cash purchases fifth, so reordering one means reordering the other. The sixth belongs
// to no single type.
constexpr KindTexts kRegisterTexts{
    .line_template =
        "####  ##_/##_/## \\     \\ ! ! ##  \\                       \\ $$#####.## $$######.##",
    .heading1 = " REC  TRANSA'N  CHECK  T V PUR         REMARKS             TRANSAC'N   BALANCE",
    .heading2 = " NO.    DATE     NO.   X ? GRP                              AMOUNT",
    .summary_labels = {"Deposits", "Interest", "Withdrawals", "Checks", "Cash Purchases",
                       "Credits-Debits"},
};

// No labels are needed here, since HasSummary is false for this kind; the same holds for the group
// detail and the unpaid bills.
constexpr KindTexts kTaxListTexts{
    .line_template =
        "####      ##_/##_/##   \\   \\      ##        \\                       "
        "\\ $$######.##",
    .heading1 = " RECORD  TRANSACTION  CHECK  PURCHASE          REMARKS              TRANSACTION",
    .heading2 = " NUMBER     DATE       NO.    GROUP                                  AMOUNT",
    .summary_labels = {},
};

constexpr KindTexts kGroupDetailTexts{
    .line_template =
        "####  ##_/##_/##  \\   \\  !  \\                       \\ $$#####.##  $$#######.##",
    .heading1 = " REC  TRANSA'N  CHECK  T         REMARKS             TRANSAC'N       TOTAL $",
    .heading2 = " NO.    DATE     NO.   X                               AMOUNT",
    .summary_labels = {},
};

// The first five labels stand in the order of InvestTotalIndex: sales 1, income 2, purchases 3,
// fees 4, interest and dividends 5.
constexpr KindTexts kInvestAccountTexts{
    .line_template =
        "####  ##_/##_/##   \\           \\  \\                       \\ #######.## #######.##",
    .heading1 = " REC  TRANSA'N  TRANSACTION              REMARKS           TRANSAC'N    BALANCE",
    .heading2 = " NO.    DATE        TYPE                                     AMOUNT      AMOUNT",
    .summary_labels = {"Sales", "Income", "Purchases", "Fees", "Interest/Div", "Profit"},
};

constexpr KindTexts kUnpaidBillsTexts{
    .line_template = "####  ##_/##_/##    !        ##      \\                       \\ $$#####.## ",
    .heading1 = " REC    DUE   RECURRING  ACCOUNT     REMARKS                     AMOUNT",
    .heading2 = " NO.    DATE      ?      NUMBER",
    .summary_labels = {},
};

// Seven characters a word, by the position of the type in "FIPRS".
constexpr std::string_view kInvestTypes = "FIPRS";
// Shorter words are padded with blanks to kWordLength, because a word is found by offset alone:
// type R is at position 3, so its word starts at character 21. Losing one blank would shift every
// word after it.
constexpr std::string_view kInvestWords = "FEES   INCOME PURCH  DIV/INTSALE   ";
// The first letters of the five words, in the order of the totals rows. They must stay distinct,
// since a word is matched to its row by that letter alone.
constexpr std::string_view kInvestTotalLetters = "SIPFD";
constexpr std::size_t kWordLength = 7;

// The position of an investment type in "FIPRS", -1 for any other letter
// (asked for every entry of a report, so without a search).
constexpr int InvestTypeIndex(char type) {
  switch (type) {
    case 'F':
      return 0;
    case 'I':
      return 1;
    case 'P':
      return 2;
    case 'R':
      return 3;
    case 'S':
      return 4;
    default:
      return -1;
  }
}
// Ties the hand-written switch to kInvestTypes: changing the order of the letters without the
// cases stops the build instead of pairing types with the wrong words.
static_assert([] {
  for (std::size_t i = 0; i < kInvestTypes.size(); ++i)
    if (InvestTypeIndex(kInvestTypes[i]) != static_cast<int>(i)) return false;
  return true;
}());

// By type, its row of the totals: the place of its word's first letter in
// "SIPFD", counted from 1.
constexpr auto kInvestTotalOfType = [] {
  // Worked out at compile time. For R the word is DIV/INT, its letter D is at position 4 of
  // "SIPFD", so the row is 5; for F the letter is at 3 and the row is 4.
  std::array<int, kInvestTypes.size()> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i] = static_cast<int>(kInvestTotalLetters.find(kInvestWords[i * kWordLength])) + 1;
  return rows;
}();

}  // namespace

// The unpaid bills leave the switch and share the final return, so every path returns a table. The
// tables are constants, so the reference stays valid for the whole run.
const KindTexts& TextsOf(ReportKind kind) {
  switch (kind) {
    case ReportKind::kRegister:
      return kRegisterTexts;
    case ReportKind::kTaxList:
      return kTaxListTexts;
    case ReportKind::kGroupDetail:
      return kGroupDetailTexts;
    case ReportKind::kInvestAccount:
      return kInvestAccountTexts;
    case ReportKind::kUnpaidBills:
      break;
  }
  return kUnpaidBillsTexts;
}

bool HasSummary(ReportKind kind) {
  return kind == ReportKind::kRegister || kind == ReportKind::kInvestAccount;
}

Destination SubmenuOf(ReportKind kind) {
  return kind == ReportKind::kInvestAccount ? Destination::kInvestMenu : Destination::kReportsMenu;
}

Destination EmptyFileExit(ReportKind kind) {
  return kind == ReportKind::kInvestAccount ? Destination::kInvestMenu : Destination::kCheckingMenu;
}

// The output choice counts only for kinds with a summary; a tax list asked for as summaries only
// still prints its lines, as it would otherwise show nothing.
bool SummariesOnly(const ReportState& r) {
  return HasSummary(r.kind) && r.output == kSummariesOnly;
}

}  // namespace report

void ClearTotals(ReportState& r) {
  std::fill(r.totals.begin() + 1, r.totals.end(), 0.0);
}

bool InPeriod(const ReportState& r, const EntryRecord& entry) {
  // The date becomes one integer, so a single range test covers day, month and year. A period
  // whose start key is above its end key matches no entry.
  int key = DateKey(entry.month, entry.day, entry.year);
  return r.period_start_key <= key && key <= r.period_end_key;
}

bool FirstPass(const ReportState& r) {
  // With summed_through at 40, record 41 still adds to the totals, while record 40, met again
  // after paging back, does not.
  return r.record > r.summed_through;
}

std::string NumberText(int n) {
  ShortText text;
  AssignNumberText(text, n);
  return std::string(std::string_view(text));
}

void AssignNumberText(ShortText& out, int n) {
  // Sixteen characters hold any 32-bit int: ten digits and a blank or minus sign take eleven.
  // to_chars writes no terminating zero, so the length comes from the end pointer.
  char text[16];
  char* p = text;
  if (n >= 0) *p++ = ' ';
  p = std::to_chars(p, text + sizeof text, n).ptr;
  out = std::string_view(text, static_cast<std::size_t>(p - text));
}

// The view points into a constant table, so a caller may keep it without copying.
std::string_view InvestTypeWord(char type) {
  const int i = report::InvestTypeIndex(type);
  if (i < 0) return {};
  return report::kInvestWords.substr(static_cast<std::size_t>(i) * report::kWordLength,
                                     report::kWordLength);
}

// The sign is tested before the cast, since -1 as a size_t would index far outside the table.
int InvestTotalIndex(char type) {
  const int i = report::InvestTypeIndex(type);
  return i < 0 ? 0 : report::kInvestTotalOfType[static_cast<std::size_t>(i)];
}

}  // namespace tw

#pragma once
// Field-layout tables: where each input slot of a form lies on the screen.

#include <array>
#include <initializer_list>

namespace tw {

struct FieldPlace {
  int row;
  int first_col;
  int last_col;
  int width() const { return last_col - first_col + 1; }
};

inline constexpr int kMaxFields = 11;

struct FieldTable {
  int count = 0;
  std::array<FieldPlace, kMaxFields> fields{};
};

// The 37 forms of the system, each by the screen its table places.
enum class FormTable {
  kExitConfirm = 1,
  kMenuChoice,
  kEntryType,
  kEntryFull,
  kEntryShort,
  kChangeEntry,
  kReportPaging,
  kFindEntry,
  kDeleteConfirm,
  kBalanceStatement,
  kBalanceVerify,
  kBalanceFinal,
  kInvestEntryType,
  kInvestEntry,
  kInvestChange,
  kInvestAccount,
  kInvestFind,
  kInvestSummaryDestination,
  kGroupChoice,
  kNameToAdd,
  kNameToDelete,
  kNameDeleteConfirm,
  kNameToChange,
  kChangedName,
  kNamesDisplay,
  kMinimumBalance,
  kOwnerName,
  kReportPeriod,
  kNewDataFilesConfirm,
  kDeleteAllAccount,
  kDeleteAllConfirm,
  kTotalsNextPage,
  kTotalsFinalKey,
  kActiveAccountNumber,
  kActiveAccountName,
  kDataDrive,
  kPayBillsDue,
};
inline constexpr int kFormTableCount = 37;

// Table n (1-37); any other number raises the index error (9).
const FieldTable& Table(int n);
inline const FieldTable& Table(FormTable form) {
  return Table(static_cast<int>(form));
}

}  // namespace tw

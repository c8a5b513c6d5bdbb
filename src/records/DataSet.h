#pragma once
// The names of the files that make up a data set on the data drive: for each
// account a check file and a group file, the unpaid bills, the investments
// with their category names, and the account names. On disk any spelling of
// a name finds its file (FileNames.h).

#include <string>
#include <string_view>

namespace tw {

inline constexpr int kAccountCount = 10;

inline constexpr std::string_view kCheckFilePrefix = "check";
inline constexpr std::string_view kGroupFilePrefix = "GROUP";
inline constexpr const char* kUnpaidFile = "unpaid.dat";
inline constexpr const char* kInvestFile = "INVEST.DAT";
inline constexpr const char* kInvestNamesFile = "INVCAT.DAT";
inline constexpr const char* kAccountNamesFile = "account.tw";

// The files of what the program keeps beyond the checkbook, each of fixed
// records, made empty on first use (store/RecordFile.h): the statements
// reconciled, the budgets, the expected income, the history of saves.
inline constexpr const char* kStatementsFile = "STATEMNT.DAT";
inline constexpr const char* kBudgetFile = "BUDGET.DAT";
inline constexpr const char* kIncomeFile = "INCOME.DAT";
inline constexpr const char* kHistoryFile = "HISTORY.DAT";
inline constexpr const char* kFilesBesideTheCheckbook[] = {kStatementsFile, kBudgetFile,
                                                           kIncomeFile, kHistoryFile};
// Their records are of the length each layout gives, never longer than this.
inline constexpr int kLongestRecordBesideTheCheckbook = 65536;

// Every data file (20- and 46-byte records), every settings file, every
// group file.
inline constexpr const char* kDataFilesPattern = "*.dat";
inline constexpr const char* kSettingsFilesPattern = "*.tw";
inline constexpr const char* kGroupFilesPattern = "GROUP*.dat";

// The files of account k (1 to kAccountCount).
inline std::string CheckFileName(int k) {
  return std::string(kCheckFilePrefix) + std::to_string(k) + ".dat";
}
inline std::string GroupFileName(int k) {
  return std::string(kGroupFilePrefix) + std::to_string(k) + ".dat";
}

}  // namespace tw

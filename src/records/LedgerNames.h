#pragma once
// Names as account names and descriptions that hledger and ledger both read.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The accounts of the journal the export writes that the import reads back.
namespace ledger_account {
inline constexpr std::string_view kExpenses = "Expenses:";  // a group is Expenses:NAME
inline constexpr const char* kUnassigned =
    "Expenses:Unassigned";  // no group, or one without a name
inline constexpr const char* kInterest = "Income:Interest";
inline constexpr const char* kFees = "Expenses:Investment Fees";
}  // namespace ledger_account

// A stored text (code page 437) in UTF-8 with runs of blanks made one (two
// end an account name), no blank at either end, and ";" (which starts a
// comment) as ",".
std::string CleanText(std::string_view cp437);

// A stored name as CleanText makes it, with ":" (which separates account
// levels) as "-".
std::string CleanName(std::string_view cp437);

// Whether a stored name is the mark a deleted name gets.
bool IsDeletedName(std::string_view cp437);

// Distinct names for numbered things (accounts, groups): a name that several
// numbers share, or one of the `reserved` names, gets its number after it
// ("Food 2", "Food 5"), until no two numbers share a name.
std::map<int, std::string> TellApart(const std::map<int, std::string>& names,
                                     const std::set<std::string>& reserved = {});

// The purchase groups' names as the journal's accounts name them after
// "Expenses:", by group number: a names file's stored names (names[i] is
// group i + 1) cleaned, those without a name or deleted left out, clashes
// (with each other and with the fees of the investments) told apart.
std::map<int, std::string> GroupLedgerNames(const std::vector<std::string>& stored);

}  // namespace tw

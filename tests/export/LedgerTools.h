#pragma once
// hledger and ledger as the judges of an exported journal: whether they are
// installed, and the balances they report.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tw::test {

// Whether `program` can be run.
bool Installed(const std::string& program);

// Each account's balance in dollars as `hledger balance` reports it over
// `files` (-f each), with `arguments` added (a query, a period, --forecast).
// Fails the test when hledger fails.
std::map<std::string, double> HledgerBalances(const std::vector<std::filesystem::path>& files,
                                              const std::string& arguments = "");
// `hledger balance --budget -O csv` over `files` with `arguments` (the
// period, -M): each account's columns, what was spent and its budget in
// dollars (0 where hledger shows none).
struct BudgetCell {
  double actual = 0;
  double budget = 0;
};
std::map<std::string, std::vector<BudgetCell>> HledgerBudget(
    const std::vector<std::filesystem::path>& files, const std::string& arguments);

// The same from `ledger balance` over one file.
std::map<std::string, double> LedgerBalances(const std::filesystem::path& file,
                                             const std::string& arguments = "");

// The accounts `hledger accounts` and `ledger accounts` list.
std::vector<std::string> HledgerAccounts(const std::filesystem::path& file);
std::vector<std::string> LedgerAccounts(const std::filesystem::path& file);

struct RegisterLine {
  std::string date;
  std::string description;
  std::string account;
  double amount = 0;
};
// `hledger register` over `files` with `arguments`, one posting a line.
std::vector<RegisterLine> HledgerRegister(const std::vector<std::filesystem::path>& files,
                                          const std::string& arguments);

// What a tool said of a journal, and its exit status.
struct Verdict {
  int status = -1;
  std::string output;  // standard output and errors together
};
// `hledger check --strict` over `files` (-f each), with `arguments` added.
Verdict HledgerStrictCheck(const std::vector<std::filesystem::path>& files,
                           const std::string& arguments = "");
// `ledger balance --flat` over one file, with `options` (--strict, --pedantic).
Verdict LedgerRead(const std::filesystem::path& file, const std::string& options);
// One transaction of `hledger print -O csv`: its first posting's amount as
// hledger writes it (its decimal mark, no thousands separators) and the
// account of its second posting.
struct PrintedTransaction {
  std::string date, code, description, amount, other_account;
};
// `hledger print -O csv` over `files` with `arguments`.
std::vector<PrintedTransaction> HledgerPrint(const std::vector<std::filesystem::path>& files,
                                             const std::string& arguments);

// A balance that is not listed is zero.
double BalanceOf(const std::map<std::string, double>& balances, const std::string& account);

}  // namespace tw::test

// Skips the test when the program is not installed (the set-up installs it).
#define SKIP_WITHOUT(program)        \
  if (!tw::test::Installed(program)) \
  GTEST_SKIP() << program << " is not installed (tools/install-deps.sh installs " << program << ")"

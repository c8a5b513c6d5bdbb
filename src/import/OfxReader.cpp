#include "import/OfxReader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <libofx/libofx.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <iostream>
#include <map>
#include <optional>
#include <vector>

#include "import/Amount.h"
#include "import/DateFormat.h"
#include "import/Encoding.h"

namespace tw {
namespace {

// Sends what is written to standard error to /dev/null while it lives:
// libofx and its SGML parser write their messages there, over the screen.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::cerr.flush();
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

struct Account {
  std::string id;      // libofx's account id: bank, branch and account number
  std::string number;  // the account number as the bank shows it
  std::string name;
  OfxAccountData::AccountType type = OfxAccountData::OFX_CHECKING;
  bool type_known = false;
};

struct Transaction {
  std::string account_id;
  std::optional<std::time_t> date;
  std::optional<double> amount;
  std::string name, memo, check_number, fitid;
};

// What libofx hands over, callback by callback.
struct Collected {
  std::vector<Account> accounts;
  std::vector<Transaction> transactions;
  std::map<std::string, double> ledger_balances;  // by account id
  std::exception_ptr failure;                     // what a callback raised
};

int OnAccount(const OfxAccountData data, void* user) {
  auto& collected = *static_cast<Collected*>(user);
  if (!data.account_id_valid) return 0;
  for (const Account& known : collected.accounts)
    if (known.id == data.account_id) return 0;
  Account account;
  account.id = data.account_id;
  account.name = data.account_name;
  if (data.account_number_valid) account.number = data.account_number;
  account.type = data.account_type;
  account.type_known = data.account_type_valid != 0;
  collected.accounts.push_back(std::move(account));
  return 0;
}

int OnTransaction(const OfxTransactionData data, void* user) {
  Transaction transaction;
  if (data.account_id_valid) transaction.account_id = data.account_id;
  if (data.date_posted_valid) {
    transaction.date = data.date_posted;
  } else if (data.date_initiated_valid) {
    transaction.date = data.date_initiated;
  }
  if (data.amount_valid) transaction.amount = data.amount;
  if (data.name_valid) transaction.name = data.name;
  if (data.memo_valid) transaction.memo = data.memo;
  if (data.check_number_valid) transaction.check_number = data.check_number;
  if (data.fi_id_valid) transaction.fitid = data.fi_id;
  static_cast<Collected*>(user)->transactions.push_back(std::move(transaction));
  return 0;
}

int OnStatement(const OfxStatementData data, void* user) {
  if (data.account_id_valid && data.ledger_balance_valid)
    static_cast<Collected*>(user)->ledger_balances[data.account_id] = data.ledger_balance;
  return 0;
}

// Runs a callback for libofx. An exception stops at libofx's edge (it runs
// on a C++ runtime of its own) and is raised again once libofx returns.
template <typename Data, int (*callback)(const Data, void*)>
int Guarded(const Data data, void* user) {
  auto& collected = *static_cast<Collected*>(user);
  if (collected.failure) return 0;
  try {
    return callback(data, user);
  } catch (...) {
    collected.failure = std::current_exception();
    return 0;
  }
}

// libofx, loaded when the first OFX statement is read. Linked to the
// program, it would load with every start, and with it the SGML parser and
// C++ runtime it uses: half the program's start-up.
struct Libofx {
  decltype(&libofx_get_new_context) get_new_context;
  decltype(&ofx_set_account_cb) set_account_cb;
  decltype(&ofx_set_transaction_cb) set_transaction_cb;
  decltype(&ofx_set_statement_cb) set_statement_cb;
  decltype(&libofx_proc_file) proc_file;
  decltype(&libofx_free_context) free_context;
};

// The library of Debian's libofx7 (the package depends on it).
constexpr const char* kLibofx = "libofx.so.7";

template <typename Function>
void Resolve(void* library, const char* name, Function& function, std::string& missing) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) missing += std::string(" ") + name;
}

const Libofx& LoadedLibofx() {
  static const Libofx loaded = [] {
    void* library = dlopen(kLibofx, RTLD_NOW | RTLD_LOCAL);
    if (!library) throw ImportError(std::string("OFX statements need libofx: ") + dlerror());
    Libofx calls{};
    std::string missing;
    Resolve(library, "libofx_get_new_context", calls.get_new_context, missing);
    Resolve(library, "ofx_set_account_cb", calls.set_account_cb, missing);
    Resolve(library, "ofx_set_transaction_cb", calls.set_transaction_cb, missing);
    Resolve(library, "ofx_set_statement_cb", calls.set_statement_cb, missing);
    Resolve(library, "libofx_proc_file", calls.proc_file, missing);
    Resolve(library, "libofx_free_context", calls.free_context, missing);
    if (!missing.empty()) throw ImportError(std::string(kLibofx) + " lacks" + missing);
    return calls;
  }();
  return loaded;
}

Collected RunLibofx(const std::string& path) {
  const Libofx& ofx = LoadedLibofx();
  Collected collected;
  QuietStandardError quiet;
  LibofxContextPtr context = ofx.get_new_context();
  ofx.set_account_cb(context, Guarded<OfxAccountData, OnAccount>, &collected);
  ofx.set_transaction_cb(context, Guarded<OfxTransactionData, OnTransaction>, &collected);
  ofx.set_statement_cb(context, Guarded<OfxStatementData, OnStatement>, &collected);
  // The result tells little: libofx also fails files it read whole over an
  // element it does not know. What it handed over is what counts.
  ofx.proc_file(context, path.c_str(), OFX);
  ofx.free_context(context);
  if (collected.failure) std::rethrow_exception(collected.failure);
  return collected;
}

const char* TypeName(const Account& account) {
  if (!account.type_known) return "account";
  switch (account.type) {
    case OfxAccountData::OFX_CHECKING:
      return "checking";
    case OfxAccountData::OFX_SAVINGS:
      return "savings";
    case OfxAccountData::OFX_MONEYMRKT:
      return "money market";
    case OfxAccountData::OFX_CREDITLINE:
      return "line of credit";
    case OfxAccountData::OFX_CMA:
      return "cash management";
    case OfxAccountData::OFX_CREDITCARD:
      return "credit card";
    case OfxAccountData::OFX_INVESTMENT:
    case OfxAccountData::OFX_401K:
      return "investment";
  }
  return "account";
}

bool IsInvestment(const Account& account) {
  return account.type_known && (account.type == OfxAccountData::OFX_INVESTMENT ||
                                account.type == OfxAccountData::OFX_401K);
}

std::string Shown(const Account& account) {
  return account.number.empty() ? account.id : account.number;
}

std::string AccountList(const std::vector<Account>& accounts) {
  std::string list;
  for (const Account& account : accounts)
    list += "\n  " + Shown(account) + "  " + TypeName(account) + "  " + account.name;
  return list;
}

std::string WithoutBlanks(const std::string& text) {
  std::string kept;
  for (char c : text)
    if (c != ' ') kept += c;
  return kept;
}

const Account& ChooseAccount(const std::vector<Account>& accounts, const std::string& shown,
                             const std::string& wanted) {
  if (accounts.empty()) throw ImportError(shown + ": no bank or credit-card statement in it");
  if (wanted.empty()) {
    if (accounts.size() == 1) return accounts.front();
    throw ImportError(shown + " holds several accounts; name the one to import by its number:" +
                      AccountList(accounts));
  }
  for (const Account& account : accounts)
    if (account.id == wanted || account.number == wanted ||
        WithoutBlanks(account.id) == WithoutBlanks(wanted))
      return account;
  throw ImportError(shown + " holds no account " + wanted + "; it holds:" + AccountList(accounts));
}

// libofx gives texts as UTF-8; a file it could not convert keeps its own
// bytes, in OFX's usual character set.
std::string Utf8Text(const std::string& text) {
  if (std::optional<std::string> utf8 = ToUtf8(text, TextEncoding::kUtf8)) return *utf8;
  return *ToUtf8(text, TextEncoding::kCp1252);
}

std::string Digits(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != ' ') digits += c;
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      }))
    return "";
  std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "" : digits.substr(first);
}

// The amount libofx read from the file's decimal text, rounded to the cent
// as a CSV amount is: through its digits, so that 1.005 (a little below in
// binary) still rounds its half up. Nullopt when it is out of all range.
std::optional<std::int64_t> Cents(double amount) {
  if (!std::isfinite(amount) || std::fabs(amount) >= 1e13) return std::nullopt;
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", amount);
  return ParseAmount(text, '.');
}

std::string Label(const Transaction& transaction, std::size_t index) {
  std::string label = "transaction " + std::to_string(index + 1);
  if (!transaction.fitid.empty()) label += " (FITID " + Utf8Text(transaction.fitid) + ")";
  return label;
}

// The transaction as a statement line; a refusal (field, message) when it
// cannot be one.
std::optional<BadLine> ToLine(const Transaction& transaction, std::size_t index,
                              StatementLine& line) {
  std::string label = Label(transaction, index);
  if (!transaction.date) return BadLine{0, "date", label + " has no date"};
  std::tm utc{};
  if (!gmtime_r(&*transaction.date, &utc)) return BadLine{0, "date", label + ": no such date"};
  line.date = {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday};
  if (!TwoDigitYear(line.date.year))
    return BadLine{0, "date",
                   label + " of " + IsoDate(line.date) +
                       ": the year does not fit the two-digit year of the entries "
                       "(1969-1999, 2001-2068)"};
  if (!transaction.amount) return BadLine{0, "amount", label + " has no amount"};
  std::optional<std::int64_t> cents = Cents(*transaction.amount);
  if (!cents || std::llabs(*cents) > kMaxCents)
    return BadLine{0, "amount",
                   label +
                       ": the amount is out of range: an entry holds at most "
                       "999,999.99"};
  line.cents = *cents;
  line.payee = Utf8Text(transaction.name.empty() ? transaction.memo : transaction.name);
  line.check_number = Digits(transaction.check_number);
  return std::nullopt;
}

}  // namespace

bool LooksLikeOfx(std::string_view bytes) {
  std::string start;
  for (char c : bytes.substr(0, 4096))
    start += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::size_t first = start.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  if (first != std::string::npos && start.compare(first, 9, "OFXHEADER") == 0) return true;
  return start.find("<OFX>") != std::string::npos || start.find("<OFX ") != std::string::npos;
}

Statement ReadOfx(const std::string& path, const std::string& shown, const std::string& account) {
  Collected collected = RunLibofx(path);
  const Account& chosen = ChooseAccount(collected.accounts, shown, account);
  if (IsInvestment(chosen))
    throw ImportError(shown + ": " + Shown(chosen) +
                      " is an investment account; a checking account takes bank and "
                      "credit-card statements");
  Statement statement;
  statement.file = shown;
  std::size_t index = 0;  // the transaction's place in the account's list
  for (const Transaction& transaction : collected.transactions) {
    if (!transaction.account_id.empty() && transaction.account_id != chosen.id) continue;
    StatementLine line;
    if (std::optional<BadLine> bad = ToLine(transaction, index++, line)) {
      statement.bad.push_back(std::move(*bad));
    } else if (line.cents == 0) {
      ++statement.zero_amounts;
    } else {
      statement.lines.push_back(std::move(line));
    }
  }
  auto balance = collected.ledger_balances.find(chosen.id);
  if (balance != collected.ledger_balances.end()) statement.ending_balance = Cents(balance->second);
  return statement;
}

}  // namespace tw

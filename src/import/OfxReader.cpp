/*
 * Turns the text of an OFX file into the one Statement that is imported. The parsed tree is
 * flattened into a list of accounts, one is chosen by the caller's text or because it is alone,
 * and the transactions under its statement become lines, bad lines or a count of zero amounts.
 * Trouble with the file or the choice throws, while trouble with a single transaction is recorded
 * and the reading goes on. The accounts and the transaction list point into the tree, so the tree
 * has to outlive them.
 */
#include "import/OfxReader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <vector>

#include "import/DateFormat.h"
#include "import/FileText.h"
#include "import/OfxDocument.h"
#include "import/OfxValues.h"
#include "import/PlainText.h"

namespace tw {
namespace {

// The types an account of a bank or card statement has, as OFX writes them
// (lower case); "investment" for an investment statement.
constexpr const char* kChoosableTypes[] = {"checking", "savings", "moneymrkt", "creditline",
                                           "creditcard"};

// `statement` points into the parsed tree and does not own it; the tree must stay alive and
// unmoved while accounts are in use.
struct Account {
  std::string number;   // ACCTID
  std::string full_id;  // bank, branch and account numbers together
  std::string type;     // "checking"...; "" when the file names none
  std::string name;
  const OfxElement* statement = nullptr;  // null for an investment statement
};

std::string Lower(std::string_view text) {
  return LowerAscii(text);
}

std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (c != ' ') kept += c;
  return kept;
}

// The statements a file may hold, and how their accounts are written.
struct StatementKind {
  const char* tag;   // the statement
  const char* from;  // its account
  const char* type;  // the account's type; null: its ACCTTYPE
  const char* name;  // what such an account is called
  bool of_checking;  // its transactions may go to a checking account
};

constexpr StatementKind kKinds[] = {
    {"STMTRS", "BANKACCTFROM", nullptr, "Bank account", true},
    {"CCSTMTRS", "CCACCTFROM", "creditcard", "Credit card", true},
    {"INVSTMTRS", "INVACCTFROM", "investment", "Investment account", false},
};

// Every statement of the file that names its account, in the file's order,
// bank and card statements before investment ones.
std::vector<Account> Accounts(const OfxElement& root) {
  std::vector<Account> accounts;
  for (const StatementKind& kind : kKinds) {
    for (const OfxElement* statement : root.FindAll(kind.tag)) {
      const OfxElement* from = statement->Child(kind.from);
      if (!from) continue;
      Account account;
      account.number = from->Value("ACCTID");
      // A part the file leaves out reads as "" and adds nothing: BANKID 111 and ACCTID 222 without
      // a branch give "111222".
      account.full_id = from->Value("BANKID") + from->Value("BRANCHID") + from->Value("BROKERID") +
                        account.number;
      account.type = kind.type ? kind.type : Lower(from->Value("ACCTTYPE"));
      account.name = std::string(kind.name) + " " + account.number;
      // The pointer stays null for an investment account: it is still listed and can be chosen,
      // and ReadOfxText then refuses it by its number.
      if (kind.of_checking) account.statement = statement;
      accounts.push_back(std::move(account));
    }
  }
  return accounts;
}

std::string AccountList(const std::vector<Account>& accounts) {
  std::string list;
  for (const Account& account : accounts)
    list += "\n  " + account.number + "  " + (account.type.empty() ? "account" : account.type) +
            "  " + account.name;
  return list;
}

struct Wanted {
  std::string id;
  std::string type;  // "" for any
};

// The last colon parts the type from the number, so "12:34:Savings" gives the id "12:34" and the
// type "savings". Text after that colon that is no choosable type throws, which also means that an
// id holding a colon has to be followed by a type.
Wanted ParseWanted(const std::string& text) {
  std::size_t colon = text.rfind(':');
  if (colon == std::string::npos) return {text, ""};
  std::string type = Lower(text.substr(colon + 1));
  if (std::find(std::begin(kChoosableTypes), std::end(kChoosableTypes), type) ==
      std::end(kChoosableTypes))
    throw ChoiceError("--ofx-account " + text +
                      ": the type is checking, savings, moneymrkt, creditline or creditcard");
  return {text.substr(0, colon), type};
}

// The plain number must match exactly, while the joined number is compared with the spaces of both
// sides removed. An empty wanted type fits whatever type the account has.
bool Fits(const Account& account, const Wanted& wanted) {
  bool id =
      account.number == wanted.id || WithoutBlanks(account.full_id) == WithoutBlanks(wanted.id);
  return id && (wanted.type.empty() || account.type == wanted.type);
}

// The result refers to an element of `accounts`, so the list must outlive it. Without `text` only
// a lone account is taken; with it exactly one account must fit, even when the file holds just
// one.
const Account& ChooseAccount(const std::vector<Account>& accounts, const std::string& shown,
                             const std::string& text) {
  if (accounts.empty()) throw ImportError(shown + ": no bank or credit-card statement in it");
  if (text.empty()) {
    if (accounts.size() == 1) return accounts.front();
    throw ImportError(shown + " holds several accounts; name the one to import by its number:" +
                      AccountList(accounts));
  }
  Wanted wanted = ParseWanted(text);
  std::vector<const Account*> fitting;
  for (const Account& account : accounts)
    if (Fits(account, wanted)) fitting.push_back(&account);
  if (fitting.empty())
    throw ImportError(shown + " holds no account " + text + "; it holds:" + AccountList(accounts));
  if (fitting.size() > 1)
    throw ImportError(shown + " holds several accounts " + text +
                      "; name the one to import by its number and type (" + wanted.id +
                      ":TYPE):" + AccountList(accounts));
  return *fitting.front();
}

std::string Label(const OfxElement& transaction, std::size_t index) {
  std::string label = "transaction " + std::to_string(index + 1);
  std::string fitid = transaction.Value("FITID");
  if (!fitid.empty()) label += " (FITID " + fitid + ")";
  return label;
}

// A check number: its digits without leading zeros; "" for none or for a
// code that is not a number.
std::string CheckNumber(const std::string& text) {
  std::string digits = WithoutBlanks(text);
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      }))
    return "";
  // "00123" becomes "123"; a number of zeros alone has no other digit and counts as none.
  std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "" : digits.substr(first);
}

// The payee: the name, else the payee's name, else the memo.
std::string Payee(const OfxElement& transaction) {
  std::string name = transaction.Value("NAME");
  if (name.empty())
    if (const OfxElement* payee = transaction.Child("PAYEE")) name = payee->Value("NAME");
  return name.empty() ? transaction.Value("MEMO") : name;
}

// The transaction as a statement line; a bad line when it cannot be one.
std::optional<BadLine> ToLine(const OfxElement& transaction, std::size_t index,
                              StatementLine& line) {
  std::string label = Label(transaction, index);
  std::string posted = transaction.Value("DTPOSTED");
  // DTUSER stands in only for a missing or empty posting date; one that is there but cannot be
  // read makes a bad line.
  if (posted.empty()) posted = transaction.Value("DTUSER");
  if (posted.empty()) return BadLine{0, "date", label + " has no date"};
  std::optional<StatementDate> date = OfxDay(posted);
  if (!date) return BadLine{0, "date", label + ": \"" + posted + "\" is not a date"};
  line.date = *date;
  if (!TwoDigitYear(line.date.year))
    return BadLine{0, "date",
                   label + " of " + IsoDate(line.date) +
                       ": the year does not fit the two-digit year of the entries "
                       "(1969-1999, 2001-2068)"};
  std::string amount = transaction.Value("TRNAMT");
  if (amount.empty()) return BadLine{0, "amount", label + " has no amount"};
  std::optional<std::int64_t> cents = OfxCents(amount);
  if (!cents) return BadLine{0, "amount", label + ": \"" + amount + "\" is not a number"};
  // Checked on the size without the sign, so money out has the same limit as money in: 99999999
  // cents pass and 100000000 do not, either way.
  if (std::llabs(*cents) > kMaxCents)
    return BadLine{0, "amount",
                   label + ": the amount is out of range: an entry holds at most 999,999.99"};
  line.cents = *cents;
  line.payee = Payee(transaction);
  line.check_number = CheckNumber(transaction.Value("CHECKNUM"));
  std::string type = transaction.Value("TRNTYPE");
  // The type is compared as written, in upper case. An INT with a negative amount is an ordinary
  // line.
  line.interest = line.cents > 0 && (type == "INT" || type == "DIV");
  return std::nullopt;
}

// Nullopt also for a balance that cannot be read as an amount: it is dropped without a bad line.
std::optional<std::int64_t> LedgerBalance(const OfxElement& statement) {
  const OfxElement* balance = statement.Child("LEDGERBAL");
  if (!balance) return std::nullopt;
  std::string amount = balance->Value("BALAMT");
  if (amount.empty()) return std::nullopt;
  return OfxCents(amount);
}

}  // namespace

bool LooksLikeOfx(std::string_view bytes) {
  std::string start;
  // Only the first 4096 bytes are looked at, in upper case so that either case matches; `substr`
  // takes a shorter text whole.
  for (char c : bytes.substr(0, 4096))
    start += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The bytes of a UTF-8 byte order mark are skipped along with the blanks, so a header after one
  // is still found at the start.
  std::size_t first = start.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  if (first != std::string::npos && start.compare(first, 9, "OFXHEADER") == 0) return true;
  return start.find("<OFX>") != std::string::npos || start.find("<OFX ") != std::string::npos;
}

Statement ReadOfxText(std::string_view bytes, const std::string& shown,
                      const std::string& account) {
  const OfxElement root = ParseOfx(bytes);
  const std::vector<Account> accounts = Accounts(root);
  const Account& chosen = ChooseAccount(accounts, shown, account);
  if (!chosen.statement)
    throw ImportError(shown + ": " + chosen.number +
                      " is an investment account; a checking account takes bank and "
                      "credit-card statements");
  Statement statement;
  statement.file = shown;
  std::vector<const OfxElement*> transactions = chosen.statement->FindAll("STMTTRN");
  for (std::size_t index = 0; index < transactions.size(); ++index) {
    StatementLine line;
    if (std::optional<BadLine> bad = ToLine(*transactions[index], index, line)) {
      statement.bad.push_back(std::move(*bad));
    } else if (line.cents == 0) {
      // Reached only when ToLine found no fault, so a zero amount with a bad date is counted as
      // bad, not here.
      ++statement.zero_amounts;
    } else {
      statement.lines.push_back(std::move(line));
    }
  }
  statement.ending_balance = LedgerBalance(*chosen.statement);
  return statement;
}

Statement ReadOfx(const std::string& path, const std::string& shown, const std::string& account) {
  return ReadOfxText(ReadFileText(path), shown, account);
}

}  // namespace tw

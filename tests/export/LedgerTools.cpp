/*
 * Runs hledger and ledger through the shell and turns what they print into balances, budget cells,
 * register lines and transactions that tests can compare. Most queries build a command, run it
 * through Output, split the text with Lines and then take each line apart, with CsvFields for
 * hledger's CSV or at a tab for ledger's balances. Output records a test failure on a nonzero
 * status but still returns the text, so parsing goes on. The strict check and the plain ledger
 * read bypass it and hand the status to the caller to judge. No state is kept between calls.
 */
#include "export/LedgerTools.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/Command.h"

namespace tw::test {
namespace {

// Each argument brings its own leading space, so the result goes straight behind the program's
// name. An empty list adds nothing, and hledger then reads its default journal.
std::string FileArguments(const std::vector<std::filesystem::path>& files) {
  std::string text;
  for (const auto& file : files) text += " -f " + ShellQuoted(file.string());
  return text;
}

// Runs the command; its output, or a failure of the test with what it said.
std::string Output(const std::string& command) {
  // The check is an EXPECT because a fatal ASSERT cannot be used in a function that returns a
  // value.
  int status = -1;
  std::string output = RunCommand(command + " 2>&1", &status);
  EXPECT_EQ(status, 0) << command << "\n" << output;
  return output;
}

// Blank lines are dropped, and a last line without a newline is still kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// The fields of one CSV line as hledger writes it: every field quoted.
std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    // A doubled quote inside a quoted field stands for one quote: "a ""b""" gives a "b". This must
    // be tested before the single quote below, which would otherwise end the field, and the extra
    // step skips the second quote of the pair.
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      field += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      // Only a comma outside quotes ends a field, so "$1,234.50" stays in one piece.
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  // The last field has no comma after it and is added here. Even an empty line therefore yields
  // one empty field.
  fields.push_back(field);
  return fields;
}

// "$-1,234.50" or "-1234.5" in dollars; "0" for a zero balance.
double Dollars(std::string text) {
  // Dropping the dollar sign and the commas turns "$-1,234.50" into "-1234.50". Text without a
  // number, such as an empty field, makes stod throw, so callers that may meet one test for it
  // first.
  std::string digits;
  for (char c : text)
    if (c != '$' && c != ',') digits += c;
  return std::stod(digits);
}

}  // namespace

bool Installed(const std::string& program) {
  int status = -1;
  // The shell's own lookup answers through its exit status. Its output is discarded, and the
  // program itself is not run.
  RunCommand("command -v " + ShellQuoted(program) + " >/dev/null 2>&1", &status);
  return status == 0;
}

std::map<std::string, double> HledgerBalances(const std::vector<std::filesystem::path>& files,
                                              const std::string& arguments) {
  std::map<std::string, double> balances;
  std::string output =
      Output("hledger" + FileArguments(files) + " balance --flat --no-total -O csv " + arguments);
  for (const std::string& line : Lines(output)) {
    std::vector<std::string> fields = CsvFields(line);
    // Skips the heading row and any line that is not exactly an account and an amount.
    if (fields.size() != 2 || fields[0] == "account") continue;
    balances[fields[0]] = Dollars(fields[1]);
  }
  return balances;
}

std::map<std::string, std::vector<BudgetCell>> HledgerBudget(
    const std::vector<std::filesystem::path>& files, const std::string& arguments) {
  std::map<std::string, std::vector<BudgetCell>> accounts;
  std::string output =
      Output("hledger" + FileArguments(files) + " balance --budget -O csv " + arguments);
  for (const std::string& line : Lines(output)) {
    std::vector<std::string> fields = CsvFields(line);
    if (fields.empty() || fields[0] == "Account") continue;
    // The account gets its entry even if no cells follow, and further rows of the same account
    // would add to its cells.
    std::vector<BudgetCell>& cells = accounts[fields[0]];
    // After the account, the columns come in pairs, actual then budget. Five fields give two
    // cells, from fields 1 and 2 and from 3 and 4; an odd last field is left out.
    for (std::size_t i = 1; i + 1 < fields.size(); i += 2)
      cells.push_back({fields[i].empty() ? 0 : Dollars(fields[i]),
                       fields[i + 1].empty() ? 0 : Dollars(fields[i + 1])});
  }
  return accounts;
}

std::map<std::string, double> LedgerBalances(const std::filesystem::path& file,
                                             const std::string& arguments) {
  std::map<std::string, double> balances;
  // With --args-only, ledger ignores init files and environment settings, so the user's own set-up
  // cannot alter the result. The format puts a tab between the account and the bare quantity.
  std::string output = Output("ledger --args-only -f " + ShellQuoted(file.string()) +
                              " balance --flat --no-total --balance-format "
                              "'%(account)\\t%(quantity(scrub(display_total)))\\n' " +
                              arguments);
  for (const std::string& line : Lines(output)) {
    // The split is at the last tab, since the quantity ends the line. Lines without a tab are
    // passed over.
    std::size_t tab = line.rfind('\t');
    if (tab == std::string::npos) continue;
    balances[line.substr(0, tab)] = Dollars(line.substr(tab + 1));
  }
  return balances;
}

std::vector<std::string> HledgerAccounts(const std::filesystem::path& file) {
  return Lines(Output("hledger -f " + ShellQuoted(file.string()) + " accounts"));
}

std::vector<std::string> LedgerAccounts(const std::filesystem::path& file) {
  return Lines(Output("ledger --args-only -f " + ShellQuoted(file.string()) + " accounts"));
}

std::vector<RegisterLine> HledgerRegister(const std::vector<std::filesystem::path>& files,
                                          const std::string& arguments) {
  std::vector<RegisterLine> lines;
  std::string output = Output("hledger" + FileArguments(files) + " register -O csv " + arguments);
  for (const std::string& line : Lines(output)) {
    // "txnidx","date","code","description","account","amount","total"
    std::vector<std::string> fields = CsvFields(line);
    // Field 5 below is the posting's own amount; the running total in field 6 is not used.
    if (fields.size() < 7 || fields[0] == "txnidx") continue;
    lines.push_back({fields[1], fields[3], fields[4], Dollars(fields[5])});
  }
  return lines;
}

Verdict HledgerStrictCheck(const std::vector<std::filesystem::path>& files,
                           const std::string& arguments) {
  Verdict verdict;
  // A nonzero status is no test failure here: it goes back in the verdict with the tool's
  // messages.
  verdict.output = RunCommand(
      "hledger" + FileArguments(files) + " check --strict " + arguments + " 2>&1", &verdict.status);
  return verdict;
}

Verdict LedgerRead(const std::filesystem::path& file, const std::string& options) {
  Verdict verdict;
  verdict.output = RunCommand("ledger --args-only -f " + ShellQuoted(file.string()) + " " +
                                  options + " balance --flat 2>&1",
                              &verdict.status);
  return verdict;
}

std::vector<PrintedTransaction> HledgerPrint(const std::vector<std::filesystem::path>& files,
                                             const std::string& arguments) {
  std::vector<PrintedTransaction> printed;
  std::string transaction;
  std::string output = Output("hledger" + FileArguments(files) + " print -O csv " + arguments);
  for (const std::string& line : Lines(output)) {
    // "txnidx","date","date2","status","code","description","comment","account","amount",...
    std::vector<std::string> f = CsvFields(line);
    if (f.size() < 9 || f[0] == "txnidx") continue;
    // Rows are postings, and those of one transaction share its index. Indexes 1, 1, 1, 2 give two
    // transactions: the first row of each opens it, the second supplies the other account, and a
    // third changes nothing.
    if (f[0] != transaction) {
      printed.push_back({f[1], f[4], f[5], f[8], ""});
      transaction = f[0];
    } else if (printed.back().other_account.empty()) {
      printed.back().other_account = f[7];
    }
  }
  return printed;
}

double BalanceOf(const std::map<std::string, double>& balances, const std::string& account) {
  // A lookup with find leaves the map untouched, where the index operator would insert and does
  // not compile on a const map.
  auto found = balances.find(account);
  return found == balances.end() ? 0 : found->second;
}

}  // namespace tw::test

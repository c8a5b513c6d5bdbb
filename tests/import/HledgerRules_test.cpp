// hledger itself judges the rules: a statement and a rules file that hledger
// reads become, through the import, the entries hledger's transactions say
// (`hledger print -O csv` on the same file and rules): each one's date,
// amount, direction, code and payee, and the purchase group its other
// account names.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "export/Export.h"
#include "export/LedgerTools.h"
#include "import/AccountGroups.h"
#include "import/Encoding.h"
#include "import/FileText.h"
#include "import/Fixtures.h"
#include "import/ImportPlan.h"
#include "import/Payee.h"
#include "import/StatementFile.h"
#include "support/Command.h"
#include "support/Scenario.h"
#include "text/Cp437.h"

namespace tw::test {
namespace {

const std::vector<std::string> kGroups = {"Groceries", "Utilities", "Dining", "Rent",
                                          "Car",       "Shopping",  "Housing"};

// An entry as the comparison sees it.
struct Seen {
  std::string date;  // MM/DD/YY
  std::int64_t cents = 0;
  char type = ' ';
  int check = 0;
  std::string payee;  // the 25 characters, in UTF-8, trimmed
  int group = 0;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
  return out << seen.date << " " << seen.type << " " << seen.check << " " << seen.cents << " \""
             << seen.payee << "\" group " << seen.group;
}

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

Seen FromEntry(const EntryRecord& entry) {
  char date[32];
  std::snprintf(date, sizeof date, "%02d/%02d/%02d", entry.month, entry.day, entry.year);
  return {date,
          std::llround(entry.amount * 100),
          entry.type,
          entry.type == 'C' ? entry.check_number : 0,
          Trimmed(Cp437ToUtf8(entry.remarks)),
          entry.group_number};
}

// hledger's amount column: its decimal mark, no thousands separators.
std::int64_t Cents(std::string amount) {
  if (amount.find('.') == std::string::npos) std::replace(amount.begin(), amount.end(), ',', '.');
  return std::llround(std::stod(amount) * 100);
}

// The entry the import adds for a transaction hledger reads: money out with
// a code of 1-9999 a check, other money out a withdrawal (a longer number
// before its payee), money in a deposit or, to Income:Interest, interest;
// money out in the group its other account names.
Seen Expected(const PrintedTransaction& printed, const AccountGroups& groups) {
  std::int64_t cents = Cents(printed.amount);
  bool out = cents < 0;
  std::string digits = printed.code;
  bool number = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                               [](char c) { return c >= '0' && c <= '9'; });
  digits = number ? digits.substr(std::min(digits.find_first_not_of('0'), digits.size())) : "";
  int check = out && !digits.empty() && digits.size() <= 4 ? std::stoi(digits) : 0;
  std::string payee = printed.description;
  if (out && check == 0 && !digits.empty()) payee = "#" + digits + " " + payee;
  char type = out ? (check > 0 ? 'C' : 'W') : IsInterestAccount(printed.other_account) ? 'I' : 'D';
  std::string date =
      printed.date.substr(5, 2) + "/" + printed.date.substr(8, 2) + "/" + printed.date.substr(2, 2);
  return {date,
          std::llabs(cents),
          type,
          check,
          Trimmed(Cp437ToUtf8(PayeeRemarks(payee))),
          out ? groups.GroupOf(printed.other_account).value_or(0) : 0};
}

struct Layout {
  const char* what;
  const char* csv;    // a fixture
  const char* rules;  // a fixture in layouts/, or the rules themselves
  TextEncoding encoding = TextEncoding::kUtf8;
  // A payee read otherwise on purpose: hledger takes a negative debit for
  // money in, the import for money out, as banks mean it.
  const char* not_compared = nullptr;
};

const Layout kLayouts[] = {
    {"a checking account, newest first with a running balance, signed amounts with thousands "
     "separators, check numbers",
     "layouts/checking-newest-first.csv", "layouts/checking-newest-first.rules"},
    {"a credit union's unsigned debit and credit columns, the payee made of two fields",
     "layouts/credit-union.csv", "layouts/credit-union.rules", TextEncoding::kUtf8, "POS REFUND"},
    {"a card's charges positive with currency signs, turned by -%amount; a conditional table",
     "layouts/card.csv", "layouts/card.rules"},
    {"day-first dates, decimal commas, semicolons by the .ssv name, Latin-1", "layouts/konto.ssv",
     "layouts/konto.rules", TextEncoding::kLatin1},
    {"a payment service: the date and its time from two fields, alphanumeric ids as codes, "
     "pending lines skipped",
     "layouts/payments.csv", "layouts/payments.rules"},
    {"one signed amount, thousands separators and (12.34) negatives", "signed.csv",
     "skip 1\nfields date, description, amount, code\ndate-format %m/%d/%Y\n"
     "account1 assets:bank\nif COFFEE\n  account2 expenses:dining\n"},
    {"debit and credit columns newest first", "debit-credit.csv",
     "skip\nfields date, description, amount-out, amount-in, balance\nnewest-first\n"
     "account1 assets:bank\n"},
    {"semicolons, day-first dates and decimal commas in Latin-1", "european.csv",
     "skip 1\nseparator ;\nfields date, description, amount\ndate-format %d.%m.%Y\n"
     "decimal-mark ,\naccount1 assets:bank\n",
     TextEncoding::kLatin1},
    {"tabs, two-digit years, cp1252", "cp1252.csv",
     "skip 1\nseparator TAB\nfields date, code, description, amount-out, amount-in, note\n"
     "date-format %d/%m/%y\ndecimal-mark ,\naccount1 assets:bank\n",
     TextEncoding::kCp1252, "Brien"},
};

TEST(HledgerRules, TheImportAddsTheTransactionsHledgerReads) {
  SKIP_WITHOUT("hledger");
  const AccountGroups groups([] {
    std::vector<std::string> stored;
    for (const std::string& name : kGroups)
      stored.push_back(name + std::string(20 - name.size(), ' '));
    return stored;
  }());
  for (const Layout& layout : kLayouts) {
    SCOPED_TRACE(layout.what);
    const std::string csv = Fixture(layout.csv);
    const bool rules_fixture = std::string(layout.rules).find('\n') == std::string::npos;
    Scenario sc({}, "01-15-1985");
    StartDataFiles(sc.dir.path());
    AddNames(sc.File("GROUP1.dat"), kGroups);
    AddEntries(sc.File("check1.dat"), {}, 1000.00, 1040);
    const std::filesystem::path rules =
        rules_fixture ? std::filesystem::path(Fixture(layout.rules)) : sc.dir / "statement.rules";
    if (!rules_fixture) sc.dir.Write("statement.rules", layout.rules);
    // hledger 1.25 reads UTF-8 only: it gets a copy of the same name.
    const std::filesystem::path copy = sc.dir / std::filesystem::path(csv).filename();
    sc.dir.Write(copy.filename().string(), *ToUtf8(ReadFileText(csv), layout.encoding));

    StatementChoices choices;
    choices.csv.rules_file = rules.string();
    if (layout.encoding == TextEncoding::kLatin1) choices.csv.encoding = "latin1";
    if (layout.encoding == TextEncoding::kCp1252) choices.csv.encoding = "cp1252";
    ImportPlan plan = PlanImport(sc.s.files, ReadStatement(csv, choices), 0);
    EXPECT_TRUE(plan.statement.bad.empty()) << Describe(plan.statement, plan.statement.bad[0]);

    auto compared = [&](const std::string& payee) {
      return !layout.not_compared || payee.find(layout.not_compared) == std::string::npos;
    };
    std::vector<Seen> ours, theirs;
    for (const EntryRecord& entry : plan.added)
      if (Seen seen = FromEntry(entry); compared(seen.payee)) ours.push_back(seen);
    for (const PrintedTransaction& printed :
         HledgerPrint({copy}, "--rules-file " + ShellQuoted(rules.string())))
      if (Seen seen = Expected(printed, groups); compared(seen.payee) && seen.cents != 0)
        theirs.push_back(seen);
    EXPECT_FALSE(ours.empty());
    EXPECT_EQ(ours, theirs);
  }
}

// The export's journal, written out by hledger as CSV and read back with a
// rules file of the other postings, gives the same entries in the same
// groups: the export's Expenses:Food 1 is group 1 again, Expenses:Food 3
// group 3. (The CSV's debit and credit columns are names only, as hledger
// reads them.)
TEST(HledgerRules, TheExportsJournalReadsBackInTheSameGroups) {
  SKIP_WITHOUT("hledger");
  const std::vector<std::string> groups = {"Food", "Rent", "Food", "Car", "Investment Fees"};
  const std::vector<EntryRecord> entries = {
      MakeEntry('C', 1, 5, 24, 250.00, "Landlord LLC", 2, 1042),
      MakeEntry('W', 1, 6, 24, 12.00, "Corner Coffee", 1),
      MakeEntry('W', 1, 7, 24, 30.00, "Bakery", 3),
      MakeEntry('W', 1, 8, 24, 40.00, "Fuel Stop", 4),
      MakeEntry('W', 1, 9, 24, 9.95, "Broker fee", 5),
      MakeEntry('D', 1, 10, 24, 1500.00, "Payroll"),
      MakeEntry('I', 1, 31, 24, 0.42, "Interest paid"),
  };
  Scenario from({}, "01-15-1985");
  StartDataFiles(from.dir.path());
  AddNames(from.File("GROUP1.dat"), groups);
  AddEntries(from.File("check1.dat"), entries, 1000.00, 1040);
  ExportOptions options;
  options.csv_wanted = false;
  ExportDataSet(from.dir.path(), options);

  Scenario to({}, "01-15-1985");
  StartDataFiles(to.dir.path());
  AddNames(to.File("GROUP1.dat"), groups);
  AddEntries(to.File("check1.dat"), {}, 1000.00, 1040);
  int status = -1;
  to.dir.Write(
      "journal.csv",
      RunCommand("hledger -f " + ShellQuoted(DefaultJournalPath(from.dir.path()).string()) +
                     " print -O csv",
                 &status));
  ASSERT_EQ(status, 0);
  to.dir.Write("journal.rules",
               "skip 1\n"
               "fields txnidx, date, date2, status, code, description, comment, account_, "
               "amount_, commodity, credit, debit, posting_status, posting_comment\n"
               "amount -%amount_\n"
               "account2 %account_\n"
               "if %account_ ^assets:checking\n"
               "  skip\n");
  StatementChoices choices;
  choices.csv.rules_file = (to.dir / "journal.rules").string();
  ImportPlan plan =
      PlanImport(to.s.files, ReadStatement((to.dir / "journal.csv").string(), choices), 0);
  EXPECT_TRUE(plan.statement.bad.empty()) << Describe(plan.statement, plan.statement.bad[0]);
  std::vector<Seen> read_back, written;
  for (const EntryRecord& entry : plan.added) read_back.push_back(FromEntry(entry));
  for (const EntryRecord& entry : entries) written.push_back(FromEntry(entry));
  EXPECT_EQ(read_back, written);
}

}  // namespace
}  // namespace tw::test

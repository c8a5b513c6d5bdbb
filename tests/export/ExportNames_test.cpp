// Names that the tools would misread, or that would merge accounts the
// program keeps apart, become account names both tools read, one each.

#include <gtest/gtest.h>

#include <algorithm>

#include "export/ExportFixture.h"
#include "records/LedgerNames.h"
#include "export/LedgerTools.h"
#include "records/LedgerNames.h"

namespace tw::test {
namespace {

// Tests how stored names become account names that hledger and ledger read alike, without merging
// accounts that are separate in the data. CleanName and TellApart are checked alone first: one
// makes a single name readable, the other adds numbers where cleaned names clash. The OddNames
// tests then export a data set full of awkward names and ask the tools themselves which accounts
// and balances they see. The last tests cover code page 437 texts and remarks that begin with
// characters the journal syntax uses as marks.
TEST(CleanName, MakesNamesTheToolsRead) {
  struct Case {
    // A std::string rather than a char pointer, so that a name can hold zero bytes: with its
    // length of 11 given, the text after the two zeros is kept.
    std::string stored, clean;
  } cases[] = {
      {"Food  and   drink   ", "Food and drink"},  // two blanks end an account name
      {"  Leading", "Leading"},
      {"Car:Gas;Oil", "Car-Gas,Oil"},  // ":" separates levels, ";" starts a comment
      {"Caf\x82 \xB3 \x01", "Caf\xC3\xA9 \xE2\x94\x82 \xE2\x98\xBA"},  // code page 437 in UTF-8
      {std::string("Zero\0\0bytes", 11), "Zero bytes"},
      {std::string(20, ' '), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanName(c.stored), c.clean) << c.stored;
}

TEST(TellApart, NumbersOnlyTheNamesThatClash) {
  // The second argument holds names already taken, so Fees is numbered although only one entry has
  // it. Both Foods get their own key as number, not just the later one, and Rent stays as it is.
  auto names = TellApart({{1, "Food"}, {2, "Rent"}, {3, "Food"}, {4, "Fees"}}, {"Fees"});
  EXPECT_EQ(names,
            (std::map<int, std::string>{{1, "Food 1"}, {2, "Rent"}, {3, "Food 3"}, {4, "Fees 4"}}));
  // A name that a numbered one now takes is numbered in its turn.
  names = TellApart({{1, "Food"}, {2, "Food"}, {3, "Food 2"}});
  // At first only 1 and 2 clash and become Food 1 and Food 2. The latter is now the same as name
  // 3, which gets its own key added: Food 2 3.
  EXPECT_EQ(names, (std::map<int, std::string>{{1, "Food 1"}, {2, "Food 2"}, {3, "Food 2 3"}}));
}

class OddNames : public ::testing::Test {
 protected:
  void SetUp() override {
    data.AccountNames({"  Joint  Account ", "Box:1;2", "", "Caf\x82"});
    // Two blanks, a colon, a semicolon, an empty name, a repeated one and a deleted one.
    // Investment Fees is expected with its number 7 although no other group here has that name.
    data.Groups(
        1, {"Food  and  drink", "Car:Gas;Oil", "", "Dup", "Dup", "DELETED", "Investment Fees"});
    // The same name as two groups of account 1, yet expected as plain Dup: a clash within one
    // account does not number another account's group.
    data.Groups(2, {"Dup"});
    // Each entry has an amount of its own, so a wrong balance shows which group's entry went
    // astray.
    data.Checks(1, checks1);
    data.Checks(2, {MakeEntry('C', 1, 3, 90, 7.00, "", 1, 1)});
    data.Checks(3, {MakeEntry('D', 1, 3, 90, 8.00, "")});
    // Unlike groups, which share Expenses:Unassigned when they have no usable name, investment
    // accounts stay apart: an empty or deleted name is replaced by the account's number.
    data.InvestmentNames({"Fund", "Fund", "", "DELETED", "Bonds: long"});
    data.Investments(invest);
    data.Export();
  }

  // One purchase in each group 1-7 and one in group 0 and in 12 (beyond the names).
  const std::vector<EntryRecord> checks1 = {
      MakeEntry('C', 1, 2, 90, 1.00, "", 1, 1),  MakeEntry('C', 1, 2, 90, 2.00, "", 2, 2),
      MakeEntry('C', 1, 2, 90, 3.00, "", 3, 3),  MakeEntry('C', 1, 2, 90, 4.00, "", 4, 4),
      MakeEntry('W', 1, 2, 90, 5.00, "", 5),     MakeEntry('P', 1, 2, 90, 6.00, "", 6),
      MakeEntry('C', 1, 2, 90, 7.00, "", 7, 7),  MakeEntry('C', 1, 2, 90, 8.00, "", 0, 8),
      MakeEntry('C', 1, 2, 90, 9.00, "", 12, 9),
  };
  // One purchase in each account 1-5, and one in account 9, which has no name.
  const std::vector<EntryRecord> invest = {
      MakeEntry('P', 1, 2, 90, 10.00, "", 1), MakeEntry('P', 1, 2, 90, 20.00, "", 2),
      MakeEntry('P', 1, 2, 90, 30.00, "", 3), MakeEntry('P', 1, 2, 90, 40.00, "", 4),
      MakeEntry('P', 1, 2, 90, 50.00, "", 5), MakeEntry('P', 1, 2, 90, 90.00, "", 9),
  };
  const std::vector<std::string> accounts = {
      "Assets:Checking:1 Joint Account",
      "Assets:Checking:2 Box-1,2",
      "Assets:Checking:3",
      "Expenses:Food and drink",
      "Expenses:Car-Gas,Oil",
      "Expenses:Unassigned",
      "Expenses:Dup 4",
      "Expenses:Dup 5",
      "Expenses:Dup",
      "Expenses:Investment Fees 7",
      "Assets:Investments:Fund 1",
      "Assets:Investments:Fund 2",
      "Assets:Investments:3",
      "Assets:Investments:4",
      "Assets:Investments:Bonds- long",
      "Assets:Investments:9",
  };
  ExportData data;
};

TEST_F(OddNames, HledgerReadsEveryAccountUnderItsOwnName) {
  SKIP_WITHOUT("hledger");
  std::vector<std::string> listed = HledgerAccounts(data.Journal());
  // Each expected account must be listed, but further ones do not fail the test.
  for (const std::string& account : accounts)
    EXPECT_NE(std::find(listed.begin(), listed.end(), account), listed.end()) << account;
}

TEST_F(OddNames, LedgerReadsEveryAccountUnderItsOwnName) {
  SKIP_WITHOUT("ledger");
  std::vector<std::string> listed = LedgerAccounts(data.Journal());
  for (const std::string& account : accounts)
    EXPECT_NE(std::find(listed.begin(), listed.end(), account), listed.end()) << account;
}

TEST_F(OddNames, EachGroupAndAccountKeepsItsOwnTotal) {
  SKIP_WITHOUT("hledger");
  auto balances = HledgerBalances({data.Journal()});
  EXPECT_DOUBLE_EQ(BalanceOf(balances, "Expenses:Food and drink"), 1.00);
  EXPECT_DOUBLE_EQ(BalanceOf(balances, "Expenses:Car-Gas,Oil"), 2.00);
  EXPECT_DOUBLE_EQ(BalanceOf(balances, "Expenses:Dup 4"), 4.00);
  EXPECT_DOUBLE_EQ(BalanceOf(balances, "Expenses:Dup 5"), 5.00);
  EXPECT_DOUBLE_EQ(BalanceOf(balances, "Expenses:Dup"), 7.00);  // account 2's one group Dup
  EXPECT_DOUBLE_EQ(BalanceOf(balances, "Expenses:Investment Fees 7"), 7.00);
  // An empty name (3), a deleted one (6), group 0 and a group beyond the names.
  EXPECT_DOUBLE_EQ(BalanceOf(balances, "Expenses:Unassigned"), 3.00 + 6.00 + 8.00 + 9.00);
  struct Investment {
    std::string account;
    int number;
  } investments[] = {{"Fund 1", 1}, {"Fund 2", 2},      {"3", 3},
                     {"4", 4},      {"Bonds- long", 5}, {"9", 9}};
  for (const Investment& i : investments)
    EXPECT_DOUBLE_EQ(BalanceOf(balances, "Assets:Investments:" + i.account),
                     InvestedBalance(invest, i.number))
        << i.account;
  // The balance is -39.00: the cash purchase of 6.00 in group 6 counts as an expense above but
  // does not touch the checking account.
  EXPECT_DOUBLE_EQ(BalanceOf(balances, "Assets:Checking:1 Joint Account"), RegisterTotal(checks1));
}

TEST(ExportTexts, CodePage437TextsAreUtf8) {
  ExportData data;
  data.AccountNames({"Caf\x82 \x9C"});
  // A hex escape takes in every hex digit that follows, so the letter after it must not be one of
  // a to f; the v here ends it.
  data.Checks(1, {MakeEntry('D', 1, 1, 90, 1.00, "Na\x8Fve")});
  data.Export();
  std::string journal = data.dir.Read("tallywix.journal");
  EXPECT_NE(journal.find("1990-01-01 Na\xC3\x85ve"), std::string::npos) << journal;
  EXPECT_NE(journal.find("    Assets:Checking:1 Caf\xC3\xA9 \xC2\xA3 "), std::string::npos)
      << journal;
}

TEST(ExportTexts, RemarksTheToolsWouldReadAsMarksStayWhole) {
  SKIP_WITHOUT("hledger");
  ExportData marked;
  // In a journal, an opening parenthesis after the date starts a code, and a star or exclamation
  // mark sets the status. The fourth entry is verified, so that the parenthesis is tried with that
  // flag set as well.
  marked.Checks(1,
                {MakeEntry('D', 1, 1, 90, 1.00, "(paren"), MakeEntry('D', 1, 2, 90, 2.00, "*star"),
                 MakeEntry('D', 1, 3, 90, 3.00, "!bang; semi"),
                 Verified(MakeEntry('D', 1, 4, 90, 4.00, "(paren too"))});
  marked.Export();
  std::vector<std::string> descriptions;
  // Each deposit has its own day, in rising order, so the register lists the descriptions in the
  // order expected below.
  for (const RegisterLine& line : HledgerRegister({marked.Journal()}, "Assets"))
    descriptions.push_back(line.description);
  EXPECT_EQ(descriptions,
            (std::vector<std::string>{"(paren", "*star", "!bang, semi", "(paren too"}));
}

}  // namespace
}  // namespace tw::test

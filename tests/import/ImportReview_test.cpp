// The review of an import before it is saved: each line's fate, the
// possible duplicates the user adds or not, the groups learned from the
// payee, and the bills a payment pays, saved as pay bills saves them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checking/EntryKeys.h"
#include "import/ImportPlan.h"
#include "import/ImportReport.h"

namespace tw::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The year is fixed at 1985 so that a line's date can be set against history entries and bills
// written with year 85. Cents are signed: -450 is 4.50 paid out, 150000 is 1500.00 received. A
// check number left out stays empty, and a group left out stays unset, which differs from group 0.
StatementLine Line(int month, int day, std::int64_t cents, std::string payee,
                   std::string check = "", std::optional<int> group = std::nullopt) {
  StatementLine line;
  line.date = {1985, month, day};
  line.cents = cents;
  line.payee = std::move(payee);
  line.check_number = std::move(check);
  line.group = group;
  return line;
}

Statement StatementOf(std::vector<StatementLine> lines, std::vector<BadLine> bad = {}) {
  Statement statement;
  // The file name is fixed because refused lines can be reported with it, as in "bank.csv:7: ...".
  statement.file = "bank.csv";
  statement.lines = std::move(lines);
  statement.bad = std::move(bad);
  return statement;
}

// A bill is an entry of type 'U' whose tax_flag holds `flag`. With 'M', paying the bill moves its
// date on a month, as the January phone bill below shows.
EntryRecord Bill(int month, int day, int year, char flag, const std::string& payee, int account,
                 double amount) {
  EntryRecord bill = MakeEntry('U', month, day, year, amount, payee, account);
  bill.tax_flag = flag;
  return bill;
}

// Account 1 with the groups Food, Groceries, Rent (or `names`), the
// entries `existing` and a balance of 1000.00.
struct Review {
  // Entries get their record numbers from their place in the list: the first of `existing` is
  // record 2, the second record 3. The expected texts and the learned_from values count on this,
  // so reordering a history changes them.
  explicit Review(const std::vector<EntryRecord>& existing,
                  const std::vector<std::string>& names = {"Food", "Groceries", "Rent"},
                  const std::vector<EntryRecord>& bills = {}) {
    StartDataFiles(sc.dir.path());
    AddNames(sc.File("GROUP1.dat"), names);
    AddEntries(sc.File("check1.dat"), existing, 1000.00);
    AddEntries(sc.File("unpaid.dat"), bills);
  }
  // The plan is made from the data files as they stand at the call, so a test that wants a stale
  // plan changes a file after calling this.
  ImportPlan Plan(Statement statement, const PlanChoices& choices = {}) {
    return PlanImport(sc.s.files, std::move(statement), choices);
  }
  Scenario sc;
};

// The order matters: Landlord becomes record 2 and Corner Coffee record 3, the numbers named in
// the expected review lines and used for the next free record, 4.
const std::vector<EntryRecord> kHistory = {
    MakeEntry('C', 1, 5, 85, 250.00, "Landlord", 3, 101),
    MakeEntry('W', 1, 1, 85, 4.50, "Corner Coffee", 1),
};

TEST(ImportReview, EveryLineIsShownUnderItsFateWithItsReason) {
  Review review(kHistory);
  // One line for each fate. Check 101 of 250.00 is found in record 2 although the payee is spelled
  // differently. The coffee of January 3 has the amount and payee of record 3, two days earlier,
  // so it is only possibly a duplicate. "CORNER COFFEE 22" has another amount, so it is new and
  // takes group 1 from record 3. The bookshop has no earlier entry and stays in group 0.
  ImportPlan plan = review.Plan(StatementOf(
      {
          Line(1, 5, -25000, "LANDLORD LLC", "101"),
          Line(1, 3, -450, "Corner Coffee"),
          Line(1, 10, 150000, "Payroll"),
          Line(1, 12, -1299, "CORNER COFFEE 22"),
          Line(1, 14, -700, "Bookshop"),
      },
      {{7, "amount", "\"x\" is not a number"}}));
  EXPECT_EQ(
      ReviewLines(plan, false),
      (std::vector<std::string>{
          "New (3):",
          "  01/10/85  D         1500.00  Payroll",
          "  01/12/85  W           12.99  CORNER COFFEE 22  group 1  learned from record 3",
          "  01/14/85  W            7.00  Bookshop  group 0  unassigned",
          "Already there (1):",
          "  01/05/85  C  101     250.00  LANDLORD LLC  group 0  = record 2 01/05/85 Landlord",
          "Possible duplicates (1):",
          "  01/03/85  W            4.50  Corner Coffee  group 1  like record 3 01/01/85 "
          "Corner Coffee",
          "Refused (1):",
          "  line 7: amount: \"x\" is not a number",
      }));
  // Payroll is money in and has no group to lack, so the bookshop alone is counted as unassigned.
  EXPECT_EQ(CountsLine(plan, false),
            "3 to add, 1 skipped as already there, 1 refused, 1 possible duplicate not added, 1 "
            "unassigned");
  // With the second argument true, a refused line is shown by file and line number instead of by
  // line number alone.
  EXPECT_EQ(ReviewLines(plan, true).back(), "  bank.csv:7: amount: \"x\" is not a number");
}

// A line like an entry of the file within the days asked for is a possible
// duplicate; it is saved only when the user adds it.
TEST(ImportReview, APossibleDuplicateIsAddedOnlyWhenTheUserSaysSo) {
  // The line is dated January 3 and record 3 January 1, two days apart, so 3 and 2 match days
  // catch it while 1 and 0 let it through as new. Saving it takes record 4, which makes 5 the
  // next, and brings the balance to 1000.00 - 4.50 = 995.50.
  struct Case {
    int match_days;
    bool add;
    bool possible;    // the line is a possible duplicate
    int next_record;  // after the save
    double balance;
  } cases[] = {
      {3, false, true, 4, 1000.00}, {3, true, true, 5, 995.50},   {2, false, true, 4, 1000.00},
      {1, false, false, 5, 995.50}, {0, false, false, 5, 995.50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("match days " + std::to_string(c.match_days) + (c.add ? ", added" : ""));
    Review review(kHistory);
    ImportPlan plan =
        review.Plan(StatementOf({Line(1, 3, -450, "Corner Coffee")}), {.match_days = c.match_days});
    ASSERT_EQ(plan.possible.size(), c.possible ? 1u : 0u);
    if (c.add) plan.add_possible[0] = true;
    // The choice was changed after the plan was made, so the plan's figures are worked out again
    // before balance_after is read.
    Refigure(plan);
    EXPECT_EQ(plan.balance_after, c.balance);
    ApplyImport(review.sc.s.files, plan);
    EXPECT_EQ(review.sc.Header("check1.dat").next_record, c.next_record);
    EXPECT_EQ(review.sc.Header("check1.dat").balance, c.balance);
  }
}

// "Safeway 55" pays the shop of "SAFEWAY #1234" (record 2, the latest) and
// of "Safeway 0987" (record 3, older).
TEST(ImportReview, GroupsAreLearnedFromThePayeesLatestEntryWhileTheGroupHasAName) {
  // Latest goes by date, not by place in the file: record 2 of January 2, 1985 comes before record
  // 3 of December 1984 yet is the newer. Record 4 is newer still, but its group 0 makes the search
  // pass over it.
  const std::vector<EntryRecord> history = {
      MakeEntry('W', 1, 2, 85, 20, "SAFEWAY #1234", 2),
      MakeEntry('W', 12, 20, 84, 30, "Safeway 0987", 1),
      MakeEntry('W', 1, 4, 85, 40, "Safeway", 0),  // group 0 teaches nothing
  };
  // When group 2 is named DELETED, the line gets the default group 3 rather than group 1 of the
  // older record 3. A learned_from of 0 means that no entry supplied the group, as when a rule
  // does.
  struct Case {
    const char* what;
    std::vector<std::string> names;
    std::optional<int> rule;
    int group, learned_from;
  } cases[] = {
      {"learned", {"Food", "Groceries", "Rent"}, std::nullopt, 2, 2},
      {"renamed group", {"Food", "Market", "Rent"}, std::nullopt, 2, 2},
      {"deleted group", {"Food", "DELETED", "Rent"}, std::nullopt, 3, 0},
      {"rule wins", {"Food", "Groceries", "Rent"}, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Review review(history, c.names);
    // The default group 3 is set for both lines, so the refund's group 0 also shows that money in
    // does not take the default.
    ImportPlan plan = review.Plan(StatementOf({Line(1, 10, -1000, "Safeway 55", "", c.rule),
                                               Line(1, 11, 1000, "Safeway refund")}),
                                  {.default_group = 3});
    ASSERT_EQ(plan.added.size(), 2u);
    EXPECT_EQ(plan.added[0].group_number, c.group);
    EXPECT_EQ(plan.learned_from[0], c.learned_from);
    EXPECT_EQ(plan.added[1].group_number, 0);  // money in has no group
    EXPECT_EQ(plan.learned_from[1], 0);
  }
}

const EntryRecord kPhoneBill = Bill(1, 10, 85, 'M', "Phone Co", 1, 25);

// A payment of a bill saved by the import leaves both files exactly as pay
// bills leaves them when the same check is typed for the bill.
TEST(ImportReview, ABillPaidByAnImportIsSavedAsPayBillsSavesIt) {
  Scenario paid_by_hand;
  StartWithGroups(paid_by_hand);
  AddEntries(paid_by_hand.File("unpaid.dat"),
             {kPhoneBill, Bill(1, 12, 85, 'M', "Phone Co", 2, 25)});
  // The form is filled with the values the imported line carries below: check 101, day 12, PHONE
  // CO, 25 and group 2. They have to agree, since the files are compared byte for byte.
  paid_by_hand.Type(
      "2{Enter}" + Slot("1", 2) + Slot("15", 2) + Slot("85", 2) + Slot("1", 4) + "{Enter}" +
      Type("C") +
      FullForm{.check = "101", .day = "12", .to = "PHONE CO", .amount = "25", .group = "2"}.Keys() +
      "{Esc}");
  paid_by_hand.Run(Destination::kCheckingMenu);

  Scenario imported;
  StartWithGroups(imported);
  AddEntries(imported.File("unpaid.dat"), {kPhoneBill, Bill(1, 12, 85, 'M', "Phone Co", 2, 25)});
  ImportPlan plan =
      PlanImport(imported.s.files, StatementOf({Line(1, 12, -2500, "PHONE CO", "101", 2)}), {});
  // Bills are numbered from 1, so 1 is the first bill in unpaid.dat, and 0 stands for no bill.
  EXPECT_EQ(plan.pays_bill, std::vector<int>{1});
  EXPECT_EQ(NewLine(plan, 0), "01/12/85  C  101      25.00  PHONE CO  group 2  pays bill 1");
  EXPECT_EQ(CountsLine(plan, false),
            "1 to add, 0 skipped as already there, 0 refused, 1 bill to pay");
  ApplyImport(imported.s.files, plan);

  EXPECT_EQ(imported.Bytes("check1.dat"), paid_by_hand.Bytes("check1.dat"));
  EXPECT_EQ(imported.Bytes("unpaid.dat"), paid_by_hand.Bytes("unpaid.dat"));
  EXPECT_EQ(imported.Entry("unpaid.dat", 1).month, 2);  // moved on a month
  EXPECT_EQ(imported.Entry("unpaid.dat", 2).month, 1);  // account 2's bill stays
}

TEST(ImportReview, OnlyAPaymentToTheBillsPayeeOfItsAmountNearItsDateIsPaired) {
  struct Case {
    const char* what;
    EntryRecord bill;
    StatementLine line;
    int pays;
  } cases[] = {
      {"7 days before", kPhoneBill, Line(1, 3, -2500, "Phone Co."), 1},
      {"7 days after", kPhoneBill, Line(1, 17, -2500, "PHONE-CO 0042"), 1},
      {"8 days after", kPhoneBill, Line(1, 18, -2500, "Phone Co"), 0},
      {"other amount", kPhoneBill, Line(1, 10, -2501, "Phone Co"), 0},
      {"other payee", kPhoneBill, Line(1, 10, -2500, "Power Co"), 0},
      {"other account", Bill(1, 10, 85, 'M', "Phone Co", 2, 25), Line(1, 10, -2500, "Phone Co"), 0},
      {"money in", kPhoneBill, Line(1, 10, 2500, "Phone Co"), 0},
      {"closed bill", MakeEntry('Z', 1, 10, 85, 25, "Phone Co", 1), Line(1, 10, -2500, "Phone Co"),
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Review review({}, {"Food"}, {c.bill});
    ImportPlan plan = review.Plan(StatementOf({c.line}));
    EXPECT_EQ(plan.pays_bill, std::vector<int>{c.pays});
  }
}

// --no-bills, or the pairing undone in the review: the payment is added and
// the bill stays as it was.
TEST(ImportReview, APairingTurnedOffOrUndoneLeavesTheBillAlone) {
  // The flag does double duty: when true, pairing is left on and then undone by hand; when false,
  // pay_bills switches it off from the start.
  for (bool undo : {false, true}) {
    SCOPED_TRACE(undo ? "undone" : "--no-bills");
    Review review({}, {"Food"}, {kPhoneBill});
    Bytes before = review.sc.Bytes("unpaid.dat");
    ImportPlan plan =
        review.Plan(StatementOf({Line(1, 10, -2500, "Phone Co")}), {.pay_bills = undo});
    if (undo) {
      ASSERT_EQ(plan.pays_bill, std::vector<int>{1});
      plan.pays_bill[0] = 0;
    }
    EXPECT_EQ(NewLine(plan, 0), "01/10/85  W           25.00  Phone Co  group 0  unassigned");
    ApplyImport(review.sc.s.files, plan);
    EXPECT_EQ(review.sc.Bytes("unpaid.dat"), before);
    // The account began empty with 2 as its next record, so 3 shows that the payment itself was
    // saved.
    EXPECT_EQ(review.sc.Header("check1.dat").next_record, 3);
  }
}

TEST(ImportReview, ABillChangedSinceThePlanIsNotPaid) {
  Review review({}, {"Food"}, {kPhoneBill});
  ImportPlan plan = review.Plan(StatementOf({Line(1, 10, -2500, "Phone Co")}));
  // Bill 1 lies in record 2 of unpaid.dat. Moving it to February makes it differ from the bill the
  // plan was paired with, as if it had been paid in the meantime.
  const EntryBytes moved = EncodeEntry(Bill(2, 10, 85, 'M', "Phone Co", 1, 25));
  WriteRecord(review.sc.File("unpaid.dat"), 2, Bytes(moved.begin(), moved.end()));
  Bytes check = review.sc.Bytes("check1.dat");
  EXPECT_THROW(ApplyImport(review.sc.s.files, plan), ImportError);
  // The refusal has to come before anything is written: a payment saved without its bill being
  // moved on would leave the two files at odds.
  EXPECT_EQ(review.sc.Bytes("check1.dat"), check);
}

}  // namespace
}  // namespace tw::test

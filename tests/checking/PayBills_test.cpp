// Paying bills from the checking menu: the cut-off form, which bills are
// offered, the entry form drawn from each, what a payment writes to the
// check file and the unpaid-bills file, Pay Next Bill, cancel and Esc, the
// pack from the prompt, and the due-bills notice afterwards.

#include <gtest/gtest.h>

#include "checking/EntryKeys.h"
#include "store/Backups.h"

namespace tw::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kNotice = "You have unpaid bills to pay ";

EntryRecord Bill(int month, int day, int year, char flag, const std::string& payee, int account = 1,
                 double amount = 25) {
  EntryRecord bill = MakeEntry('U', month, day, year, amount, payee, account);
  bill.tax_flag = flag;
  return bill;
}

// The cut-off form, every slot typed over, then Enter.
struct CutOff {
  std::string month = "1", day = "15", year = "85";
  std::string start = "1";
  std::string Keys() const {
    return Slot(month, 2) + Slot(day, 2) + Slot(year, 2) + Slot(start, 4) + "{Enter}";
  }
};

// A payment by check of the bill on the form, with the date of the form's
// own default and action 1 (save) or 2 (Pay Next Bill).
std::string PayByCheck(int check, const std::string& action = "1") {
  return Type("C") + FullForm{.check = std::to_string(check), .action = action}.Keys();
}

// Account 1 with groups and `bills` in the unpaid-bills file; runs from the
// checking menu through choice 2 and `keys`. A dump request records the
// payee on the entry form (empty when the form is not shown).
struct PayRun {
  std::unique_ptr<Scenario> sc = std::make_unique<Scenario>();
  Bytes unpaid_before, check_before;
  std::vector<std::string> offered;

  PayRun(const std::vector<EntryRecord>& bills, const std::string& keys,
         Destination from = Destination::kCheckingMenu) {
    StartWithGroups(*sc);
    AddEntries(sc->File("unpaid.dat"), bills);
    unpaid_before = sc->Bytes("unpaid.dat");
    check_before = sc->Bytes("check1.dat");
    sc->console.set_on_dump([this](const HeadlessConsole&) {
      offered.push_back(sc->Shows("TRANSACTION ENTRY PROGRAM") ? Trimmed(sc->Text(8, 33, 25)) : "");
    });
    sc->Type((from == Destination::kCheckingMenu ? "2{Enter}" : "") + keys);
    sc->Run(from);
  }
  static std::string Trimmed(std::string text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  bool AtCheckingMenu() const { return sc->Text(6, 29, 21) == "CHECKING ACCOUNT MENU"; }
  bool AtPrompt() const { return sc->Shows("Pay bills falling due on or before:"); }
};

Bytes Concat(const EntryBytes& a, const EntryBytes& b) {
  Bytes out(a.begin(), a.end());
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

// The file's bytes with entry `number` (record number + 1) replaced.
Bytes WithEntry(Bytes file, int number, const EntryRecord& entry) {
  const EntryBytes bytes = EncodeEntry(entry);
  std::copy(bytes.begin(), bytes.end(), file.begin() + number * kEntryRecordLength);
  return file;
}

TEST(PayBills, ThePromptProposesTodayAndBillOne) {
  PayRun run({}, "");
  EXPECT_EQ(run.sc->Text(8, 22, 46), "Pay bills falling due on or before: [ 1/15/85]");
  EXPECT_EQ(run.sc->Text(9, 22, 46), "Starting with bill number:              [   1]");
  EXPECT_EQ(run.sc->Text(11, 22, 44), "(Enter `9999' to pack the Unpaid Bills file)");
  EXPECT_EQ(run.sc->s.editor.table.count, 4);
}

// Each kind of bill, paid by check: the check in the check file and the
// bill moved on or closed, each file byte for byte.
TEST(PayBills, APaidBillMovesOnByItsRecurrenceOrCloses) {
  struct Case {
    EntryRecord bill;
    int month, day, year;  // the due date after the payment
    char type;
  } cases[] = {
      {Bill(11, 5, 85, 'M', "Phone"), 12, 5, 85, 'U'},
      {Bill(12, 5, 85, 'M', "Phone"), 1, 5, 86, 'U'},
      {Bill(1, 31, 85, 'M', "Rent"), 2, 31, 85, 'U'},  // no day is adjusted
      {Bill(3, 10, 85, 'Y', "Insurance"), 3, 10, 86, 'U'},
      {Bill(3, 10, 99, 'Y', "Insurance"), 3, 10, 100, 'U'},
      {Bill(6, 1, 85, 'N', "Doctor"), 6, 1, 99, 'Z'},
  };
  for (const Case& c : cases) {
    // The bill and a bill of account 2 after it, which stays as it is.
    PayRun run({c.bill, Bill(1, 1, 85, 'M', "Other account", 2)},
               CutOff{.month = "12", .day = "31", .year = "99"}.Keys() + PayByCheck(101) + "{Esc}");
    const std::string what = c.bill.remarks + " " + std::to_string(c.bill.month);
    EntryRecord after = c.bill;
    after.type = c.type;
    after.month = static_cast<std::int16_t>(c.month);
    after.day = static_cast<std::int16_t>(c.day);
    after.year = static_cast<std::int16_t>(c.year);
    EXPECT_EQ(run.sc->Bytes("unpaid.dat"), WithEntry(run.unpaid_before, 1, after)) << what;

    // The check after the header, which counts it and takes its amount and
    // number.
    EntryBytes first{};
    std::copy(run.check_before.begin(), run.check_before.end(), first.begin());
    AccountHeader header = DecodeHeader(first, nullptr);
    header.next_record = 3;
    header.balance = -30;
    Bytes expected = Concat(EncodeHeader(header, 101),
                            EncodeEntry(MakeEntry('C', 1, 15, 85, 30, "Grocer", 1, 101)));
    EXPECT_EQ(run.sc->Bytes("check1.dat"), expected) << what;
    EXPECT_TRUE(run.AtCheckingMenu()) << what;
  }
}

TEST(PayBills, OnlyTheAccountsOpenBillsDueByTheCutOffAreOffered) {
  struct Case {
    CutOff cut_off;
    EntryRecord bill;
    const char* offered_dated;  // the date on the entry form; null: not offered
  } cases[] = {
      {{}, Bill(1, 15, 85, 'M', "Due on the cut-off"), " 1/15/85"},
      {{}, Bill(1, 16, 85, 'M', "A day later"), nullptr},
      {{}, Bill(12, 31, 84, 'M', "The year before"), "12/31/84"},
      {{.month = "2", .day = "1"}, Bill(1, 16, 85, 'M', "Before a later cut-off"), " 1/16/85"},
      {{}, Bill(1, 2, 85, 'M', "Another account", 2), nullptr},
      {{}, MakeEntry('Z', 1, 2, 85, 25, "Deleted", 1), nullptr},
  };
  for (const Case& c : cases) {
    PayRun run({c.bill}, c.cut_off.Keys());
    const std::string what = c.bill.remarks;
    EXPECT_EQ(run.AtCheckingMenu(), c.offered_dated == nullptr) << what;
    if (c.offered_dated == nullptr) continue;
    // The entry form in its pay mode: the bill's date, payee and amount,
    // and action 2 to pay the next bill.
    EXPECT_EQ(run.sc->Text(4, 21, 42), "CHECKING ACCOUNT TRANSACTION ENTRY PROGRAM") << what;
    EXPECT_EQ(run.sc->Text(7, 50, 8), c.offered_dated) << what;
    EXPECT_EQ(run.sc->Text(8, 33, 25), c.bill.remarks) << what;
    EXPECT_EQ(run.sc->Text(9, 49, 9), "    25.00") << what;
    EXPECT_EQ(run.sc->Text(9, 61, 18), " 2  Pay Next Bill ") << what;
    EXPECT_EQ(run.sc->Text(15, 2, 12), "  1 Group 1 ") << what;  // drawn afresh
    EXPECT_EQ(run.sc->s.editor.table.count, 1) << what;          // the type asked first
  }
}

TEST(PayBills, ADateOutOfRangeIsReEditedOnTheCutOffForm) {
  struct Case {
    CutOff cut_off;
    int field;
  } cases[] = {{{.month = "13"}, 1}, {{.month = "0"}, 1}, {{.day = "32"}, 2}, {{.year = "0"}, 3}};
  for (const Case& c : cases) {
    PayRun run({Bill(1, 1, 85, 'M', "Rent")}, c.cut_off.Keys());
    EXPECT_TRUE(run.AtPrompt()) << c.cut_off.Keys();
    EXPECT_EQ(run.sc->Text(25, 29, 28), kDataError) << c.cut_off.Keys();
    EXPECT_EQ(run.sc->s.editor.current_field, c.field) << c.cut_off.Keys();
  }
  // Corrected, the form goes on to the bill.
  PayRun run({Bill(1, 1, 85, 'M', "Rent")}, CutOff{.month = "13"}.Keys() + "1 {Enter}{Dump}");
  EXPECT_EQ(run.offered, std::vector<std::string>{"Rent"});
}

// A page key ends the form without reading the slots back, so they hold
// what the entry form left in them (here a number too large in the fourth):
// the form counts as not submitted.
TEST(PayBills, APageKeyOnTheCutOffFormIsNoSubmission) {
  const std::string cancelled_deposit =
      Type("D") + ShortForm{.to = "50000 Main Street", .action = "0"}.Keys();
  for (const std::string key : {"{PgDn}", "{PgUp}", "{Home}"}) {
    PayRun run({Bill(1, 1, 85, 'M', "Rent"), Bill(1, 2, 85, 'M', "Phone")},
               "{Enter}" + cancelled_deposit + key + "{Dump}{Enter}{Dump}");
    EXPECT_EQ(run.offered, (std::vector<std::string>{"", "Phone"})) << key;
  }
}

// Bill number b is record b + 1; the scan begins with the number given.
TEST(PayBills, TheStartingBillNumberChoosesTheFirstBillExamined) {
  const std::vector<EntryRecord> bills = {
      Bill(1, 1, 85, 'M', "First"), Bill(1, 2, 85, 'M', "Second"), Bill(1, 3, 85, 'M', "Last")};
  struct Case {
    std::string start;
    std::string offered;  // "" for none: back in the checking menu
  } cases[] = {{"1", "First"}, {"2", "Second"}, {"3", "Last"}, {"4", ""},
               {"0", ""},      {"-2", ""},      {"", ""}};
  for (const Case& c : cases) {
    PayRun run(bills, CutOff{.start = c.start}.Keys() + "{Dump}");
    EXPECT_EQ(run.offered, std::vector<std::string>{c.offered}) << c.start;
    EXPECT_EQ(run.sc->Bytes("unpaid.dat"), run.unpaid_before) << c.start;
  }
  // The last bill's own number examines just that bill.
  PayRun last(bills, CutOff{.start = "3"}.Keys() + PayByCheck(101, "2"));
  EXPECT_TRUE(last.AtCheckingMenu());
  EXPECT_EQ(last.sc->Entry("unpaid.dat", 3).month, 2);
  EXPECT_EQ(last.sc->Entry("unpaid.dat", 1).month, 1);
}

TEST(PayBills, CancelLeavesTheBillDueAndTheNextNumberProposed) {
  PayRun run({Bill(1, 1, 85, 'M', "Rent"), Bill(1, 5, 85, 'N', "Doctor")},
             CutOff{.month = "2", .day = "28"}.Keys() + PayByCheck(101, "0") + "{Dump}{Enter}" +
                 "{Dump}{Esc}");
  // Back at the prompt with the same cut-off, proposing bill 2; accepting it
  // skips the cancelled bill; Esc on the form leaves that one due too.
  EXPECT_EQ(run.offered, (std::vector<std::string>{"", "Doctor"}));
  EXPECT_TRUE(run.AtCheckingMenu());
  EXPECT_EQ(run.sc->Bytes("unpaid.dat"), run.unpaid_before);
  EXPECT_EQ(run.sc->Bytes("check1.dat"), run.check_before);
  EXPECT_EQ(run.sc->Text(2, 29, 29), kNotice);
}

TEST(PayBills, AfterASaveThePromptKeepsTheCutOffUntilTheCheckingMenu) {
  // At the prompt after the payment, then at the prompt again after Esc to
  // the checking menu: today's date and bill 1 once more.
  Scenario sc;
  StartWithGroups(sc);
  AddEntries(sc.File("unpaid.dat"), {Bill(2, 1, 85, 'M', "Rent"), Bill(2, 5, 85, 'N', "Doctor")});
  std::vector<std::string> prompts;
  sc.console.set_on_dump(
      [&](const HeadlessConsole&) { prompts.push_back(sc.Text(8, 58, 10) + sc.Text(9, 62, 6)); });
  sc.Type("2{Enter}" + CutOff{.month = "2", .day = "28"}.Keys() + PayByCheck(101) +
          "{Dump}{Esc}2{Enter}{Dump}");
  sc.Run(Destination::kCheckingMenu);
  EXPECT_EQ(prompts, (std::vector<std::string>{"[ 2/28/85][   2]", "[ 1/15/85][   1]"}));
  EXPECT_EQ(sc.Entry("unpaid.dat", 1).month, 3);
}

TEST(PayBills, PayNextBillGoesThroughEveryDueBillWithoutThePrompt) {
  const std::vector<EntryRecord> bills = {
      Bill(1, 1, 85, 'M', "Rent", 1, 400), Bill(3, 1, 85, 'M', "Not yet"),
      Bill(1, 2, 85, 'M', "Other account", 2), Bill(1, 3, 85, 'N', "Doctor", 1, 60),
      Bill(1, 10, 85, 'Y', "Insurance", 1, 99.5)};
  PayRun run(bills, "{Enter}{Dump}" + PayByCheck(101, "2") + "{Dump}" + PayByCheck(102, "2") +
                        "{Dump}" + PayByCheck(103, "2") + "{Dump}");
  EXPECT_EQ(run.offered, (std::vector<std::string>{"Rent", "Doctor", "Insurance", ""}));
  EXPECT_TRUE(run.AtCheckingMenu());
  EXPECT_EQ(run.sc->Header("check1.dat").next_record, 5);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(run.sc->Entry("check1.dat", n).check_number, 100 + n);

  Bytes expected = run.unpaid_before;
  EntryRecord rent = bills[0], doctor = bills[3], insurance = bills[4];
  rent.month = 2;
  doctor.type = 'Z';
  doctor.year = 99;
  insurance.year = 86;
  expected = WithEntry(WithEntry(WithEntry(expected, 1, rent), 4, doctor), 5, insurance);
  EXPECT_EQ(run.sc->Bytes("unpaid.dat"), expected);
}

TEST(PayBills, PayNextBillLeavesTheFormOnTheScreenForTheNextBill) {
  // The first page of the groups was replaced by the second (group 0 on the
  // first payment): drawing afresh would bring the first back.
  Scenario sc;
  StartWithGroups(sc, 25);
  AddEntries(sc.File("unpaid.dat"),
             {Bill(1, 1, 85, 'M', "Rent", 1, 400), Bill(1, 3, 85, 'N', "Doctor", 1, 60)});
  sc.Type("2{Enter}{Enter}" + Type("C") +
          FullForm{.check = "101", .group = "0", .action = "2"}.Keys() + "1{Enter}");
  sc.Run(Destination::kCheckingMenu);
  EXPECT_EQ(sc.Text(15, 2, 12), " 25 Group 25");
  EXPECT_EQ(sc.Text(8, 33, 25), Slot("Doctor", 25));
  EXPECT_EQ(sc.Text(9, 49, 9), "    60.00");
  EXPECT_EQ(sc.Text(7, 50, 8), " 1/ 3/85");
  EXPECT_EQ(sc.Text(6, 54, 4), " 102");
  EXPECT_EQ(sc.Text(12, 47, 11), "$    -30.00");
}

// 9999 packs the bills file, the old one kept in a backup; the pack then
// ends in the checking menu, also when the utilities menu was visited before.
TEST(PayBills, NineNineNineNinePacksTheBillsAndEndsInTheCheckingMenu) {
  const std::vector<EntryRecord> bills = {Bill(3, 1, 85, 'M', "March"),
                                          MakeEntry('Z', 1, 1, 99, 25, "Paid", 1),
                                          Bill(1, 9, 85, 'M', "January")};
  const std::string pack = CutOff{.start = "9999"}.Keys();
  for (const std::string before : {"", "3{Enter}{Esc}", "3{Enter}5{Enter}{Esc}{Esc}"}) {
    PayRun run(bills, before + "1{Enter}2{Enter}" + pack, Destination::kMainMenu);
    EXPECT_TRUE(run.AtCheckingMenu()) << before;
    Bytes expected(run.unpaid_before.begin(), run.unpaid_before.begin() + 3 * kEntryRecordLength);
    AccountHeader header = run.sc->Header("unpaid.dat");
    EXPECT_EQ(header.next_record, 4) << before;
    expected = WithEntry(WithEntry(expected, 1, bills[2]), 2, bills[0]);
    const Bytes packed = run.sc->Bytes("unpaid.dat");
    EXPECT_EQ(Bytes(packed.begin() + kEntryRecordLength, packed.end()),
              Bytes(expected.begin() + kEntryRecordLength, expected.end()))
        << before;
    // The file as it was is kept in a backup, as the utility's pack keeps it.
    const std::vector<Backup> backups = run.sc->disk.backups().List(run.sc->dir.path());
    ASSERT_EQ(backups.size(), 1u) << before;
    EXPECT_EQ(backups[0].reason, BackupReason::kPack) << before;
    EXPECT_EQ(run.sc->Bytes((backups[0].folder / "unpaid.dat").string()), run.unpaid_before)
        << before;
  }
}

// The notice is set once and emptied only by the pay-bills scan (before each
// bill it examines), the pack and a drive change.
TEST(PayBills, TheNoticeAfterPayingTheOnlyDueBill) {
  struct Case {
    const char* what;
    char flag;
    std::string after_payment;
    bool notice;
  } cases[] = {
      {"Pay Next Bill: the scan goes on past the last bill", 'M', PayByCheck(101, "2"), false},
      {"the next bill proposed at the prompt", 'M', PayByCheck(101) + "{Enter}", false},
      {"a one-time bill, closed", 'N', PayByCheck(101, "2"), false},
      {"Esc at the prompt: the scan examined no bill since", 'M', PayByCheck(101) + "{Esc}", true},
  };
  for (const Case& c : cases) {
    Scenario sc;
    StartWithGroups(sc);
    AddEntries(sc.File("unpaid.dat"), {Bill(1, 10, 85, c.flag, "Rent")});
    sc.Type("2{Enter}{Enter}" + c.after_payment);
    sc.Run(Destination::kCheckingMenu);
    ASSERT_EQ(sc.Text(6, 29, 21), "CHECKING ACCOUNT MENU") << c.what;
    EXPECT_EQ(sc.Text(2, 29, 29) == kNotice, c.notice) << c.what;
  }
}

}  // namespace
}  // namespace tw::test

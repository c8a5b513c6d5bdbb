// Finding a checking entry from the change and delete programs: by entry
// number, check number, date and amount, forwards and backwards, bills in
// their own file, and the not-found report that starts the program over.

#include <gtest/gtest.h>

#include "support/FindKeys.h"
#include "support/Scenario.h"

namespace tw::test {
namespace {

// The not-found report is recognised by these two tones, one directly after the other.
const std::vector<ToneRecord> kNotFoundTones = {{2000, 15}, {1000, 2}};

// Looks for the two tones as an unbroken run, so other tones sounded before or after them do not
// matter.
bool SoundedNotFound(const Scenario& sc) {
  const auto& tones = sc.console.tones();
  return std::search(tones.begin(), tones.end(), kNotFoundTones.begin(), kNotFoundTones.end()) !=
         tones.end();
}

// The payee of the entry the change form shows.
std::string ShownPayee(const Scenario& sc) {
  return sc.Text(9, 13, 25);
}

// Pads the name to the 25 columns that ShownPayee reads, so that leftovers of a longer name on the
// screen would make the comparison fail.
std::string Payee(const std::string& name) {
  std::string padded = name;
  padded.resize(25, ' ');
  return padded;
}

// Five entries: NextRecord 7.
void AddFiveEntries(Scenario& sc) {
  StartDataFiles(sc.dir.path());
  AddNames(sc.File("GROUP1.dat"), {"Food", "Rent"});
  // Check number 102 is on two checks and also on two deposits, so a search by number has to look
  // at the type as well. The amounts 25.01 and 25.004 lie on either side of the tolerance around
  // 25.
  AddEntries(sc.File("check1.dat"),
             {MakeEntry('C', 1, 10, 85, 40, "Grocer", 1, 101),
              MakeEntry('C', 1, 11, 85, 25.01, "First 102", 2, 102),
              MakeEntry('D', 1, 12, 85, 500, "Salary", 0, 102),
              MakeEntry('C', 1, 13, 85, 25.004, "Second 102", 1, 102),
              MakeEntry('D', 1, 15, 85, 100, "Refund", 0, 102)},
             535, 102);
}

struct FindCase {
  const char* name;
  FindKeys find;      // typed on the find form of the change program
  const char* payee;  // "" when nothing is found
};

TEST(FindEntry, FindsByEntryNumberCheckNumberDateAndAmount) {
  // An entry number is taken directly, so the type is not compared; entry 6 would be the record
  // that NextRecord points to, and entry 0 the header. For amount 25, the first check 102 is off
  // by 0.01 and is passed over, while the second is off by 0.004 and matches. A month and day
  // without a year start a search that tests only the type, so it stops at the first check going
  // forwards and at the last one going backwards.
  const FindCase cases[] = {
      // An entry number shows its entry whatever the type asked for.
      {"entry 5 is a deposit", {.type = "C", .record = "5"}, "Refund"},
      {"entry 1", {.type = "D", .record = "1"}, "Grocer"},
      {"one past the last entry", {.type = "C", .record = "6"}, ""},
      {"entry 0", {.type = "C", .record = "0"}, ""},
      {"lowest check 102", {.type = "C", .check = "102"}, "First 102"},
      {"highest check 102 backwards", {.type = "C", .record = "B", .check = "102"}, "Second 102"},
      {"lower-case b", {.type = "C", .record = "b", .check = "102"}, "Second 102"},
      {"lower-case type", {.type = "c", .check = "101"}, "Grocer"},
      {"check number of no check", {.type = "C", .check = "999"}, ""},
      {"full date", {.type = "C", .month = "01", .day = "13", .year = "85"}, "Second 102"},
      {"date of another type", {.type = "C", .month = "01", .day = "12", .year = "85"}, ""},
      // Month and day without a year count as given but test nothing.
      {"year left blank", {.type = "C", .month = "01", .day = "13"}, "Grocer"},
      {"year left blank backwards",
       {.type = "C", .record = "B", .month = "01", .day = "13"},
       "Second 102"},
      {"year alone never matches", {.type = "C", .year = "85"}, ""},
      {"amount within 0.006", {.type = "C", .amount = "25"}, "Second 102"},
      {"amount and check number", {.type = "C", .check = "102", .amount = "25.01"}, "First 102"},
      {"amount of a deposit", {.type = "D", .amount = "100"}, "Refund"},
      {"nothing given", {.type = "C"}, ""},
  };
  for (const FindCase& c : cases) {
    Scenario sc;
    AddFiveEntries(sc);
    // Choice 3 of the checking menu is the change program, whose find form takes the rest of the
    // keys.
    sc.Type("3{Enter}" + c.find.Keys());
    sc.Run(Destination::kCheckingMenu);
    // An empty payee string marks a case where nothing may be found.
    if (*c.payee) {
      EXPECT_EQ(ShownPayee(sc), Payee(c.payee)) << c.name;
      EXPECT_FALSE(SoundedNotFound(sc)) << c.name;
    } else {
      EXPECT_TRUE(SoundedNotFound(sc)) << c.name;
      // The change program has started over on a fresh find form.
      EXPECT_EQ(sc.Text(4, 20, 43), "CHECKING ACCOUNT TRANSACTION CHANGE PROGRAM") << c.name;
      EXPECT_EQ(sc.Text(9, 20, 26), "[ ] Enter Transaction Type") << c.name;
      // The entry number slot is blank again, so a value such as the 6 or B typed before has not
      // survived the restart.
      EXPECT_EQ(sc.Text(14, 56, 4), "    ") << c.name;
    }
  }
}

TEST(FindEntry, ShowsTheFoundEntryInTheChangeForm) {
  Scenario sc;
  AddFiveEntries(sc);
  sc.Type("3{Enter}" + FindKeys{.check = "101"}.Keys());
  sc.Run(Destination::kCheckingMenu);
  EXPECT_EQ(sc.Text(4, 20, 43), "CHECKING ACCOUNT TRANSACTION CHANGE PROGRAM");
  EXPECT_EQ(sc.Text(6, 7, 32), "Record Type (Blank=Help?)    [C]");
  EXPECT_EQ(sc.Text(6, 45, 31), "Check Number             [ 101]");
  EXPECT_EQ(sc.Text(7, 7, 21), "Record Date  MM/DD/YY");
  EXPECT_EQ(sc.Text(7, 31, 8), " 1/10/85");
  EXPECT_EQ(sc.Text(7, 45, 31), "Tax Deductible              [N]");
  EXPECT_EQ(sc.Text(8, 7, 32), "Dollar Amount       $[    40.00]");
  EXPECT_EQ(sc.Text(8, 45, 31), "Purchase Group (0=Help?)   [ 1]");
  EXPECT_EQ(sc.Text(9, 7, 32), "To:  [Grocer                   ]");
  EXPECT_EQ(sc.Text(9, 45, 31), "Verified on Statement       [N]");
  // The found position is a record number: entry 1 sits behind the header in record 2.
  EXPECT_EQ(sc.s.find.found_record, 2);
  EXPECT_EQ(sc.s.find.group_low, 0);
  // The upper limit follows from the two names in the group file; the lower limit is 0 because 0
  // asks for help in this slot.
  EXPECT_EQ(sc.s.find.group_high, 2);
}

TEST(FindEntry, PrintsTheFormAndHintBelowTheTitle) {
  Scenario sc;
  AddFiveEntries(sc);
  // Choice 4 leads to the same find form, and with no more keys it stays on the screen as first
  // printed.
  sc.Type("4{Enter}");
  sc.Run(Destination::kCheckingMenu);
  EXPECT_EQ(sc.Text(7, 20, 45), "(C)heck       (W)ithdrawal    Cash (P)urchase");
  EXPECT_EQ(sc.Text(12, 20, 44), "HOW DO YOU WANT TO IDENTIFY THE TRANSACTION?");
  EXPECT_EQ(sc.Text(16, 24, 39), "By Date                        MM/DD/YY");
  EXPECT_EQ(sc.Text(17, 24, 42), "By Dollar Amount             $ [         ]");
  EXPECT_EQ(sc.Text(23, 20, 50), "Use Record Number = [B   ] for backwards searches.");
}

TEST(FindEntry, RefusesTypesItCannotSearchAndKeepsTheSlots) {
  // Z is the type of a deleted entry and is refused in either case, as are an unknown letter and a
  // blank. Entry number 5 exists, so it is the type alone that stops the search.
  for (const char* type : {"Z", "z", "X", " "}) {
    Scenario sc;
    AddFiveEntries(sc);
    sc.Type("3{Enter}" + FindKeys{.type = type, .record = "5"}.Keys());
    sc.Run(Destination::kCheckingMenu);
    // Still the find form, as typed, without a notice.
    EXPECT_EQ(sc.Text(9, 20, 3), std::string("[") + type + "]") << type;
    EXPECT_EQ(sc.Text(14, 56, 4), "5   ") << type;
    // This label belongs to the change form, so its absence shows that no entry was opened.
    EXPECT_FALSE(sc.Shows("Record Type")) << type;
    EXPECT_FALSE(sc.Shows("DATA ERROR")) << type;
  }
}

TEST(FindEntry, DeletedEntriesAreFoundOnlyByEntryNumber) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  // A deleted entry keeps its other fields, including check number 101; only its type is Z.
  EntryRecord deleted = MakeEntry('Z', 1, 10, 85, 40, "Gone", 1, 101);
  AddEntries(sc.File("check1.dat"), {deleted});
  // The number matches but the type does not, so the search passes over the entry.
  sc.Type("3{Enter}" + FindKeys{.check = "101"}.Keys());
  sc.Run(Destination::kCheckingMenu);
  EXPECT_TRUE(SoundedNotFound(sc));

  Scenario by_number;
  StartDataFiles(by_number.dir.path());
  AddEntries(by_number.File("check1.dat"), {deleted});
  by_number.Type("3{Enter}" + FindKeys{.record = "1"}.Keys());
  by_number.Run(Destination::kCheckingMenu);
  // Row 6, column 37 is the type slot of the change form, which shows the stored Z.
  EXPECT_EQ(by_number.Text(6, 37, 1), "Z");
}

TEST(FindEntry, EscOnTheFindFormGoesToTheCheckingMenu) {
  Scenario sc;
  AddFiveEntries(sc);
  // Esc is pressed after a type has been typed, so the form is left with a value in it and no
  // search is made.
  sc.Type("3{Enter}C{Esc}");
  sc.Run(Destination::kCheckingMenu);
  EXPECT_EQ(sc.Text(6, 29, 21), "CHECKING ACCOUNT MENU");
}

TEST(FindEntry, BillsOfEveryAccountAreFoundInTheUnpaidFile) {
  struct Case {
    const char* amount;
    const char* payee;
    const char* account;
  } cases[] = {{"75", "Phone", " 2"}, {"900", "Rent", "10"}};
  for (const Case& c : cases) {
    Scenario sc;
    StartDataFiles(sc.dir.path());
    // This check has the same amount as the first bill, so a search in the wrong file would show
    // the payee Check.
    AddEntries(sc.File("check1.dat"), {MakeEntry('C', 1, 1, 85, 75, "Check", 1, 1)});
    // The group argument of a bill is its account number, here 2 and 10. Neither is account 1, so
    // both bills can be found only if the account is not compared.
    AddEntries(sc.File("unpaid.dat"), {MakeEntry('U', 2, 1, 85, 75, "Phone", 2),
                                       MakeEntry('U', 2, 5, 85, 900, "Rent", 10)});
    sc.Type("3{Enter}" + FindKeys{.type = "U", .amount = c.amount}.Keys());
    sc.Run(Destination::kCheckingMenu);
    EXPECT_EQ(ShownPayee(sc), Payee(c.payee)) << c.amount;
    // The slot that shows the purchase group of a check shows the account number of a bill.
    EXPECT_EQ(sc.Text(8, 73, 2), c.account) << c.amount;
    EXPECT_EQ(sc.Text(6, 71, 4), " N/A");
    EXPECT_EQ(sc.Text(7, 45, 22), "Recurring Bill (Y,M,N)");
    EXPECT_EQ(sc.Text(8, 45, 24), "Checking Account #      ");
    EXPECT_EQ(sc.s.files.slot2_name(), "unpaid.dat");
    // With a bill on the form the slot accepts account numbers, so its range is 1 to 10 and no
    // longer that of the purchase groups.
    EXPECT_EQ(sc.s.find.group_low, 1);
    EXPECT_EQ(sc.s.find.group_high, 10);
  }
}

TEST(FindEntry, NumberTooLargeIsTheOverflowErrorAndChangesNothing) {
  Scenario sc;
  AddFiveEntries(sc);
  std::vector<std::uint8_t> before = sc.Bytes("check1.dat");
  std::string message;
  // The message is gone once a key leads on to the main menu, so it is copied at the moment the
  // dump key is met. The callback holds references to message and sc, and both must outlive the
  // run.
  sc.console.set_on_dump([&](const HeadlessConsole&) { message = sc.Text(9, 25, 35); });
  // 9E99 fits the four columns of the slot but is far too large for a check number. The blank
  // after the dump is the key that leaves the error message.
  sc.Type("3{Enter}" + FindKeys{.check = "9E99"}.Keys() + "{Dump} ");
  sc.Run(Destination::kCheckingMenu);
  EXPECT_EQ(message, "Error  6  has occurred in line 3303");
  EXPECT_TRUE(sc.Shows("MAIN MENU"));
  // The search fails before anything is written, so the check file must be the same byte for byte.
  EXPECT_EQ(sc.Bytes("check1.dat"), before);
}

}  // namespace
}  // namespace tw::test

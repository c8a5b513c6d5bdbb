// The owner's name: record 2 of account 1's group file, whichever account
// is active.

#include <gtest/gtest.h>

#include "utilities/UtilitiesFixture.h"

namespace tw::test {
namespace {

// Blank-filled to the 20 bytes of a name record, the form in which the program stores the name
// itself.
void WriteOwner(Scenario& sc, const std::string& name) {
  std::string padded = Padded(name);
  WriteRecord(sc.File("GROUP1.dat"), 2, std::vector<std::uint8_t>(padded.begin(), padded.end()));
}

TEST(OwnerName, ShowsThePresentNameInItsSlot) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  WriteOwner(sc, "Old Owner");
  OpenUtilities(sc);
  sc.Type("6{Enter}");
  sc.Run();
  EXPECT_EQ(sc.Text(12, 19, 46), "ENTER NEW OWNER'S NAME: [" + Padded("Old Owner") + "]");
  EXPECT_EQ(sc.Text(14, 19, 47), "Change Name or leave the same, then press ENTER");
}

// Typing replaces cells and does not clear the slot: "New" over "Old Owner" gives "New Owner".
// Enter stores the slot as it stands, and Esc drops what was typed.
TEST(OwnerName, EscKeepsTheOldNameEnterKeepsWhatIsShown) {
  struct Case {
    const char* keys;
    std::string stored;
  } cases[] = {
      {"6{Enter}New{Esc}", Padded("Old Owner")},
      {"6{Enter}{Enter}", Padded("Old Owner")},
      {"6{Enter}New{Enter}", Padded("New Owner")},
  };
  for (const Case& c : cases) {
    Scenario sc;
    StartDataFiles(sc.dir.path());
    WriteOwner(sc, "Old Owner");
    OpenUtilities(sc);
    sc.Type(c.keys);
    sc.Run();
    EXPECT_EQ(NameRecord(sc, "GROUP1.dat", 2), c.stored) << c.keys;
    // The name is held in the file and in memory, and both must agree on every way out.
    EXPECT_EQ(sc.s.owner_name, c.stored) << c.keys;
    // The utilities menu is back, under the name now stored.
    EXPECT_EQ(sc.Text(2, 3, 20), c.stored) << c.keys;
    EXPECT_EQ(sc.Text(6, 29, 28), "PROGRAM UTILITIES SUBROUTINE") << c.keys;
  }
}

// The eight letters must be followed by twelve blanks in the file, not by the zero bytes the slot
// started from.
TEST(OwnerName, AFirstNameIsStoredBlankPadded) {
  Scenario sc;
  StartDataFiles(sc.dir.path());  // no record 2 yet: it reads as zero bytes
  OpenUtilities(sc);
  sc.Type("6{Enter}Jane Doe{Enter}");
  sc.Run();
  EXPECT_EQ(NameRecord(sc, "GROUP1.dat", 2), Padded("Jane Doe"));
}

TEST(OwnerName, GoesToAccountOnesFileWhicheverAccountIsActive) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  MakeAccountActive(sc, 3);
  OpenUtilities(sc);
  sc.Type("6{Enter}Jane Doe{Enter}");
  sc.Run();
  EXPECT_EQ(NameRecord(sc, "GROUP1.dat", 2), Padded("Jane Doe"));
  // 20 bytes is the header alone. An owner's record written here would make the file 40 bytes
  // long.
  EXPECT_EQ(sc.Bytes("GROUP3.dat").size(), 20u);
  // Writing to account 1's file must not make account 1 the active one.
  EXPECT_EQ(sc.s.files.ActiveAccountNumber(), 3);
}

}  // namespace
}  // namespace tw::test

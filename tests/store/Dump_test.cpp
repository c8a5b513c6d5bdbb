/*
 * Checks the dump command, which prints data files as comment lines and CSV rows. Most tests build
 * a file's bytes with the record encoders, put them in a temporary directory, call RunDump in this
 * process with string streams, and compare the exit status and both outputs. Status 0 means that
 * the files were printed, even with a warning about a cut record; 1 that some file could not be
 * read; 2 that the arguments were wrong. The last two tests call the formatting functions
 * directly.
 */
#include "store/Dump.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "records/BudgetRecord.h"
#include "records/DumpFormat.h"
#include "records/IncomeRecord.h"
#include "records/Records.h"
#include "records/StatementRecords.h"
#include "store/SaveFixture.h"
#include "store/TextRewrite.h"
#include "support/TempDir.h"

namespace tw {
namespace {

std::string Bytes(const EntryBytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Takes plain ints so that calls stay readable; the values must fit the record's 16-bit fields,
// since the casts would cut larger ones without notice.
EntryRecord Entry(char type, int month, int day, int year, char tax, char verified, int check,
                  int group, double amount, const std::string& remarks) {
  EntryRecord entry;
  entry.type = type;
  entry.month = static_cast<std::int16_t>(month);
  entry.day = static_cast<std::int16_t>(day);
  entry.year = static_cast<std::int16_t>(year);
  entry.tax_flag = tax;
  entry.verified_flag = verified;
  entry.check_number = static_cast<std::int16_t>(check);
  entry.group_number = static_cast<std::int16_t>(group);
  entry.amount = amount;
  entry.remarks = remarks;
  return entry;
}

// Three records of 46 bytes: the header as record 1 and the entries as records 2 and 3, which
// makes 4 the next free one. The 102 passed beside the header comes out as last_check. The second
// remark holds a comma, quotes and the byte 0x82, to exercise both the CSV quoting and the
// conversion to UTF-8.
std::string CheckFile() {
  AccountHeader header;
  header.next_record = 4;
  header.minimum_balance = 50;
  header.date_last_balanced = "03-31-93";
  header.balance = 1234.5;
  return Bytes(EncodeHeader(header, 102)) +
         Bytes(EncodeEntry(Entry('D', 3, 1, 93, ' ', 'Y', 101, 0, 1500, "Salary"))) +
         Bytes(
             EncodeEntry(Entry('C', 3, 2, 93, 'Y', 'N', 102, 4, 265.5, "Smith, \"Jr.\" Caf\x82")));
}

struct DumpRun {
  int status;
  std::string out;
  std::string err;
};

DumpRun Dump(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int status = RunDump(args, out, err);
  return {status, out.str(), err.str()};
}

class DumpTest : public ::testing::Test {
 protected:
  // Joins the name without looking at the disk, so it also serves for files that are missing or
  // spelled in another case.
  std::string Path(const std::string& name) { return (dir_ / name).string(); }
  testing::TempDir dir_;
};

// Row numbers are record numbers, so they start at 2 after the header. The blank tax flag of
// record 2 becomes an empty field, quotes inside a quoted field are doubled, and 0x82 comes out as
// the two UTF-8 bytes C3 A9.
const char* const kCheckFileDump =
    "# next_record=4 last_check=102 minimum_balance=50 date_balanced=\"03-31-93\" "
    "balance=1234.50\n"
    "record,type,month,day,year,flag,verified,check,group,amount,remarks\n"
    "2,D,3,1,93,,Y,101,0,1500.00,Salary\n"
    "3,C,3,2,93,Y,N,102,4,265.50,\"Smith, \"\"Jr.\"\" Caf\xC3\xA9\"\n";

TEST_F(DumpTest, AnEntryFileIsItsHeaderThenOneRowPerRecord) {
  dir_.Write("check1.dat", CheckFile());
  DumpRun run = Dump({Path("check1.dat")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kCheckFileDump);
  EXPECT_EQ(run.err, "");
}

TEST_F(DumpTest, ANamesFileIsKnownByItsNameWhateverTheCase) {
  // Four records of 20 bytes: the number 5, low byte first, padded with 18 spaces; two names
  // padded to 20; and one record of zeros, which still gets its row, with an empty name. The
  // explicit length 2 keeps the zero byte, at which a plain literal would end.
  std::string names = std::string("\x05\x00", 2) + std::string(18, ' ') + "Owner" +
                      std::string(15, ' ') + "Food, drink" + std::string(9, ' ') +
                      std::string(20, '\0');
  dir_.Write("GROUP1.DAT", names);
  dir_.Write("invcat.dat", names);
  const char* expected =
      "# next_name_record=5\n"
      "record,name\n"
      "2,Owner\n"
      "3,\"Food, drink\"\n"
      "4,\n";
  EXPECT_EQ(Dump({Path("GROUP1.DAT")}).out, expected);
  EXPECT_EQ(Dump({Path("INVCAT.DAT")}).out, expected);  // found whatever the case
  // Forced to the entry layout, the same bytes are one 46-byte header and a part record.
  DumpRun forced = Dump({"--record-length", "46", Path("group1.dat")});
  // The 80 bytes leave 34 after the 46-byte header. A part record is no failure, so the status
  // stays 0.
  EXPECT_EQ(forced.status, 0);
  EXPECT_TRUE(forced.out.starts_with("# next_record=")) << forced.out;
}

TEST_F(DumpTest, TheIncomeFileIsOneRowPerRecordFromTheFirst) {
  IncomeRecord salary;
  salary.account = 2;
  salary.month = 1;
  salary.day = 31;
  salary.year = 27;
  salary.repeat = 'M';
  salary.amount = 1500;
  salary.payee = "Salary, \"net\"";
  IncomeRecord deleted = salary;
  deleted.deleted = true;
  deleted.repeat = 'N';
  std::vector<std::uint8_t> odd = EncodeIncome(salary);
  odd[0] = 'x';
  std::string bytes;
  for (const auto& record : {EncodeIncome(salary), EncodeIncome(deleted), odd})
    bytes.append(record.begin(), record.end());
  // The three extra bytes become record 4, filled up with zeros: 'c' is read as the state, and 'u'
  // and 't' as the account, low byte first, 117 + 116 * 256 = 29813. The row is printed all the
  // same, and the warning goes to the error stream.
  dir_.Write("income.dat", bytes + "cut");
  DumpRun run = Dump({Path("INCOME.DAT")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "# expected income, no header record\n"
            "record,state,account,month,day,year,repeat,amount,payee\n"
            "1,I,2,1,31,27,M,1500.00,\"Salary, \"\"net\"\"\"\n"
            "2,Z,2,1,31,27,N,1500.00,\"Salary, \"\"net\"\"\"\n"
            "3,x,2,1,31,27,M,1500.00,\"Salary, \"\"net\"\"\"\n"
            "4,c,29813,0,0,0,,0.00,\n");
  EXPECT_NE(run.err.find("3 of its 43 bytes"), std::string::npos) << run.err;
}

TEST_F(DumpTest, TheBudgetFileIsEveryRecordFromTheFirstAFreeOneAmongThem) {
  BudgetRecord budget;
  budget.account = 2;
  budget.group = 7;
  budget.year = 1985;
  budget.rollover = 'Y';
  budget.name = "Rent, flat" + std::string(10, ' ');
  budget.amounts.fill(750);
  // December differs from the other months, so a shifted or dropped amount column would show in
  // the expected row.
  budget.amounts[11] = 0.5;
  const std::vector<std::uint8_t> used = EncodeBudget(budget);
  // A record of zeros comes first, to show that free records are printed and keep their number:
  // the budget in use is record 2.
  dir_.Write("budget.dat",
             std::string(kBudgetRecordLength, '\0') + std::string(used.begin(), used.end()));
  DumpRun run = Dump({Path("BUDGET.DAT")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "# record_length=124\n"
            "record,account,group,year,rollover,name,jan,feb,mar,apr,may,jun,jul,aug,sep,oct,nov,"
            "dec\n"
            "1,0,0,0,,,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00\n"
            "2,2,7,1985,Y,\"Rent, flat\",750.00,750.00,750.00,750.00,750.00,750.00,750.00,750.00,"
            "750.00,750.00,750.00,0.50\n");
}

// The history of saves: a row per record changed, before and after in
// hexadecimal; one per text rewritten, with its texts; a set-aside history
// is known by its name too.
TEST(DumpHistory, EachSaveIsARowPerRecordOrTextItChanged) {
  testing::SaveBench bench;
  DataFiles& f = *bench.files;
  // Name record 3 is the third of 20 bytes and ends at byte 60, hence the lengths 60 and 60 in the
  // first row. Its old text, "Food", comes from the bench.
  SaveWhole(f, {"names"}, [&] { f.WriteName(3, "Rent"); });
  RewriteText(f, "account names", kAccountNamesFile, {"Joint"}, std::nullopt);
  bench.dir.Write("HISTORY.DAT.set-aside", bench.dir.Read(kHistoryFile));
  // The loop variable is unsigned on purpose: a signed char of 0x82 would widen to ffffff82 and be
  // cut to "ff" by the three-byte buffer. "Food" gives 466f6f64.
  auto hex = [](const std::string& bytes) {
    std::string text;
    char digits[3];
    for (unsigned char c : bytes) {
      std::snprintf(digits, sizeof digits, "%02x", c);
      text += digits;
    }
    return text;
  };
  // Two saves were made, so the next id is 3. A text has no record number or lengths and leaves
  // those columns empty; its contents stand as text, not hexadecimal, with the line break inside
  // the quoted field.
  const std::string expected =
      "# saves=2 next_id=3 ring_records=16383 used=2\n"
      "id,time,program,kind,undoes,file,record,length_before,length_after,before,after\n"
      "1,2027-01-15T08:00:00Z,names,records,,GROUP1.dat,3,60,60," +
      hex("Food" + std::string(16, ' ')) + "," + hex("Rent" + std::string(16, ' ')) +
      "\n"
      "2,2027-01-15T08:00:00Z,account names,records,,account.tw,,,,,\"Joint\r\n\"\n";
  for (const char* name : {"HISTORY.DAT", "history.dat.set-aside"}) {
    DumpRun run = Dump({(bench.dir / name).string()});
    EXPECT_EQ(run.status, 0) << name;
    EXPECT_EQ(run.out, expected) << name;
    EXPECT_EQ(run.err, "") << name;
  }
}

TEST_F(DumpTest, ATruncatedLastRecordIsShownWithZerosAndAWarning) {
  std::string bytes = CheckFile();
  // That is 106 bytes: the header, one whole entry and 14 bytes of the next. The missing amount
  // and remarks read as zeros and are shown as 0.00 and an empty field.
  bytes.resize(46 * 2 + 14);  // the second entry keeps its fields up to the amount
  dir_.Write("check1.dat", bytes);
  DumpRun run = Dump({Path("check1.dat")});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.ends_with("3,C,3,2,93,Y,N,102,4,0.00,\n")) << run.out;
  EXPECT_NE(run.err.find("check1.dat"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("14 of its 46 bytes"), std::string::npos) << run.err;
  // One line break in the error output means one warning, and none for the whole records.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
}

TEST_F(DumpTest, TheStatementsFileShowsItsHeadsAndEntriesUnderOneSetOfColumns) {
  StatementBlock statement;
  statement.account = 2;
  statement.date = {3, 31, 24};
  statement.opening = -12.5;
  statement.ending = 1500;
  statement.difference = 0.25;
  statement.reconciled = {4, 3, 2024};
  KeptEntry check = KeptEntryOf(Entry('C', 3, 2, 24, ' ', 'Y', 102, 4, 265.5, "Caf\x82, Inc."));
  check.match = entry_match::kLoose;
  // The block encodes to two records, a head (S) that counts its entries and the entry itself (E).
  // Each kind leaves the columns of the other empty, and the loose match set above is printed as
  // L.
  statement.entries = {check};
  std::string bytes;
  for (const StatementRecordBytes& record : EncodeStatementBlock(statement))
    bytes.append(record.begin(), record.end());
  dir_.Write("statemnt.dat", bytes);
  DumpRun run = Dump({Path("STATEMNT.DAT")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "# statements\n"
            "record,kind,account,entries,month,day,year,type,check,amount,payee,match,opening,"
            "ending,difference,reconciled,balance_given,opening_given\n"
            "1,S,2,1,3,31,24,,,,,,-12.50,1500.00,0.25,04-03-2024,Y,N\n"
            "2,E,,,3,2,24,C,102,265.50,\"Caf\xC3\xA9, Inc.\",L,,,,,,\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(DumpTest, AMissingFileIsReportedAndTheOthersStillPrinted) {
  dir_.Write("check1.dat", CheckFile());
  dir_.Write("empty.dat", "");
  // The missing file stands in the middle, to show that the run goes on after it. A blank line
  // parts the two dumps, and the empty file prints a header of zeros and the column names without
  // a row.
  DumpRun run = Dump({Path("check1.dat"), Path("missing.dat"), Path("empty.dat")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, std::string(kCheckFileDump) + "\n" +
                         "# next_record=0 last_check=0 minimum_balance=0 date_balanced=\"\" "
                         "balance=0.00\n"
                         "record,type,month,day,year,flag,verified,check,group,amount,remarks\n");
  EXPECT_NE(run.err.find("missing.dat"), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
  // Asking for a file must not create it.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing.dat"));
}

TEST_F(DumpTest, ADirectoryOrAMissingDirectoryIsUnreadable) {
  std::filesystem::create_directory(dir_ / "sub.dat");
  EXPECT_EQ(Dump({Path("sub.dat")}).status, 1);
  // Here the directory part of the path is missing, and it must not be created either.
  EXPECT_EQ(Dump({Path("nodir/check1.dat")}).status, 1);
  EXPECT_EQ(dir_.Names(), (std::set<std::string>{"sub.dat"}));
}

// A pipe or a link at the name is no data file, and the message names it.
TEST_F(DumpTest, APipeOrALinkIsNoDataFileAndIsNamed) {
  testing::TempDir outside;
  outside.Write("check1.dat", CheckFile());
  // A plain open of a pipe for reading waits until somebody opens it for writing, and nobody does
  // here, so a dump that opened it that way would hang instead of failing.
  ASSERT_EQ(mkfifo(Path("pipe.dat").c_str(), 0600), 0);
  // The link leads to a valid check file, so the refusal can only be due to the link itself.
  std::filesystem::create_symlink(outside / "check1.dat", dir_ / "link.dat");
  for (const char* name : {"pipe.dat", "link.dat"}) {
    DumpRun run = Dump({Path(name)});
    EXPECT_EQ(run.status, 1) << name;
    EXPECT_EQ(run.out, "") << name;
    // Searching backwards from position 0 can match at the start alone, so this checks how the
    // message begins.
    EXPECT_EQ(run.err.rfind("tallywix dump: " + Path(name) + " is ", 0), 0u) << run.err;
  }
}

TEST_F(DumpTest, BadArgumentsAreAUsageError) {
  dir_.Write("check1.dat", CheckFile());
  // The lists that name a file name one that exists, so status 2 cannot come from a missing file.
  // In the fifth, the file comes before the option that lacks its value, yet nothing is printed:
  // the arguments are all checked before any output.
  for (const auto& args :
       std::vector<std::vector<std::string>>{{},
                                             {"--record-length", "30", Path("check1.dat")},
                                             {"--record-length", "47", Path("check1.dat")},
                                             {"--record-length", "x", Path("check1.dat")},
                                             {Path("check1.dat"), "--record-length"},
                                             {"--verbose", Path("check1.dat")}}) {
    DumpRun run = Dump(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("usage: ")) << run.err;
  }
}

TEST_F(DumpTest, DumpingChangesNoFile) {
  std::string bytes = CheckFile();
  // 100 bytes are two whole records and 8 bytes of a third. Its padding with zeros belongs to the
  // output, and the file must keep its length.
  bytes.resize(100);
  dir_.Write("check1.dat", bytes);
  auto before = std::filesystem::last_write_time(dir_ / "check1.dat");
  // One name is spelled in another case and the other does not exist, so the name check below
  // would catch a file created for either.
  Dump({Path("CHECK1.DAT"), Path("check2.dat")});
  EXPECT_EQ(dir_.Read("check1.dat"), bytes);
  EXPECT_EQ(std::filesystem::last_write_time(dir_ / "check1.dat"), before);
  EXPECT_EQ(dir_.Names(), (std::set<std::string>{"check1.dat"}));
}

TEST(DumpFormat, AmountsHaveTwoDecimalsWithHalvesAwayFromZero) {
  // 0.125 is an exact half in binary and goes to 0.13, where rounding to even would give 0.12.
  // Negative zero and -0.004 must show no minus sign. 1e20 is too large for a 64-bit integer, so
  // going through one would spoil it.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0.00"},
      {-0.0, "0.00"},
      {0.125, "0.13"},
      {-0.125, "-0.13"},
      {0.375, "0.38"},
      {2.5, "2.50"},
      {1234.5, "1234.50"},
      {0.004, "0.00"},
      {-0.004, "0.00"},
      {2.675, "2.67"},  // just below the half in binary
      {99999.99, "99999.99"},
      {1e20, "100000000000000000000.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatAmount(c.value), c.text) << c.value;
}

TEST(DumpFormat, TextsAndCsvFields) {
  // The explicit length 7 keeps the inner zeros. Trailing spaces and zeros are dropped in whatever
  // order they are mixed.
  EXPECT_EQ(ShownText(std::string("ab\0 \0  ", 7)), "ab");
  EXPECT_EQ(ShownText(" "), "");
  // The literal is split because a hexadecimal escape takes in all the hex digits that follow, and
  // the 5 would become part of it.
  EXPECT_EQ(ShownText("\x9C"
                      "5"),
            "\xC2\xA3"
            "5");  // the pound sign
  // A blank alone does not make a field quoted; a comma or a quote does.
  EXPECT_EQ(CsvField("plain text"), "plain text");
  EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
  EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
}

}  // namespace
}  // namespace tw

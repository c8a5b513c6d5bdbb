#pragma once
// The generated files of the whole-process benchmarks: check files, the
// investment file, names files and a bank statement, and the writes that
// put them on the disk before a timed run.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "records/Records.h"

namespace bench {

namespace fs = std::filesystem;

inline void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void Flush(const fs::path& path, int flags) {
  const int fd = open(path.c_str(), flags);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Writes the file and waits until it and its directory entry are on the
// disk, then until everything else unwritten is: a flush of the timed run
// then pays for its own writes only.
inline void WriteFileToDisk(const fs::path& path, const std::string& bytes) {
  WriteFile(path, bytes);
  Flush(path, O_RDONLY);
  Flush(path.parent_path(), O_RDONLY | O_DIRECTORY);
  sync();
}

inline void Append(std::string& file, const tw::EntryBytes& bytes) {
  file.append(bytes.begin(), bytes.end());
}

// An entry file: its header, then the entries from record 2.
inline std::string EntryFile(const std::vector<tw::EntryRecord>& entries) {
  tw::AccountHeader header;
  header.next_record = static_cast<std::int16_t>(entries.size() + 2);
  std::string file;
  Append(file, tw::EncodeHeader(header, 0));
  for (const tw::EntryRecord& e : entries) Append(file, tw::EncodeEntry(e));
  return file;
}

// A names file with `names` from record 3 (record 2, the owner's name in a
// group file, blank).
inline std::string NamesFile(const std::vector<std::string>& names) {
  const tw::NameBytes header =
      tw::EncodeNamesHeader(static_cast<std::int16_t>(tw::kFirstNameRecord + names.size()));
  std::string file(header.begin(), header.end());
  file += std::string(tw::kNameRecordLength, ' ');
  for (std::string name : names) {
    name.resize(tw::kNameRecordLength, ' ');
    file += name;
  }
  return file;
}

inline std::vector<std::string> NumberedNames(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(stem + " " + std::to_string(i));
  return names;
}

inline std::string Remarks(const std::string& text) {
  std::string remarks = text;
  remarks.resize(tw::entry_field::kRemarksWidth, ' ');
  return remarks;
}

// Entry i of n dated through 1985 in order (n at most 28 * 12 * 256).
inline void DateInOrder(tw::EntryRecord& e, int i, int n) {
  const int day_of_year = static_cast<int>(static_cast<long>(i) * 28 * 12 / n);
  e.month = static_cast<std::int16_t>(1 + day_of_year / 28);
  e.day = static_cast<std::int16_t>(1 + day_of_year % 28);
  e.year = 85;
}

// Checks, deposits, cash purchases and withdrawals in turn, in date order,
// every one verified; groups 1-9. The first entry is the only one of
// kSoughtAmount, so a backward find by amount reads them all.
inline constexpr double kSoughtAmount = 25.0;
inline std::vector<tw::EntryRecord> CheckEntries(int n) {
  static constexpr char kTypes[] = {'C', 'D', 'C', 'P', 'C', 'W'};
  std::vector<tw::EntryRecord> entries(n);
  for (int i = 0; i < n; ++i) {
    tw::EntryRecord& e = entries[i];
    e.type = kTypes[i % 6];
    DateInOrder(e, i, n);
    e.tax_flag = i % 7 ? 'N' : 'Y';
    e.verified_flag = 'Y';
    e.check_number = static_cast<std::int16_t>(e.type == 'C' ? 1 + i % 9999 : 0);
    e.group_number = static_cast<std::int16_t>(e.type == 'D' ? 0 : 1 + i % 9);
    e.amount = e.type == 'D' ? 500 + i % 100 : 10 + (i % 1000) / 100.0;
    e.remarks = Remarks("Payee " + std::to_string(i % 500));
  }
  entries[0].type = 'C';
  entries[0].amount = kSoughtAmount;
  return entries;
}

// The same entries with the last `unverified` of them that count toward
// the bank's balance (all but the cash purchases) not verified yet.
inline std::vector<tw::EntryRecord> PartlyVerifiedCheckEntries(int n, int unverified) {
  std::vector<tw::EntryRecord> entries = CheckEntries(n);
  for (int i = n - 1; i >= 0 && unverified > 0; --i) {
    if (entries[i].type == 'P') continue;
    entries[i].verified_flag = 'N';
    --unverified;
  }
  return entries;
}

// The same entries in a random order.
inline std::vector<tw::EntryRecord> ShuffledCheckEntries(int n) {
  std::vector<tw::EntryRecord> entries = CheckEntries(n);
  std::mt19937 random(1985);
  std::shuffle(entries.begin(), entries.end(), random);
  return entries;
}

// Purchases, rollovers, sales, fees and cash income of investment account 1
// in turn, in date order.
inline std::vector<tw::EntryRecord> InvestEntries(int n) {
  static constexpr char kTypes[] = {'P', 'R', 'S', 'F', 'I'};
  std::vector<tw::EntryRecord> entries(n);
  for (int i = 0; i < n; ++i) {
    tw::EntryRecord& e = entries[i];
    e.type = kTypes[i % 5];
    DateInOrder(e, i, n);
    e.group_number = 1;
    e.amount = e.type == 'P' ? 1000 + i % 100 : 10 + (i % 1000) / 100.0;
    e.remarks = Remarks("Fund " + std::to_string(i % 50));
  }
  return entries;
}

// Unpaid bills of checking account 1 due through 1986, monthly but for
// every tenth, which is yearly, and every tenth but one, which is due once.
inline std::vector<tw::EntryRecord> UnpaidBills(int n) {
  std::vector<tw::EntryRecord> bills(n);
  for (int i = 0; i < n; ++i) {
    tw::EntryRecord& bill = bills[i];
    bill.type = 'U';
    bill.month = static_cast<std::int16_t>(1 + i % 12);
    bill.day = static_cast<std::int16_t>(1 + i % 28);
    bill.year = 86;
    bill.tax_flag = i % 10 == 0 ? 'Y' : i % 10 == 1 ? 'N' : 'M';
    bill.verified_flag = 'N';
    bill.group_number = 1;
    bill.amount = 10 + i;
    bill.remarks = Remarks("Bill " + std::to_string(i));
  }
  return bills;
}

// A bank statement as CSV (date,payee,amount; ISO dates): `n` lines of
// 1986, no two alike, every fifth one money in.
inline std::string StatementCsv(int n) {
  std::string csv;
  for (int i = 0; i < n; ++i) {
    char line[96];
    const bool in = i % 5 == 0;
    std::snprintf(line, sizeof line, "1986-%02d-%02d,Statement payee %d,%s%d.%02d\n",
                  1 + i * 12 / n, 1 + i % 28, i, in ? "" : "-", in ? 400 + i : 5 + i / 100,
                  i % 100);
    csv += line;
  }
  return csv;
}

// A transaction of a generated statement.
struct Transaction {
  int year, month, day;
  long cents;  // money in above 0
  std::string payee, code;
};

// `n` transactions: every other one new (in 1986), the others already in
// the check file of `existing` (its checks, deposits and withdrawals, spread
// over the file), as a statement overlapping the last import has them.
inline std::vector<Transaction> StatementTransactions(
    int n, const std::vector<tw::EntryRecord>& existing) {
  std::vector<Transaction> transactions;
  std::size_t next = 0;
  for (int i = 0; i < n; ++i) {
    const std::string payee = "Statement payee " + std::to_string(i);
    if (i % 2 == 0) {
      const bool in = i % 10 == 0;
      const std::string code = i % 14 == 0 ? std::to_string(3000 + i) : "TX" + std::to_string(i);
      transactions.push_back({1986, 1 + i * 12 / n, 1 + i % 28,
                              in ? 40000 + i * 100 + i % 100 : -(500 + i + i % 100), payee, code});
      continue;
    }
    next = std::max(next, static_cast<std::size_t>(i) * existing.size() / n);
    while (existing[next].type == 'P') ++next;
    const tw::EntryRecord& e = existing[next++];
    const long cents = std::lround(e.amount * 100);
    transactions.push_back({1900 + e.year, e.month, e.day, e.type == 'D' ? cents : -cents, payee,
                            e.type == 'C' ? std::to_string(e.check_number) : ""});
  }
  return transactions;
}

// The transactions with the new ones paid to the payees of CheckEntries
// ("Payee 12", which StatementOfx names "Payee 12 & Co"), and the first `n`
// new payments as monthly bills of account 1, of their amounts and payees,
// due three days after.
struct BilledStatement {
  std::vector<Transaction> transactions;
  std::vector<tw::EntryRecord> bills;
};
// CheckEntries with their payees as StatementOfx names them, so that an
// import of its statement learns their groups.
inline std::vector<tw::EntryRecord> CheckEntriesOfCompanies(int n) {
  std::vector<tw::EntryRecord> entries = CheckEntries(n);
  for (tw::EntryRecord& e : entries) {
    std::string payee = e.remarks.substr(0, e.remarks.find_last_not_of(' ') + 1);
    e.remarks = Remarks(payee + " & Co");
  }
  return entries;
}

inline BilledStatement StatementWithBills(std::vector<Transaction> transactions, int n) {
  BilledStatement billed;
  for (std::size_t i = 0; i < transactions.size(); i += 2) {
    Transaction& t = transactions[i];
    t.payee = "Payee " + std::to_string(i % 500);
    if (t.cents >= 0 || static_cast<int>(billed.bills.size()) >= n) continue;
    tw::EntryRecord bill;
    bill.type = 'U';
    bill.month = static_cast<std::int16_t>(t.month);
    bill.day = static_cast<std::int16_t>(std::min(t.day + 3, 28));
    bill.year = static_cast<std::int16_t>(t.year - 1900);
    bill.tax_flag = 'M';
    bill.group_number = 1;
    bill.amount = static_cast<double>(-t.cents) / 100;
    bill.remarks = Remarks(t.payee + " & Co");
    billed.bills.push_back(bill);
  }
  billed.transactions = std::move(transactions);
  return billed;
}

// A statement as a bank exports it for a rules file: a header, US dates,
// amounts with thousands separators, a code column (a check number or an
// id) and a running balance.
inline std::string StatementBankCsv(const std::vector<Transaction>& transactions) {
  std::string csv = "Posting Date,Description,Amount,Code,Balance\n";
  long balance = 100000;
  for (const Transaction& t : transactions) {
    balance += t.cents;
    char line[160];
    std::snprintf(line, sizeof line, "%02d/%02d/%04d,\"%s\",\"%s%ld.%02ld\",%s,\"%ld.%02ld\"\n",
                  t.month, t.day, t.year, t.payee.c_str(), t.cents < 0 ? "-" : "",
                  std::labs(t.cents) / 100, std::labs(t.cents) % 100, t.code.c_str(), balance / 100,
                  std::labs(balance) % 100);
    csv += line;
  }
  return csv;
}

// A rules file for StatementBankCsv as hledger's users write one: the
// layout, and if blocks that put the payees into the groups "Group 1" to
// "Group 9" by their account names.
inline std::string StatementRules() {
  std::string rules =
      "skip 1\n"
      "fields date, description, amount, code, balance\n"
      "date-format %m/%d/%Y\n"
      "account1 assets:bank:checking\n"
      "account2 expenses:unknown\n";
  for (int group = 1; group <= 9; ++group)
    rules += "\nif\n%description payee [0-9]*" + std::to_string(group) + "$\n%code ^TX.*" +
             std::to_string(group) + "$\n  account2 Expenses:Group " + std::to_string(group) + "\n";
  rules +=
      "\nif,account2,comment\n%amount ^[0-9]{3},income:salary,pay\n"
      "%description payee 10$,income:interest,interest\n";
  return rules;
}

// The same statement as an OFX file (1.x SGML) of one checking account.
inline std::string StatementOfx(const std::vector<Transaction>& transactions) {
  std::string ofx =
      "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\n"
      "CHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n<OFX>\n"
      "<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>19870101"
      "<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>\n<BANKMSGSRSV1><STMTTRNRS><TRNUID>1"
      "<STATUS><CODE>0<SEVERITY>INFO</STATUS>\n<STMTRS><CURDEF>USD<BANKACCTFROM>"
      "<BANKID>121000248<ACCTID>4455667788<ACCTTYPE>CHECKING</BANKACCTFROM>\n"
      "<BANKTRANLIST><DTSTART>19850101<DTEND>19861231\n";
  int fitid = 0;
  for (const Transaction& t : transactions) {
    ++fitid;
    const bool check = !t.code.empty() && t.code[0] != 'T' && t.cents < 0;
    char transaction[320];
    std::snprintf(transaction, sizeof transaction,
                  "<STMTTRN>\n<TRNTYPE>%s\n<DTPOSTED>%04d%02d%02d120000[-5:EST]\n"
                  "<TRNAMT>%s%ld.%02ld\n<FITID>F%d\n%s%s%s<NAME>%s & Co\n<MEMO>Memo %d\n"
                  "</STMTTRN>\n",
                  check         ? "CHECK"
                  : t.cents > 0 ? "CREDIT"
                                : "DEBIT",
                  t.year, t.month, t.day, t.cents < 0 ? "-" : "", std::labs(t.cents) / 100,
                  std::labs(t.cents) % 100, fitid, check ? "<CHECKNUM>" : "",
                  check ? t.code.c_str() : "", check ? "\n" : "", t.payee.c_str(), fitid);
    ofx += transaction;
  }
  ofx +=
      "</BANKTRANLIST><LEDGERBAL><BALAMT>1234.56<DTASOF>19861231</LEDGERBAL>\n"
      "</STMTRS></STMTTRNRS></BANKMSGSRSV1>\n</OFX>\n";
  return ofx;
}

}  // namespace bench

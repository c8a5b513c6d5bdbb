#pragma once
// The records of STATEMNT.DAT, the statements the reconcile keeps, 48 bytes
// each from record 1. The file is a run of blocks: a head record, then one
// record per entry the block names. A head is a statement reconciled, the
// statement the last import into an account recorded, or a reconcile left
// unfinished (its draft); an import record or a draft that a later one
// replaces becomes a replaced block, which nothing reads. Entries are named
// by their date, type, check number, amount and payee, since record numbers
// change with the sort and the pack.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/Records.h"

namespace tw {

inline constexpr int kStatementRecordLength = 48;
using StatementRecordBytes = std::array<std::uint8_t, kStatementRecordLength>;

namespace statement_kind {
inline constexpr char kStatement = 'S', kImport = 'I', kDraft = 'D', kReplaced = 'X', kEntry = 'E';
}  // namespace statement_kind

// How a named entry is found again: by all its fields, or (an entry an
// import matched to one typed in by hand, whose payee and type may differ)
// by its date, amount and direction.
namespace entry_match {
inline constexpr char kExact = 'E', kLoose = 'L';
}  // namespace entry_match

// Byte offsets of the head record's fields; the bytes not named are zeros.
namespace statement_field {
inline constexpr int kKind = 0, kAccount = 1, kEntries = 3, kMonth = 5, kDay = 7, kYear = 9,
                     kOpening = 11, kEnding = 19, kDifference = 27, kReconciledMonth = 35,
                     kReconciledDay = 37, kReconciledYear = 39, kFlags = 41;
// In kFlags: an import gave the ending balance; the user gave the opening
// balance of a first statement.
inline constexpr std::uint8_t kBalanceGiven = 1, kOpeningGiven = 2;
}  // namespace statement_field

// Byte offsets of the entry record's fields.
namespace kept_entry_field {
inline constexpr int kKind = 0, kMonth = 1, kDay = 3, kYear = 5, kType = 7, kCheck = 8,
                     kAmount = 10, kPayee = 18, kMatch = 43;
}  // namespace kept_entry_field

// A date as the entries store it: the year of two digits.
struct StoredDay {
  std::int16_t month = 0, day = 0, year = 0;
  bool operator==(const StoredDay&) const = default;
};

struct KeptEntry {
  StoredDay date;
  char type = ' ';
  std::int16_t check_number = 0;
  double amount = 0;
  std::string payee = std::string(entry_field::kRemarksWidth, ' ');  // the entry's remarks
  char match = entry_match::kExact;
};

struct StatementBlock {
  char kind = statement_kind::kStatement;
  std::int16_t account = 0;
  StoredDay date;  // the statement's closing date
  double opening = 0;
  double ending = 0;
  double difference = 0;  // what was left when the reconcile finished
  StoredDay reconciled;   // when, the year of four digits
  bool balance_given = true;
  bool opening_given = false;
  std::vector<KeptEntry> entries;
  int record = 0;  // of the head, when read from the file
};

KeptEntry KeptEntryOf(const EntryRecord& entry, char match = entry_match::kExact);

StatementRecordBytes EncodeStatementHead(const StatementBlock& block);
StatementRecordBytes EncodeKeptEntry(const KeptEntry& entry);
// The head's fields into `block` (its entries left alone).
StatementBlock DecodeStatementHead(const StatementRecordBytes& bytes);
KeptEntry DecodeKeptEntry(const StatementRecordBytes& bytes);

// The records of a block, its head first.
std::vector<StatementRecordBytes> EncodeStatementBlock(const StatementBlock& block);

struct DecodedStatements {
  std::vector<StatementBlock> blocks;  // replaced ones included, in file order
  std::string damage;                  // why the file cannot be read; "" when it can
};

// The blocks of the file's records. A record of no known kind, an entry
// record where a head should be, a head whose entries run past the end or
// an entry count below zero, or `cut_short` (bytes past the last whole
// record) make the file damaged: `damage` says where.
DecodedStatements DecodeStatements(const std::vector<StatementRecordBytes>& records,
                                   bool cut_short);

}  // namespace tw

/*
 * Turns statement blocks into fixed-length records and back. Encoding writes a head whose entry
 * count comes from the block's entry list, then a record per entry; decoding uses that count to
 * find where the block ends and the next head begins. Both directions go through the same byte
 * offsets, so a field moved in one has to move in the other. Damage found while decoding comes
 * back as text in the result, beside the blocks read up to there.
 */
#include "records/StatementRecords.h"

#include <algorithm>

#include "records/Int16.h"
#include "records/Mbf.h"

namespace tw {
namespace {

using Bytes = StatementRecordBytes;

// The head's amounts start at 11, 19 and 27, so each has eight bytes before the next field.
void PutAmount(Bytes& bytes, int offset, double amount) {
  auto mbf = ToMbf(amount);
  std::copy(mbf.begin(), mbf.end(), bytes.begin() + offset);
}

void PutDay(Bytes& bytes, int month_at, int day_at, int year_at, const StoredDay& date) {
  PutInt16(&bytes[month_at], date.month);
  PutInt16(&bytes[day_at], date.day);
  PutInt16(&bytes[year_at], date.year);
}

StoredDay GetDay(const Bytes& bytes, int month_at, int day_at, int year_at) {
  return {GetInt16(&bytes[month_at]), GetInt16(&bytes[day_at]), GetInt16(&bytes[year_at])};
}

// An entry's kind is left out, which lets DecodeStatements notice a block starting at the wrong
// record. Replaced blocks count as heads because their entries must still be stepped over.
bool IsHeadKind(char kind) {
  using namespace statement_kind;
  return kind == kStatement || kind == kImport || kind == kDraft || kind == kReplaced;
}

std::string At(int record) {
  return "record " + std::to_string(record) + ": ";
}

}  // namespace

KeptEntry KeptEntryOf(const EntryRecord& entry, char match) {
  KeptEntry kept;
  kept.date = {entry.month, entry.day, entry.year};
  kept.type = entry.type;
  kept.check_number = entry.check_number;
  kept.amount = entry.amount;
  kept.payee = entry.remarks;
  // Pads a short payee with blanks or cuts a long one, giving it the width DecodeKeptEntry
  // returns, so the two compare equal.
  kept.payee.resize(entry_field::kRemarksWidth, ' ');
  kept.match = match;
  return kept;
}

StatementRecordBytes EncodeStatementHead(const StatementBlock& block) {
  using namespace statement_field;
  Bytes bytes{};
  bytes[kKind] = static_cast<std::uint8_t>(block.kind);
  PutInt16(&bytes[kAccount], block.account);
  PutInt16(&bytes[kEntries], static_cast<std::int16_t>(block.entries.size()));
  PutDay(bytes, kMonth, kDay, kYear, block.date);
  PutAmount(bytes, kOpening, block.opening);
  PutAmount(bytes, kEnding, block.ending);
  PutAmount(bytes, kDifference, block.difference);
  PutDay(bytes, kReconciledMonth, kReconciledDay, kReconciledYear, block.reconciled);
  // The flags are separate bits: both given stores 3, neither stores 0.
  bytes[kFlags] = static_cast<std::uint8_t>((block.balance_given ? kBalanceGiven : 0) |
                                            (block.opening_given ? kOpeningGiven : 0));
  return bytes;
}

StatementRecordBytes EncodeKeptEntry(const KeptEntry& entry) {
  using namespace kept_entry_field;
  Bytes bytes{};
  bytes[kKind] = static_cast<std::uint8_t>(statement_kind::kEntry);
  PutDay(bytes, kMonth, kDay, kYear, entry.date);
  bytes[kType] = static_cast<std::uint8_t>(entry.type);
  PutInt16(&bytes[kCheck], entry.check_number);
  PutAmount(bytes, kAmount, entry.amount);
  // A payee of another width is cut or filled with blanks here, so it cannot run into the match
  // byte that follows.
  for (int i = 0; i < entry_field::kRemarksWidth; ++i)
    bytes[kPayee + i] = i < static_cast<int>(entry.payee.size())
                            ? static_cast<std::uint8_t>(entry.payee[i])
                            : static_cast<std::uint8_t>(' ');
  bytes[kMatch] = static_cast<std::uint8_t>(entry.match);
  return bytes;
}

// The entry list stays empty and the record number 0; DecodeStatements reads the count and fills
// in both.
StatementBlock DecodeStatementHead(const StatementRecordBytes& bytes) {
  using namespace statement_field;
  StatementBlock block;
  block.kind = static_cast<char>(bytes[kKind]);
  block.account = GetInt16(&bytes[kAccount]);
  block.date = GetDay(bytes, kMonth, kDay, kYear);
  block.opening = FromMbf(&bytes[kOpening]);
  block.ending = FromMbf(&bytes[kEnding]);
  block.difference = FromMbf(&bytes[kDifference]);
  block.reconciled = GetDay(bytes, kReconciledMonth, kReconciledDay, kReconciledYear);
  block.balance_given = (bytes[kFlags] & kBalanceGiven) != 0;
  block.opening_given = (bytes[kFlags] & kOpeningGiven) != 0;
  return block;
}

KeptEntry DecodeKeptEntry(const StatementRecordBytes& bytes) {
  using namespace kept_entry_field;
  KeptEntry entry;
  entry.date = GetDay(bytes, kMonth, kDay, kYear);
  entry.type = static_cast<char>(bytes[kType]);
  entry.check_number = GetInt16(&bytes[kCheck]);
  entry.amount = FromMbf(&bytes[kAmount]);
  // Takes the full field, trailing blanks included.
  entry.payee.assign(bytes.begin() + kPayee, bytes.begin() + kPayee + entry_field::kRemarksWidth);
  entry.match = static_cast<char>(bytes[kMatch]);
  return entry;
}

std::vector<StatementRecordBytes> EncodeStatementBlock(const StatementBlock& block) {
  std::vector<Bytes> records = {EncodeStatementHead(block)};
  for (const KeptEntry& entry : block.entries) records.push_back(EncodeKeptEntry(entry));
  return records;
}

// Stops at the first damage, but blocks completed before it stay in the result, so a filled list
// alone does not mean the file was readable.
DecodedStatements DecodeStatements(const std::vector<StatementRecordBytes>& records,
                                   bool cut_short) {
  DecodedStatements decoded;
  const int count = static_cast<int>(records.size());
  for (int at = 0; at < count;) {
    // Messages and block.record count from 1, while `at` counts from 0.
    const int record = at + 1;
    const Bytes& head = records[at];
    const char kind = static_cast<char>(head[statement_field::kKind]);
    if (!IsHeadKind(kind)) {
      decoded.damage =
          At(record) + (kind == statement_kind::kEntry ? "an entry where a statement should begin"
                                                       : "of no known kind");
      return decoded;
    }
    const int entries = GetInt16(&head[statement_field::kEntries]);
    // Checked before any entry is read, so the loop below stays inside the list. With 3 records
    // and a head at record 2 naming 2 entries, 1 + 1 + 2 exceeds 3, and the message says the file
    // holds 1.
    if (entries < 0 || at + 1 + entries > count) {
      decoded.damage = At(record) + "names " + std::to_string(entries) +
                       " entries; the file holds " + std::to_string(count - record);
      return decoded;
    }
    StatementBlock block = DecodeStatementHead(head);
    block.record = record;
    for (int i = 1; i <= entries; ++i) {
      const Bytes& entry = records[at + i];
      if (entry[kept_entry_field::kKind] != statement_kind::kEntry) {
        decoded.damage = At(record + i) + "an entry of the statement of record " +
                         std::to_string(record) + " should be here";
        return decoded;
      }
      block.entries.push_back(DecodeKeptEntry(entry));
    }
    decoded.blocks.push_back(std::move(block));
    // Steps over the head and its entries: a head at index 0 with 2 entries puts the next head at
    // index 3.
    at += 1 + entries;
  }
  // Reached only when all whole records decoded, so earlier damage is reported in preference to
  // this.
  if (cut_short) decoded.damage = At(count + 1) + "cut short (the file ends within the record)";
  return decoded;
}

}  // namespace tw

/*
 * Keeps statement blocks in a file of fixed-length records. Reading decodes the whole file into a
 * KeptStatements, which drops replaced blocks and answers lookups by account and kind. Changes
 * append a new block or rewrite an old block's head as replaced, so existing records keep their
 * numbers.
 */
#include "reconcile/StatementsFile.h"

#include "records/DataSet.h"
#include "store/RecordFile.h"

namespace tw {
namespace {

RecordFile StatementsRecordFile(DataFiles& files) {
  return RecordFile(files, kStatementsFile, kStatementRecordLength);
}

std::vector<std::uint8_t> Vector(const StatementRecordBytes& bytes) {
  return {bytes.begin(), bytes.end()};
}

}  // namespace

KeptStatements::KeptStatements(std::vector<StatementBlock> blocks) {
  for (StatementBlock& block : blocks)
    if (block.kind != statement_kind::kReplaced) blocks_.push_back(std::move(block));
}

// The pointers lead into blocks_, so they are good only as long as this object lives.
std::vector<const StatementBlock*> KeptStatements::StatementsOf(int account) const {
  std::vector<const StatementBlock*> statements;
  for (const StatementBlock& block : blocks_)
    if (block.kind == statement_kind::kStatement && (account == 0 || block.account == account))
      statements.push_back(&block);
  return statements;
}

// The last match in file order wins, and since KeepBlock appends, that is the newest.
const StatementBlock* KeptStatements::LastOf(char kind, int account) const {
  const StatementBlock* last = nullptr;
  for (const StatementBlock& block : blocks_)
    if (block.kind == kind && block.account == account) last = &block;
  return last;
}

const StatementBlock* KeptStatements::LastStatement(int account) const {
  return LastOf(statement_kind::kStatement, account);
}

const StatementBlock* KeptStatements::ImportOf(int account) const {
  return LastOf(statement_kind::kImport, account);
}

const StatementBlock* KeptStatements::DraftOf(int account) const {
  return LastOf(statement_kind::kDraft, account);
}

KeptStatements ReadKeptStatements(DataFiles& files) {
  RecordFile file = StatementsRecordFile(files);
  const bool cut_short = file.cut_short();
  // The part of a record at the end of a file cut short is no record.
  const int count = file.record_count() - (cut_short ? 1 : 0);
  std::vector<StatementRecordBytes> records(count);
  for (int record = 1; record <= count; ++record) {
    std::vector<std::uint8_t> bytes = file.Read(record);
    std::copy(bytes.begin(), bytes.end(), records[record - 1].begin());
  }
  DecodedStatements decoded = DecodeStatements(records, cut_short);
  if (!decoded.damage.empty())
    throw ReconcileError(std::string(kStatementsFile) + " is damaged (" + decoded.damage +
                         "): it is left as it is");
  return KeptStatements(std::move(decoded.blocks));
}

void KeepBlock(DataFiles& files, const StatementBlock& block, const StatementBlock* replaces) {
  // Called for its refusal alone: a damaged file raises ReconcileError here, before the first
  // write.
  ReadKeptStatements(files);
  RecordFile file = StatementsRecordFile(files);
  // Writing starts one past the last record, so the number held in `replaces` stays right.
  int record = file.record_count();
  for (const StatementRecordBytes& bytes : EncodeStatementBlock(block))
    file.Write(++record, Vector(bytes));
  if (replaces) ReplaceBlock(files, *replaces);
}

void ReplaceBlock(DataFiles& files, const StatementBlock& block) {
  StatementBlock replaced = block;
  replaced.kind = statement_kind::kReplaced;
  // Rewrites the head record alone, at the number the block was read from; the block's entry
  // records stay in the file.
  StatementsRecordFile(files).Write(block.record, Vector(EncodeStatementHead(replaced)));
}

}  // namespace tw

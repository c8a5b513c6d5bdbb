#pragma once
// STATEMNT.DAT as the reconcile reads and changes it: the statements kept,
// and per account the statement its last import recorded and the draft of a
// reconcile left unfinished (records/StatementRecords.h gives the layout).
// A file that cannot be read whole is never written to: every change first
// reads it and refuses.

#include <stdexcept>
#include <string>
#include <vector>

#include "records/StatementRecords.h"
#include "store/DataFiles.h"

namespace tw {

// Why a reconcile cannot go on: the statements file is damaged, the account
// has no check file, the check file changed under it. The message says so
// in words the user reads.
class ReconcileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KeptStatements {
 public:
  // The blocks that are not replaced, in file order.
  explicit KeptStatements(std::vector<StatementBlock> blocks);

  const std::vector<StatementBlock>& blocks() const { return blocks_; }
  // The account's statements reconciled, oldest first; every account's
  // when `account` is 0.
  std::vector<const StatementBlock*> StatementsOf(int account) const;
  // Null when there is none.
  const StatementBlock* LastStatement(int account) const;
  const StatementBlock* ImportOf(int account) const;
  const StatementBlock* DraftOf(int account) const;

 private:
  const StatementBlock* LastOf(char kind, int account) const;
  std::vector<StatementBlock> blocks_;
};

// Reads the file of the data drive of `files` (within a save, what the save
// holds). A file not there yet holds nothing. Raises ReconcileError when
// the file is damaged or cut short, and the disk's error code when it
// cannot be read.
KeptStatements ReadKeptStatements(DataFiles& files);

// Appends `block` to the file and makes the account's block of the same
// kind that `replaces` names (an import record or a draft) a replaced one;
// `replaces` may be null. Reads the file first and refuses as
// ReadKeptStatements does. Part of the save in progress, else a save of
// its own.
void KeepBlock(DataFiles& files, const StatementBlock& block, const StatementBlock* replaces);

// Makes `block` (read from the file) a replaced one.
void ReplaceBlock(DataFiles& files, const StatementBlock& block);

}  // namespace tw

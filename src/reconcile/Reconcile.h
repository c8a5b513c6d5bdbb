#pragma once
// The reconcile of a checking account against a bank statement, as of the
// statement's closing date:
//
//   KeptStatements kept = ReadKeptStatements(files);
//   Reconcile r = OpenReconcile(files, kept, {account, date, ending});
//   MarkFromImport(r, kept);                 // or MarkFromDraft
//   ...r.listed[i].marked = true; r.Difference()...
//   FinishReconcile(files, r, today);        // or KeepDraft(files, r)
//
// The opening balance is where the account's last kept statement closed;
// for its first statement the entries verified so far (dated on or before
// the statement) as balancing counts them, or what the user says. The
// difference is the statement's ending balance less the opening balance and
// the marked entries; finishing marks them verified, as balancing does, and
// keeps the statement, in one save. Disk failures raise their error codes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reconcile/StatementsFile.h"

namespace tw {

struct StatementRequest {
  int account = 1;
  StoredDay date;
  std::int64_t ending = 0;              // cents
  std::optional<std::int64_t> opening;  // cents: the user's, for a first statement
};

struct ListedEntry {
  int record = 0;
  EntryRecord entry;
  std::int64_t cents = 0;    // how it moves the bank's balance (ClearedChange)
  bool marked = false;       // cleared on this statement
  bool from_import = false;  // marked as the list opened: the last import added or matched it
};

enum class OpeningFrom { kLastStatement, kVerifiedEntries, kTyped };

struct Reconcile {
  int account = 1;
  std::string check_file;
  StoredDay date;
  std::int64_t ending = 0;
  std::int64_t opening = 0;
  OpeningFrom opening_from = OpeningFrom::kVerifiedEntries;
  std::optional<StatementBlock> last;  // the account's last kept statement
  // The entries not verified: those dated on or before the statement, in
  // date order, and those dated after it, which do not count.
  std::vector<ListedEntry> listed;
  std::vector<ListedEntry> later;
  // The check file when it was read: finishing refuses a file changed since.
  std::int16_t next_record = 0;
  double balance = 0;

  std::int64_t MarkedCents() const;
  int MarkedCount() const;
  // The statement's ending balance less the opening balance and the marked
  // entries: 0 when the books agree.
  std::int64_t Difference() const;
};

// Reads the account's check file. Raises ReconcileError when the account
// has no check file or it is no check file; a request's opening balance is
// taken only for the account's first statement.
Reconcile OpenReconcile(DataFiles& files, const KeptStatements& kept,
                        const StatementRequest& request);

// The statement the account's last import recorded with both its date and
// its ending balance, to propose; nullopt when there is none.
std::optional<StatementRequest> ImportProposal(const KeptStatements& kept, int account);

// When the account's last import recorded this statement (its date and
// ending balance), marks the listed entries that import added or matched.
// Returns how many it marked.
int MarkFromImport(Reconcile& r, const KeptStatements& kept);
// Marks the listed entries the draft marked. Returns how many.
int MarkFromDraft(Reconcile& r, const StatementBlock& draft);
// The statement a draft was left at, to go on with.
StatementRequest DraftRequest(const StatementBlock& draft);

// Marks the marked entries verified, stores today ("MM-DD-YYYY") as the
// date the account was last balanced, keeps the statement with the
// difference left and its entries, and drops the account's draft: one
// save. Raises ReconcileError when the check file changed since it was
// read or the statements file cannot be read.
void FinishReconcile(DataFiles& files, const Reconcile& r, const std::string& today);

// Keeps the statement and its marks as the account's draft, in place of the
// one it had. Writes nothing to the check file.
void KeepDraft(DataFiles& files, const Reconcile& r);

}  // namespace tw

/*
 * Holds a reconcile in memory between reading the check file and writing the outcome.
 * OpenReconcile fills a Reconcile with the unverified entries and the opening balance; the two
 * Mark functions or the caller set marks on it, and the sums are worked out anew from those marks
 * at each call. FinishReconcile and KeepDraft do the writing, each within one SaveWhole. Listed
 * entries are tied to the file by record number, so finishing first compares the file with what
 * was read.
 */
#include "reconcile/Reconcile.h"

#include <algorithm>

#include "reconcile/AccountFiles.h"
#include "reconcile/EntryMatch.h"
#include "reconcile/Money.h"
#include "records/DataSet.h"
#include "store/Save.h"
#include "text/DateKey.h"

namespace tw {
namespace {

int KeyOf(const StoredDay& day) {
  return DateKey(day.month, day.day, day.year);
}
int KeyOf(const EntryRecord& e) {
  return DateKey(e.month, e.day, e.year);
}

bool Verified(const EntryRecord& entry) {
  return entry.verified_flag == 'Y';
}

// Reads every entry: the unverified ones into the lists, the verified ones
// dated on or before the statement into `verified_cents`.
void ReadEntries(DataFiles& files, Reconcile& r, std::int64_t& verified_cents) {
  const int statement_day = KeyOf(r.date);
  // next_record itself is excluded: the loop ends at the record before it.
  for (int record = kFirstEntryRecord; record < files.header.next_record; ++record) {
    files.ReadEntry(record);
    const EntryRecord& e = files.current_entry;
    if (e.type == entry_type::kDeleted || e.type == entry_type::kCashPurchase) continue;
    const bool counts = KeyOf(e) <= statement_day;
    if (Verified(e)) {
      // A verified entry dated after the statement goes nowhere: it is neither in the opening sum
      // nor in a list.
      if (counts) verified_cents += ClearedCents(e);
      continue;
    }
    (counts ? r.listed : r.later).push_back({record, e, ClearedCents(e), false, false});
  }
  auto by_day = [](const ListedEntry& a, const ListedEntry& b) {
    return KeyOf(a.entry) < KeyOf(b.entry);
  };
  // The sort is stable, so entries of one day stay in record order.
  std::stable_sort(r.listed.begin(), r.listed.end(), by_day);
  std::stable_sort(r.later.begin(), r.later.end(), by_day);
}

// Marks the listed entries `kept` names; returns how many.
int MarkKept(Reconcile& r, const std::vector<KeptEntry>& kept, bool from_import) {
  std::vector<const EntryRecord*> entries;
  for (const ListedEntry& listed : r.listed) entries.push_back(&listed.entry);
  std::vector<bool> taken(entries.size(), false);
  int marked = 0;
  // Each result is a position in `entries`, which was filled in the order of r.listed, so it
  // serves as an index there too. A negative one is passed over, and the count returned can be
  // lower than the number of kept entries.
  for (int i : FindKeptEntries(kept, entries, taken)) {
    if (i < 0) continue;
    r.listed[i].marked = true;
    r.listed[i].from_import = from_import;
    ++marked;
  }
  return marked;
}

std::vector<KeptEntry> MarkedEntries(const Reconcile& r) {
  std::vector<KeptEntry> kept;
  for (const ListedEntry& listed : r.listed)
    if (listed.marked) kept.push_back(KeptEntryOf(listed.entry));
  return kept;
}

// Turns the cents back into the amounts the file keeps. The difference is stored as it stands now,
// which lets a later check show what the statement was finished with. `reconciled` is left alone
// here; FinishReconcile fills it in for a statement.
StatementBlock BlockOf(const Reconcile& r, char kind) {
  StatementBlock block;
  block.kind = kind;
  block.account = static_cast<std::int16_t>(r.account);
  block.date = r.date;
  block.opening = AmountOf(r.opening);
  block.ending = AmountOf(r.ending);
  block.difference = AmountOf(r.Difference());
  block.opening_given = r.opening_from == OpeningFrom::kTyped;
  block.entries = MarkedEntries(r);
  return block;
}

// The check file as the reconcile read it, else ReconcileError.
void RefuseChanged(DataFiles& files, const Reconcile& r) {
  // Opens the account again, so that the header compared is the file's present one and not what
  // `files` still held.
  OpenAccount(files, r.account);
  bool same = files.header.next_record == r.next_record && files.header.balance == r.balance;
  for (const ListedEntry& listed : r.listed) {
    // Unmarked entries are not compared, since finishing does not write them. After the first
    // mismatch no further entry is read.
    if (!same || !listed.marked) continue;
    // Through the codec both ways: an amount the file holds to more bits
    // than a double reads back the same as it was read.
    same =
        EncodeEntry(DecodeEntry(files.ReadEntryBytes(listed.record))) == EncodeEntry(listed.entry);
  }
  if (!same)
    throw ReconcileError(r.check_file + " changed since the reconcile read it: nothing written");
}

StoredDay DayOfToday(const std::string& today) {
  // "MM-DD-YYYY".
  auto number = [&](std::size_t at, std::size_t width) {
    return static_cast<std::int16_t>(std::stoi(today.substr(at, width)));
  };
  // "02-03-2024" gives 2, 3 and 2024: the year stays whole here, while a statement's own date
  // holds two digits.
  return {number(0, 2), number(3, 2), number(6, 4)};
}

}  // namespace

std::int64_t Reconcile::MarkedCents() const {
  std::int64_t sum = 0;
  for (const ListedEntry& listed : this->listed)
    if (listed.marked) sum += listed.cents;
  return sum;
}

int Reconcile::MarkedCount() const {
  return static_cast<int>(
      std::count_if(listed.begin(), listed.end(), [](const ListedEntry& e) { return e.marked; }));
}

std::int64_t Reconcile::Difference() const {
  // In cents: ending 93161, opening 50000 and marked entries of 43161 leave 0. A positive result
  // means the marked entries add up to too little.
  return ending - (opening + MarkedCents());
}

Reconcile OpenReconcile(DataFiles& files, const KeptStatements& kept,
                        const StatementRequest& request) {
  OpenAccount(files, request.account);
  Reconcile r;
  r.account = request.account;
  r.check_file = files.wanted_check_file;
  r.date = request.date;
  r.ending = request.ending;
  r.next_record = files.header.next_record;
  r.balance = files.header.balance;
  std::int64_t verified_cents = 0;
  ReadEntries(files, r, verified_cents);
  files.OpenAccountFiles();  // reading moved the check number; the header's comes back
  if (const StatementBlock* last = kept.LastStatement(request.account)) {
    // A copy, so the Reconcile does not depend on `kept` staying alive.
    r.last = *last;
    r.opening = CentsOf(last->ending);
    r.opening_from = OpeningFrom::kLastStatement;
  } else if (request.opening) {
    r.opening = *request.opening;
    r.opening_from = OpeningFrom::kTyped;
  } else {
    // opening_from keeps its default, kVerifiedEntries. A verified deposit of 600.00 and a
    // verified check of 100.00 would open the statement at 50000 cents.
    r.opening = verified_cents;
  }
  return r;
}

std::optional<StatementRequest> ImportProposal(const KeptStatements& kept, int account) {
  const StatementBlock* import = kept.ImportOf(account);
  // An import without an ending balance proposes nothing, since there would be no figure to
  // reconcile to.
  if (!import || !import->balance_given) return std::nullopt;
  return StatementRequest{account, import->date, CentsOf(import->ending), std::nullopt};
}

int MarkFromImport(Reconcile& r, const KeptStatements& kept) {
  std::optional<StatementRequest> proposal = ImportProposal(kept, r.account);
  // Both date and ending balance must agree, or the marks would belong to another statement. Past
  // this line ImportOf cannot be null, because a proposal is made only from an import that exists.
  if (!proposal || !(proposal->date == r.date) || proposal->ending != r.ending) return 0;
  return MarkKept(r, kept.ImportOf(r.account)->entries, true);
}

int MarkFromDraft(Reconcile& r, const StatementBlock& draft) {
  return MarkKept(r, draft.entries, false);
}

StatementRequest DraftRequest(const StatementBlock& draft) {
  std::optional<std::int64_t> opening;
  // Carried over only when the user typed it; otherwise OpenReconcile derives the opening afresh.
  if (draft.opening_given) opening = CentsOf(draft.opening);
  return {draft.account, draft.date, CentsOf(draft.ending), opening};
}

void FinishReconcile(DataFiles& files, const Reconcile& r, const std::string& today) {
  // Read before the save begins, so a damaged statements file raises its error while nothing has
  // been written.
  const KeptStatements kept = ReadKeptStatements(files);
  RefuseChanged(files, r);
  // The loop below overwrites files.current_entry, so the check number is set aside now and put
  // back before the header is written.
  const std::int16_t last_check = files.current_entry.check_number;
  StatementBlock statement = BlockOf(r, statement_kind::kStatement);
  statement.reconciled = DayOfToday(today);
  SaveWhole(files, [&] {
    for (const ListedEntry& listed : r.listed) {
      if (!listed.marked) continue;
      // Writes the entry as it was listed, with just the flag changed. RefuseChanged has made sure
      // that the record still holds that entry.
      files.current_entry = listed.entry;
      files.current_entry.verified_flag = 'Y';
      files.WriteEntry(listed.record);
    }
    // "MM-DD-YYYY" as "MM-DD-YY", as balancing stores it.
    files.header.date_last_balanced = today.substr(0, 6) + today.substr(today.size() - 2);
    files.current_entry.check_number = last_check;
    files.WriteHeader();
    // Null, because a finished statement replaces none: the account's earlier ones stay in the
    // file. Appending moves no record, so the draft's record number from the earlier read still
    // holds for ReplaceBlock.
    KeepBlock(files, statement, nullptr);
    if (const StatementBlock* draft = kept.DraftOf(r.account)) ReplaceBlock(files, *draft);
  });
}

void KeepDraft(DataFiles& files, const Reconcile& r) {
  const KeptStatements kept = ReadKeptStatements(files);
  // The new draft is added and the old one retired in the same save. With no earlier draft,
  // DraftOf gives null and the block is just appended.
  SaveWhole(files,
            [&] { KeepBlock(files, BlockOf(r, statement_kind::kDraft), kept.DraftOf(r.account)); });
}

}  // namespace tw

#include "reconcile/Verify.h"

#include <map>

#include "reconcile/AccountFiles.h"
#include "reconcile/EntryMatch.h"
#include "reconcile/Money.h"

namespace tw {
namespace {

using Kind = EntryProblem::Kind;

bool Verified(const EntryRecord& entry) {
  return entry.verified_flag == 'Y';
}
bool Deleted(const EntryRecord& entry) {
  return entry.type == entry_type::kDeleted;
}

// What the re-check must say of the entries of one account: each kept entry
// of its statements, one after the other, and where each is found now.
struct AccountCheck {
  std::vector<StatementCheck*> checks;
  std::vector<KeptEntry> kept;
  std::vector<int> owner;  // the index into `checks` of each kept entry
  std::vector<int> found;  // the index into `entries`, -1 when gone
  std::vector<EntryRecord> entries;
  std::vector<int> records;
};

void ReadEntries(DataFiles& files, int account, AccountCheck& a) {
  if (!HasCheckFile(files, account)) return;  // every entry gone
  OpenAccount(files, account);
  for (int record = kFirstEntryRecord; record < files.header.next_record; ++record) {
    files.ReadEntry(record);
    a.entries.push_back(files.current_entry);
    a.records.push_back(record);
  }
  files.OpenAccountFiles();
}

// How alike an entry is to a kept one it may have been changed from: the
// count of its date, amount, type, payee and check number that are the
// same (a deleted entry keeps its type as it was).
int Likeness(const KeptEntry& kept, const EntryRecord& entry) {
  return (kept.date == StoredDay{entry.month, entry.day, entry.year}) +
         (CentsOf(kept.amount) == CentsOf(entry.amount)) +
         (kept.type == entry.type || Deleted(entry)) + (kept.payee == entry.remarks) +
         (kept.check_number != 0 && kept.check_number == entry.check_number);
}

// Kept entries found by none of the indexed passes: the likest entry left,
// when at least three of its fields are still the same.
void FindChanged(AccountCheck& a, std::vector<bool>& taken) {
  constexpr int kLeastLikeness = 3;
  for (std::size_t k = 0; k < a.kept.size(); ++k) {
    if (a.found[k] >= 0) continue;
    int best = -1, best_likeness = kLeastLikeness - 1;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
      if (taken[i]) continue;
      const int likeness = Likeness(a.kept[k], a.entries[i]);
      if (likeness > best_likeness) best = static_cast<int>(i), best_likeness = likeness;
    }
    if (best < 0) continue;
    taken[best] = true;
    a.found[k] = best;
  }
}

void FindEntries(AccountCheck& a) {
  std::vector<const EntryRecord*> entries;
  for (const EntryRecord& entry : a.entries) entries.push_back(&entry);
  std::vector<bool> taken(entries.size(), false);
  a.found.assign(a.kept.size(), -1);
  // Still verified first, then as they were but not verified, then deleted
  // as they were, each pass taking what the one before left; last the
  // entries changed.
  const EntryFits passes[] = {
      [](const KeptEntry& k, const EntryRecord& e) { return SameEntry(k, e) && Verified(e); },
      [](const KeptEntry& k, const EntryRecord& e) { return SameEntry(k, e); },
      [](const KeptEntry& k, const EntryRecord& e) {
        EntryRecord undeleted = e;
        undeleted.type = k.type;
        return Deleted(e) && SameEntry(k, undeleted);
      },
  };
  for (const EntryFits& fits : passes) FindAmongSameDay(a.kept, entries, taken, a.found, fits);
  FindChanged(a, taken);
}

bool SameDateAmountAndType(const KeptEntry& kept, const EntryRecord& now) {
  return kept.date == StoredDay{now.month, now.day, now.year} &&
         CentsOf(kept.amount) == CentsOf(now.amount) && kept.type == now.type;
}

// The problem, if any, with kept entry k as it is found now. A payee or a
// check number changed is none: the statement still holds the entry.
std::optional<EntryProblem> ProblemOf(const AccountCheck& a, std::size_t k) {
  const KeptEntry& kept = a.kept[k];
  if (a.found[k] < 0) return EntryProblem{Kind::kGone, kept, std::nullopt, 0};
  const EntryRecord& now = a.entries[a.found[k]];
  EntryProblem problem{Kind::kChanged, kept, now, a.records[a.found[k]]};
  if (Deleted(now))
    problem.kind = Kind::kDeleted;
  else if (!SameDateAmountAndType(kept, now))
    problem.kind = Kind::kChanged;
  else if (!Verified(now))
    problem.kind = Kind::kNotVerified;
  else
    return std::nullopt;
  return problem;
}

void CheckAccount(DataFiles& files, int account, AccountCheck& a) {
  ReadEntries(files, account, a);
  FindEntries(a);
  std::vector<std::int64_t> cleared(a.checks.size(), 0);
  for (std::size_t k = 0; k < a.kept.size(); ++k) {
    StatementCheck& check = *a.checks[a.owner[k]];
    if (a.found[k] >= 0) cleared[a.owner[k]] += ClearedCents(a.entries[a.found[k]]);
    if (std::optional<EntryProblem> problem = ProblemOf(a, k)) check.problems.push_back(*problem);
  }
  for (std::size_t s = 0; s < a.checks.size(); ++s) {
    StatementCheck& check = *a.checks[s];
    check.difference_now =
        CentsOf(check.statement.ending) - CentsOf(check.statement.opening) - cleared[s];
    if (s == 0) continue;
    const std::int64_t previous = CentsOf(a.checks[s - 1]->statement.ending);
    if (previous != CentsOf(check.statement.opening)) check.previous_ending = previous;
  }
}

}  // namespace

bool StatementCheck::Holds() const {
  return problems.empty() && !previous_ending && difference_now == CentsOf(statement.difference);
}

VerifyReport VerifyStatements(DataFiles& files) {
  const KeptStatements kept = ReadKeptStatements(files);
  VerifyReport report;
  for (const StatementBlock* statement : kept.StatementsOf(0))
    report.checks.push_back({*statement, {}, 0, std::nullopt});
  std::map<int, AccountCheck> accounts;
  for (StatementCheck& check : report.checks) {
    AccountCheck& a = accounts[check.statement.account];
    a.checks.push_back(&check);
    for (const KeptEntry& entry : check.statement.entries) {
      a.kept.push_back(entry);
      a.owner.push_back(static_cast<int>(a.checks.size()) - 1);
    }
  }
  for (auto& [account, a] : accounts) CheckAccount(files, account, a);
  for (const StatementCheck& check : report.checks) report.failing += !check.Holds();
  return report;
}

}  // namespace tw

#include "reconcile/ImportRecord.h"

#include "reconcile/Money.h"
#include "reconcile/StatementsFile.h"
#include "text/DateKey.h"

namespace tw {
namespace {

// The latest date of the entries; nullopt when there are none.
std::optional<StoredDay> LatestDate(const std::vector<EntryRecord>& added,
                                    const std::vector<EntryRecord>& matched) {
  std::optional<StoredDay> latest;
  for (const auto* entries : {&added, &matched})
    for (const EntryRecord& e : *entries)
      if (!latest ||
          DateKey(e.month, e.day, e.year) > DateKey(latest->month, latest->day, latest->year))
        latest = StoredDay{e.month, e.day, e.year};
  return latest;
}

}  // namespace

bool RecordImportedStatement(DataFiles& files, int account, const std::optional<CalendarDate>& date,
                             const std::optional<std::int64_t>& ending_cents,
                             const std::vector<EntryRecord>& added,
                             const std::vector<EntryRecord>& matched) {
  StatementBlock block;
  block.kind = statement_kind::kImport;
  block.account = static_cast<std::int16_t>(account);
  if (date) {
    // The two-digit year of the entries.
    block.date = {static_cast<std::int16_t>(date->month), static_cast<std::int16_t>(date->day),
                  static_cast<std::int16_t>(date->year % 100)};
  } else if (std::optional<StoredDay> latest = LatestDate(added, matched)) {
    block.date = *latest;
  } else {
    return false;
  }
  block.balance_given = ending_cents.has_value();
  block.ending = AmountOf(ending_cents.value_or(0));
  for (const EntryRecord& entry : added) block.entries.push_back(KeptEntryOf(entry));
  for (const EntryRecord& entry : matched)
    block.entries.push_back(KeptEntryOf(entry, entry_match::kLoose));
  try {
    const KeptStatements kept = ReadKeptStatements(files);
    KeepBlock(files, block, kept.ImportOf(account));
  } catch (const ReconcileError&) {
    return false;
  }
  return true;
}

}  // namespace tw

/*
 * Reads the budget file into a BudgetBook and writes changes back record by record. Every record
 * is checked while reading, and the first bad one raises BudgetError, so a book is either complete
 * or not returned. A record of zeros is a free slot, remembered for reuse. Saving starts from a
 * fresh read, then finds each change's record by account, group and year and overwrites it, clears
 * it, or takes a slot for a new budget, all within one SaveWhole call.
 */
#include "budget/BudgetFile.h"

#include <algorithm>
#include <tuple>

#include "records/BudgetRecord.h"
#include "records/DataSet.h"
#include "store/RecordFile.h"
#include "store/Save.h"

namespace tw {
namespace {

bool AllZero(const std::vector<std::uint8_t>& bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

[[noreturn]] void Damaged(int record, const std::string& what) {
  throw BudgetError(std::string(kBudgetFile) + " is damaged: record " + std::to_string(record) +
                    " holds " + what + "; the file is left as it is");
}

// The budget a record holds, checked field by field.
Budget BudgetOf(int record, const BudgetRecord& stored) {
  Budget budget;
  budget.account = stored.account;
  budget.group = stored.group;
  budget.year = stored.year;
  if (budget.account < 1 || budget.account > kAccountCount)
    Damaged(record, "account " + std::to_string(budget.account));
  if (budget.group < kFirstBudgetGroup || budget.group > kLastBudgetGroup)
    Damaged(record, "group " + std::to_string(budget.group));
  if (!BudgetYearHeld(budget.year)) Damaged(record, "year " + std::to_string(budget.year));
  if (stored.rollover != 'Y' && stored.rollover != 'N')
    Damaged(record, "a rollover mark that is neither Y nor N");
  budget.rollover = stored.rollover == 'Y';
  budget.name = stored.name;
  for (int month = 0; month < kMonths; ++month) {
    std::optional<Cents> amount = BudgetAmount(stored.amounts[month]);
    if (!amount) Damaged(record, "an amount outside 0 to 999,999.99");
    budget.amounts[month] = *amount;
  }
  return budget;
}

void Add(BudgetBook& book, int record, const std::vector<std::uint8_t>& bytes) {
  // Free records count too, so that a budget added at the end lands after the last record of the
  // file and not on top of one.
  book.record_count = record;
  if (AllZero(bytes)) {
    book.free_records.push_back(record);
    return;
  }
  const BudgetRecord stored = DecodeBudget(bytes);
  // Zero bytes throughout were dealt with above, so an account of 0 here comes with other data
  // beside it and is no free slot.
  if (stored.account == 0) Damaged(record, "account 0 with a budget in it");
  Budget budget = BudgetOf(record, stored);
  // Keys must be unique: Find returns the first match while SaveBudgets settles on the last, and
  // they agree only when there is just one.
  if (book.Find(budget.account, budget.group, budget.year))
    Damaged(record, "a second budget of account " + std::to_string(budget.account) + ", group " +
                        std::to_string(budget.group) + " for " + std::to_string(budget.year));
  // The two lists run in parallel: records[i] is the record number of budgets[i], so both must
  // grow together.
  book.budgets.push_back(std::move(budget));
  book.records.push_back(record);
}

[[noreturn]] void CutShort() {
  throw BudgetError(std::string(kBudgetFile) + " is cut short: its last record is not whole (" +
                    std::to_string(kBudgetRecordLength) +
                    " bytes a record); the file is left as it is");
}

}  // namespace

// The file holds amounts in dollars, so 123450 cents are stored as 1234.5; reading rounds them
// back to whole cents. Account, group and year must fit 16 bits.
BudgetRecord RecordOf(const Budget& budget) {
  BudgetRecord record;
  record.account = static_cast<std::int16_t>(budget.account);
  record.group = static_cast<std::int16_t>(budget.group);
  record.year = static_cast<std::int16_t>(budget.year);
  record.rollover = budget.rollover ? 'Y' : 'N';
  record.name = budget.name;
  for (int month = 0; month < kMonths; ++month)
    record.amounts[month] = static_cast<double>(budget.amounts[month]) / 100;
  return record;
}

// The pointer leads into the book's own vector, so it holds only while the book lives and its
// budgets are not added to.
const Budget* BudgetBook::Find(int account, int group, int year) const {
  for (const Budget& budget : budgets)
    if (budget.account == account && budget.group == group && budget.year == year) return &budget;
  return nullptr;
}

BudgetBook DecodeBudgetFile(const std::string& bytes) {
  // Empty input passes this test and gives an empty book.
  if (bytes.size() % kBudgetRecordLength != 0) CutShort();
  BudgetBook book;
  const int records = static_cast<int>(bytes.size() / kBudgetRecordLength);
  for (int record = 1; record <= records; ++record) {
    const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(record - 1) * kBudgetRecordLength;
    Add(book, record, std::vector<std::uint8_t>(from, from + kBudgetRecordLength));
  }
  return book;
}

BudgetBook ReadBudgets(DataFiles& files) {
  RecordFile file(files, kBudgetFile, kBudgetRecordLength);
  if (file.cut_short()) CutShort();
  BudgetBook book;
  const int records = file.record_count();
  for (int record = 1; record <= records; ++record) Add(book, record, file.Read(record));
  return book;
}

void SaveBudgets(DataFiles& files, const std::vector<BudgetChange>& changes) {
  // A damaged or cut-short file raises its error here, before anything is written.
  const BudgetBook book = ReadBudgets(files);
  RecordFile file(files, kBudgetFile, kBudgetRecordLength);
  SaveWhole(files, [&] {
    std::vector<int> free_records = book.free_records;
    // Free records were gathered in rising order; reversed, the lowest is taken first from the
    // back. Free records 2 and 5 are used as 2, then 5.
    std::reverse(free_records.begin(), free_records.end());
    int record_count = book.record_count;
    for (const BudgetChange& change : changes) {
      const Budget& budget = change.budget;
      int record = 0;
      // The search sees the book as read, not changes made earlier in this loop, so a call should
      // hold at most one change for an account, group and year.
      for (std::size_t i = 0; i < book.budgets.size(); ++i)
        if (std::tie(book.budgets[i].account, book.budgets[i].group, book.budgets[i].year) ==
            std::tie(budget.account, budget.group, budget.year))
          record = book.records[i];
      if (change.remove) {
        // Removing a budget the file does not hold does nothing. A record cleared here is not
        // offered to later changes of the same call, only to a later save.
        if (record != 0) file.Write(record, EncodeBudget(BudgetRecord{}));
        continue;
      }
      if (record == 0) {
        if (!free_records.empty()) {
          record = free_records.back();
          free_records.pop_back();
        } else {
          // With no free record left the file grows: after 7 records the next new budget becomes
          // record 8.
          record = ++record_count;
        }
      }
      file.Write(record, EncodeBudget(RecordOf(budget)));
    }
  });
}

}  // namespace tw

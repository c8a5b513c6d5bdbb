#pragma once
// INCOME.DAT on the data drive (records/IncomeRecord.h): read whole, and
// an income added, changed or deleted, each a save of its own (store/Save.h)
// so that the file holds the change whole or not at all. A damaged file (cut
// short, or a record of no income) is refused and never written to.

#include <optional>
#include <string>
#include <vector>

#include "records/IncomeRecord.h"
#include "store/DataFiles.h"
#include "store/RecordFile.h"

namespace tw {

struct StoredIncome {
  int number = 0;  // its record
  IncomeRecord income;
};

class IncomeFile {
 public:
  explicit IncomeFile(DataFiles& files);

  // Why the file is damaged; nullopt when it is whole (or not there).
  std::optional<std::string> Damage();
  // Every record, the deleted ones too. A file not there yet holds none.
  // A damaged file raises the bad-record-number error (63) with DamageText.
  std::vector<StoredIncome> ReadAll();
  // Appends the income; returns its number. An income with a fault
  // (IncomeFault) raises the illegal-argument error (5) with why.
  int Add(const IncomeRecord& income);
  // Income `number` must be there and not deleted; else the
  // bad-record-number error (63) says so.
  void Change(int number, const IncomeRecord& income);
  void Delete(int number);

 private:
  IncomeRecord Existing(int number);

  DataFiles& files_;
  RecordFile file_;
};

// "INCOME.DAT is damaged (why); it is left as it is".
std::string DamageText(const std::string& why);

// Why a field of an income cannot be kept, or "" when every field can: the
// checks the bill form makes, for the command line and the form alike.
std::string IncomeFault(const IncomeRecord& income);

}  // namespace tw

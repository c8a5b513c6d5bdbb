/*
 * Keeps the expected income as numbered records, where an income's number is its place in the
 * file. Every read goes through ReadAll, which checks the whole file with Damage before it hands
 * out a record. Add, Change and Delete all read this way before they write, so a damaged file
 * raises an error before SaveWhole is reached. Each then writes one record inside SaveWhole.
 */
#include "forecast/IncomeFile.h"

#include "records/DataSet.h"
#include "store/Save.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

// The amounts the screens show whole ("$#######.##").
constexpr double kAmountLimit = 10'000'000;

void RefuseFaulty(const IncomeRecord& income) {
  if (const std::string why = IncomeFault(income); !why.empty())
    RaiseError(err::kIllegalArgument, why);
}

[[noreturn]] void RaiseDamaged(const std::string& why) {
  RaiseError(err::kBadRecordNumber, DamageText(why));
}

}  // namespace

IncomeFile::IncomeFile(DataFiles& files)
    : files_(files), file_(files, kIncomeFile, kIncomeRecordLength) {}

// Reports the first damage found and raises nothing for it, so a caller can ask before reading.
std::optional<std::string> IncomeFile::Damage() {
  if (file_.cut_short()) return "its last record is cut short";
  const int count = file_.record_count();
  for (int record = 1; record <= count; ++record)
    if (!DecodeIncome(file_.Read(record)))
      return "record " + std::to_string(record) + " holds no income";
  return std::nullopt;
}

std::vector<StoredIncome> IncomeFile::ReadAll() {
  if (std::optional<std::string> why = Damage()) RaiseDamaged(*why);
  std::vector<StoredIncome> incomes;
  const int count = file_.record_count();
  for (int record = 1; record <= count; ++record)
    incomes.push_back({record, *DecodeIncome(file_.Read(record))});
  return incomes;
}

IncomeRecord IncomeFile::Existing(int number) {
  const std::vector<StoredIncome> incomes = ReadAll();
  // The range is tested before the index is used. A deleted income counts as not there, so it can
  // be neither changed nor deleted again.
  if (number < 1 || number > static_cast<int>(incomes.size()) || incomes[number - 1].income.deleted)
    RaiseError(err::kBadRecordNumber, "no income number " + std::to_string(number));
  return incomes[number - 1].income;
}

int IncomeFile::Add(const IncomeRecord& income) {
  RefuseFaulty(income);
  // Deleted records count too, so a number is not given out twice: with three records, the second
  // deleted, the next income is number 4.
  const int number = static_cast<int>(ReadAll().size()) + 1;
  SaveWhole(files_, [&] { file_.Write(number, EncodeIncome(income)); });
  return number;
}

void IncomeFile::Change(int number, const IncomeRecord& income) {
  // Called for its checks alone: a wrong number or a damaged file is reported before any fault in
  // the new values.
  Existing(number);
  RefuseFaulty(income);
  SaveWhole(files_, [&] { file_.Write(number, EncodeIncome(income)); });
}

void IncomeFile::Delete(int number) {
  IncomeRecord deleted = Existing(number);
  // The record stays in the file with its mark set, so the incomes after it keep their numbers.
  deleted.deleted = true;
  SaveWhole(files_, [&] { file_.Write(number, EncodeIncome(deleted)); });
}

std::string DamageText(const std::string& why) {
  return std::string(kIncomeFile) + " is damaged (" + why + "); it is left as it is";
}

std::string IncomeFault(const IncomeRecord& income) {
  if (income.account < 1 || income.account > kAccountCount)
    return "the account must be 1-" + std::to_string(kAccountCount);
  if (income.month < 1 || income.month > 12) return "the month must be 1-12";
  // The day is not checked against the month: the 31st is accepted for April too.
  if (income.day < 1 || income.day > 31) return "the day must be 1-31";
  if (income.year < 1 || income.year > 99) return "the year must be 1-99";
  if (income.repeat != kMonthlyIncome && income.repeat != kYearlyIncome &&
      income.repeat != kOnceIncome)
    return "the repeat must be monthly, yearly or once";
  // Written as !(amount > 0) so that a value that is not a number is refused as well.
  if (!(income.amount > 0) || income.amount >= kAmountLimit)
    return "the amount must be above 0 and below 10,000,000";
  return "";
}

}  // namespace tw

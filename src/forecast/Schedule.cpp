/*
 * Gathers the bills, the income and the account balances of a data set into one Schedule.
 * ReadBills and ReadIncome pass each live record through Fault, then put it in `items` or, with
 * the reason, in `left_out`. Both give their items dates in the same bill form, so later code can
 * step through either kind alike. ReadAccounts fills in the starting balances.
 */
#include "forecast/Schedule.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "forecast/IncomeFile.h"
#include "records/EntryTypes.h"
#include "text/CalendarDate.h"

namespace tw {
namespace {

// Why an item cannot be placed, "" when it can.
std::string Fault(int account, int month, int day, int year, char repeat) {
  // The first fault found is the one reported, so a record with several shows one reason.
  if (account < 1 || account > kAccountCount) return "no such checking account";
  if (!CalendarDateOf(month, day, year)) return "no such date";
  if (std::string_view("MYN").find(repeat) == std::string_view::npos) return "no such repeat";
  return "";
}

// The file read-only; null when it is not there.
std::unique_ptr<RandomFile> OpenIfThere(DataFiles& files, const std::string& name) {
  const std::string path = files.data_drive + name;
  if (!files.disk().Exists(path)) return nullptr;
  return files.disk().OpenRandomReadOnly(path, kEntryRecordLength);
}

void ReadBills(DataFiles& files, Schedule& schedule) {
  std::unique_ptr<RandomFile> file = OpenIfThere(files, kUnpaidFile);
  if (!file) return;
  EntryBytes bytes{};
  file->Read(kHeaderRecord, bytes.data());
  // The header tells where the next record would go, but the file may be shorter. With a next
  // record of 12 and 9 records in the file, reading stops at 9.
  const int last =
      std::min<int>(DecodeHeader(bytes, nullptr).next_record - 1, file->record_count());
  for (int record = kFirstEntryRecord; record <= last; ++record) {
    file->Read(record, bytes.data());
    const EntryRecord bill = DecodeEntry(bytes);
    // Paid and deleted bills are no bills any more.
    if (bill.type == entry_type::kDeleted) continue;
    const std::string payee = TrimmedText(bill.remarks);
    // A record of another type is listed as left out, not passed over in silence as a deleted one
    // is.
    const std::string why =
        bill.type != entry_type::kUnpaidBill
            ? "no unpaid bill"
            : Fault(bill.group_number, bill.month, bill.day, bill.year, bill.tax_flag);
    if (!why.empty()) {
      schedule.left_out.push_back({kUnpaidFile, record, payee, why});
      continue;
    }
    schedule.items.push_back(
        {ScheduledKind::kBill, record - 1, bill.group_number, payee, bill.amount, bill});
  }
}

void ReadIncome(DataFiles& files, Schedule& schedule) {
  // ReadAll raises an error on a damaged file, which ends the whole reading of the schedule.
  for (const StoredIncome& stored : IncomeFile(files).ReadAll()) {
    const IncomeRecord& income = stored.income;
    if (income.deleted) continue;
    const std::string payee = TrimmedText(income.payee);
    const std::string why =
        Fault(income.account, income.month, income.day, income.year, income.repeat);
    if (!why.empty()) {
      schedule.left_out.push_back({kIncomeFile, stored.number, payee, why});
      continue;
    }
    EntryRecord dates;
    dates.type = entry_type::kUnpaidBill;
    dates.month = income.month;
    dates.day = income.day;
    dates.year = income.year;
    // The repeat goes into tax_flag because that is where a bill carries its own.
    dates.tax_flag = income.repeat;
    schedule.items.push_back(
        {ScheduledKind::kIncome, stored.number, income.account, payee, income.amount, dates});
  }
}

void ReadAccounts(DataFiles& files, Schedule& schedule) {
  for (int k = 1; k <= kAccountCount; ++k) {
    std::unique_ptr<RandomFile> file = OpenIfThere(files, CheckFileName(k));
    // An account whose file is absent or has no header record keeps the defaults: not present,
    // with balance and minimum zero.
    if (!file || file->record_count() < kHeaderRecord) continue;
    EntryBytes bytes{};
    file->Read(kHeaderRecord, bytes.data());
    const AccountHeader header = DecodeHeader(bytes, nullptr);
    schedule.accounts[k] = {true, header.balance, header.minimum_balance};
  }
}

}  // namespace

std::string TrimmedText(const std::string& cp437) {
  std::string text = cp437;
  // Zero bytes become blanks first, so that padding of either kind is trimmed from the end; one
  // inside the text stays as a blank. A text of nothing else comes out empty.
  for (char& c : text)
    if (c == '\0') c = ' ';
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

Schedule ReadSchedule(DataFiles& files) {
  Schedule schedule;
  // Bills are read before income, which gives `items` the order its declaration promises.
  ReadBills(files, schedule);
  ReadIncome(files, schedule);
  ReadAccounts(files, schedule);
  return schedule;
}

}  // namespace tw

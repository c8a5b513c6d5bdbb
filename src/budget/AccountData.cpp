#include "budget/AccountData.h"

#include <algorithm>

#include "records/DataSet.h"
#include "records/EntryTypes.h"
#include "records/Int16.h"
#include "records/LedgerNames.h"
#include "records/Mbf.h"
#include "records/Records.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

// Names files hold at most 99 names after their two leading records.
constexpr int kMostNames = 99;

// The file's bytes; none when it is not there.
std::string BytesOf(DataFiles& files, const std::string& name) {
  try {
    return files.disk().ReadBytes(files.data_drive + name);
  } catch (const DeviceError& e) {
    if (e.code() == err::kFileNotFound) return {};
    throw;
  }
}

std::vector<std::string> GroupNames(const std::string& bytes) {
  std::vector<std::string> names;
  if (bytes.size() < static_cast<std::size_t>(kNameRecordLength)) return names;
  const int next = GetInt16(reinterpret_cast<const std::uint8_t*>(bytes.data()));
  const int count = std::clamp(next - kFirstNameRecord, 0, kMostNames);
  for (int i = 0; i < count; ++i) {
    const std::size_t from = static_cast<std::size_t>(kFirstNameRecord - 1 + i) * kNameRecordLength;
    // Names the header counts beyond the end read as blanks.
    std::string name = from < bytes.size() ? bytes.substr(from, kNameRecordLength) : "";
    name.resize(kNameRecordLength, ' ');
    std::replace(name.begin(), name.end(), '\0', ' ');
    names.push_back(name);
  }
  return names;
}

// Adds the spending of every entry the header counts, as far as the file
// holds them, into the months of the range.
void AddSpending(const std::string& bytes, MonthRange range,
                 std::vector<std::vector<double>>& sums) {
  if (bytes.size() < static_cast<std::size_t>(kEntryRecordLength)) return;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const int held = static_cast<int>(bytes.size() / kEntryRecordLength);
  const int last = std::min<int>(GetInt16(data + header_field::kNextRecord) - 1, held);
  for (int record = kFirstEntryRecord; record <= last; ++record) {
    const std::uint8_t* entry = data + static_cast<std::size_t>(record - 1) * kEntryRecordLength;
    if (!IsSpending(static_cast<char>(entry[entry_field::kType]))) continue;
    const int month = GetInt16(entry + entry_field::kMonth);
    const int day = GetInt16(entry + entry_field::kDay);
    const int year = CalendarYearOf(GetInt16(entry + entry_field::kYear));
    if (month < 1 || month > kMonths || day < 1 || day > 31 || year == 0) continue;
    const int at = MonthIndex(year, month) - range.first;
    if (at < 0 || at >= range.count) continue;
    int group = GetInt16(entry + entry_field::kGroup);
    if (group < 0 || group > kOutOfRangeGroup - 1) group = kOutOfRangeGroup;
    sums[at][group] += FromMbf(entry + entry_field::kAmount);
  }
}

}  // namespace

std::string AccountData::StoredName(int group) const {
  if (group < 1 || group > static_cast<int>(stored_names.size()))
    return std::string(kNameRecordLength, ' ');
  return stored_names[group - 1];
}

AccountData ReadAccountData(DataFiles& files, int account, MonthRange range) {
  AccountData data;
  data.account = account;
  data.stored_names = GroupNames(BytesOf(files, GroupFileName(account)));
  data.ledger_names = GroupLedgerNames(data.stored_names);
  // Each month's sums are added up as the summary of purchases adds them,
  // then taken to the cent.
  std::vector<std::vector<double>> sums(range.count, std::vector<double>(kOutOfRangeGroup + 1));
  if (range.count > 0) AddSpending(BytesOf(files, CheckFileName(account)), range, sums);
  data.spent.resize(range.count);
  for (int month = 0; month < range.count; ++month)
    for (int group = 0; group <= kOutOfRangeGroup; ++group)
      data.spent[month][group] = ToCents(sums[month][group]);
  return data;
}

}  // namespace tw

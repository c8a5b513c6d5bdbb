#include "export/LeftOut.h"

#include <string_view>

#include "records/DataSet.h"
#include "records/DumpFormat.h"
#include "text/CalendarDate.h"

namespace tw {
namespace {

bool IsBill(const LeftOutEntry& left_out) {
  return left_out.file == kUnpaidFile;
}

const char* NumberWord(const LeftOutEntry& left_out) {
  if (IsBill(left_out)) return " bill ";
  return left_out.file == kIncomeFile ? " income " : " entry ";
}

std::string_view ReasonText(const LeftOutEntry& left_out) {
  switch (left_out.reason) {
    case LeftOutReason::kDeleted:
      return IsBill(left_out) ? "paid or deleted" : "deleted";
    case LeftOutReason::kNoSuchDate:
      return "no such date";
    case LeftOutReason::kNoSuchType:
      return "no such type";
    case LeftOutReason::kNoSuchAccount:
      return "no such checking account";
    case LeftOutReason::kNoSuchRecurrence:
      return "no such recurrence";
  }
  return {};
}

}  // namespace

std::string DescribeLeftOut(const LeftOutEntry& left_out) {
  const EntryRecord& entry = left_out.entry;
  std::string type = ShownText(std::string_view(&entry.type, 1));
  std::string what = (type.empty() ? "?" : type) + " " +
                     StoredDateText(entry.month, entry.day, entry.year) + " $" +
                     FormatAmount(entry.amount);
  if (std::string remarks = ShownText(entry.remarks); !remarks.empty()) what += " " + remarks;
  return left_out.file + NumberWord(left_out) + std::to_string(left_out.number) + " (" + what +
         "): " + std::string(ReasonText(left_out));
}

}  // namespace tw

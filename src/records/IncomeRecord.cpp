#include "records/IncomeRecord.h"

#include <algorithm>

#include "records/Int16.h"
#include "records/Mbf.h"

namespace tw {

std::vector<std::uint8_t> EncodeIncome(const IncomeRecord& income) {
  using namespace income_field;
  std::vector<std::uint8_t> bytes(kIncomeRecordLength, 0);
  bytes[kState] = static_cast<std::uint8_t>(income.deleted ? kDeletedIncomeState : kIncomeState);
  PutInt16(&bytes[kAccount], income.account);
  PutInt16(&bytes[kMonth], income.month);
  PutInt16(&bytes[kDay], income.day);
  PutInt16(&bytes[kYear], income.year);
  bytes[kRepeat] = static_cast<std::uint8_t>(income.repeat);
  const auto amount = ToMbf(income.amount);
  std::copy(amount.begin(), amount.end(), bytes.begin() + kAmount);
  for (int i = 0; i < kPayeeWidth; ++i)
    bytes[kPayee + i] = i < static_cast<int>(income.payee.size())
                            ? static_cast<std::uint8_t>(income.payee[i])
                            : static_cast<std::uint8_t>(' ');
  return bytes;
}

std::optional<IncomeRecord> DecodeIncome(const std::vector<std::uint8_t>& bytes) {
  using namespace income_field;
  if (bytes.size() != static_cast<std::size_t>(kIncomeRecordLength)) return std::nullopt;
  const char state = static_cast<char>(bytes[kState]);
  if (state != kIncomeState && state != kDeletedIncomeState) return std::nullopt;
  IncomeRecord income;
  income.deleted = state == kDeletedIncomeState;
  income.account = GetInt16(&bytes[kAccount]);
  income.month = GetInt16(&bytes[kMonth]);
  income.day = GetInt16(&bytes[kDay]);
  income.year = GetInt16(&bytes[kYear]);
  income.repeat = static_cast<char>(bytes[kRepeat]);
  income.amount = FromMbf(&bytes[kAmount]);
  income.payee.assign(bytes.begin() + kPayee, bytes.begin() + kPayee + kPayeeWidth);
  return income;
}

}  // namespace tw

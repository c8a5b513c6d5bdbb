#pragma once
// INCOME.DAT, the expected income: money the user expects into a checking
// account, once or again every month or year, as the unpaid bills are the
// money expected out. Fixed records of 43 bytes from record 1, no header;
// a record's number is the income's number. A deleted income keeps its
// record, marked, so the numbers of the others never change.
//
//   byte  0      state: I an income, Z deleted
//   bytes 1-2    the checking account, 1-10
//   bytes 3-8    the first date: month, day, two-digit year (16-bit each)
//   byte  9      repeat: M monthly, Y yearly, N once (the bills' letters)
//   bytes 10-17  the amount, an MBF double
//   bytes 18-42  the payee, 25 characters of code page 437, blank-filled

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tw {

inline constexpr int kIncomeRecordLength = 43;

namespace income_field {
inline constexpr int kState = 0, kAccount = 1, kMonth = 3, kDay = 5, kYear = 7, kRepeat = 9,
                     kAmount = 10, kPayee = 18, kPayeeWidth = 25;
}  // namespace income_field

inline constexpr char kIncomeState = 'I';
inline constexpr char kDeletedIncomeState = 'Z';

inline constexpr char kMonthlyIncome = 'M';
inline constexpr char kYearlyIncome = 'Y';
inline constexpr char kOnceIncome = 'N';

struct IncomeRecord {
  bool deleted = false;
  std::int16_t account = 1;
  std::int16_t month = 0;
  std::int16_t day = 0;
  std::int16_t year = 0;
  char repeat = kOnceIncome;
  double amount = 0;
  std::string payee = std::string(income_field::kPayeeWidth, ' ');  // always this wide
  bool operator==(const IncomeRecord&) const = default;
};

// A payee longer than its width is cut. An amount beyond MBF's range raises
// the overflow error (6).
std::vector<std::uint8_t> EncodeIncome(const IncomeRecord& income);
// nullopt when `bytes` are no income record: not 43 bytes, or a state byte
// that is neither I nor Z.
std::optional<IncomeRecord> DecodeIncome(const std::vector<std::uint8_t>& bytes);

}  // namespace tw

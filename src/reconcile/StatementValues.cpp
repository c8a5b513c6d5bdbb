/*
 * Reads a typed date or balance and gives nullopt for whatever it cannot take whole. The date
 * reader moves one position through the text with Digits and Separator, then leaves the calendar
 * and year range to Checked. Balances pass through AmountValue and then the bound in
 * StatementCents.
 */
#include "reconcile/StatementValues.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "reconcile/Money.h"
#include "text/CalendarDate.h"
#include "text/TextValues.h"

namespace tw {
namespace {

// The digits of `text` from `at`: at least `least` and at most `most` of
// them; `at` moves past them.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t least,
                          std::size_t most) {
  std::size_t end = at;
  while (end < text.size() && end - at < most &&
         std::isdigit(static_cast<unsigned char>(text[end])))
    ++end;
  // On failure `at` stays where it was. The callers ask for four digits at most, so the conversion
  // below cannot overflow.
  if (end - at < least) return std::nullopt;
  const int value = std::atoi(std::string(text.substr(at, end - at)).c_str());
  at = end;
  return value;
}

bool Separator(std::string_view text, std::size_t& at, char separator) {
  if (at >= text.size() || text[at] != separator) return false;
  ++at;
  return true;
}

// The full year of a two-digit one, as the export reads the entries' years.
int FullYear(int two_digits) {
  // 69 becomes 1969 and 68 becomes 2068; 0 becomes 2000, which Checked refuses.
  return two_digits >= 69 ? 1900 + two_digits : 2000 + two_digits;
}

std::optional<StoredDay> Checked(int year, int month, int day) {
  // The month is tested before DaysInMonth is called with it. The range spans one hundred years,
  // so the two digits kept stand for a single year.
  if (year < 1969 || year > 2068 || year == 2000 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    return std::nullopt;
  return StoredDay{static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
                   static_cast<std::int16_t>(year % 100)};
}

}  // namespace

std::optional<StoredDay> ReadStatementDate(std::string_view text) {
  std::size_t at = 0;
  std::optional<int> first = Digits(text, at, 1, 4);
  if (!first) return std::nullopt;
  std::optional<StoredDay> date;
  // The count of leading digits and the separator choose the form: "2024-01-31" or "1/31/24".
  // Three leading digits fit neither, and the date stays empty.
  if (at == 4 && Separator(text, at, '-')) {
    std::optional<int> month = Digits(text, at, 2, 2);
    if (!month || !Separator(text, at, '-')) return std::nullopt;
    std::optional<int> day = Digits(text, at, 2, 2);
    if (day) date = Checked(*first, *month, *day);
  } else if (at <= 2 && Separator(text, at, '/')) {
    std::optional<int> day = Digits(text, at, 1, 2);
    if (!day || !Separator(text, at, '/')) return std::nullopt;
    std::optional<int> year = Digits(text, at, 2, 2);
    if (year) date = Checked(FullYear(*year), *first, *day);
  }
  // Refuses leftover text: "01/31/2024" reads 20 as its year and stops at position 8 of 10.
  if (at != text.size()) return std::nullopt;
  return date;
}

std::optional<std::int64_t> StatementCents(double amount) {
  // Far beyond the bound before cents are counted, which could not hold it.
  if (!(std::fabs(amount) < 1e12)) return std::nullopt;
  const std::int64_t cents = CentsOf(amount);
  // The bound itself is allowed: 1,000,000.00 passes and 1,000,000.01 does not.
  if (cents > kLargestStatementCents || cents < -kLargestStatementCents) return std::nullopt;
  return cents;
}

std::optional<std::int64_t> ReadStatementBalance(std::string_view text) {
  if (text.find_first_not_of(" \t") == std::string_view::npos) return std::nullopt;
  std::optional<double> amount = AmountValue(text);
  return amount ? StatementCents(*amount) : std::nullopt;
}

}  // namespace tw

/*
 * Builds an entry from a statement line: the sign of the cents separates deposits from spending,
 * and CheckNumberOf separates checks from withdrawals.
 */
#include "import/Mapping.h"

#include "import/DateFormat.h"
#include "import/Payee.h"

namespace tw {

int CheckNumberOf(const StatementLine& line) {
  const std::string& number = line.check_number;
  // The length test keeps stoi from overflowing: "12345" returns 0 here, and ToEntry then puts it
  // before the payee.
  if (line.cents >= 0 || number.empty() || number.size() > 4) return 0;
  int value = std::stoi(number);
  return value <= kLargestCheckNumber ? value : 0;
}

EntryRecord ToEntry(const StatementLine& line, std::int16_t last_check_number, int default_group) {
  EntryRecord entry;
  entry.month = static_cast<std::int16_t>(line.date.month);
  entry.day = static_cast<std::int16_t>(line.date.day);
  entry.year = static_cast<std::int16_t>(TwoDigitYear(line.date.year).value_or(0));
  entry.verified_flag = 'N';
  entry.amount = static_cast<double>(line.cents < 0 ? -line.cents : line.cents) / 100;
  entry.check_number = last_check_number;
  std::string payee = line.payee;
  if (line.cents > 0) {
    entry.type = line.interest ? 'I' : 'D';
    entry.tax_flag = ' ';
    entry.group_number = 0;
  } else {
    int check = CheckNumberOf(line);
    entry.type = check > 0 ? 'C' : 'W';
    if (check > 0) entry.check_number = static_cast<std::int16_t>(check);
    // The number goes in front before PayeeRemarks cuts the text, so a long payee loses its end
    // and not the number.
    if (check == 0 && !line.check_number.empty()) payee = "#" + line.check_number + " " + payee;
    entry.tax_flag = 'N';
    entry.group_number = static_cast<std::int16_t>(line.group.value_or(default_group));
  }
  entry.remarks = PayeeRemarks(payee);
  return entry;
}

}  // namespace tw

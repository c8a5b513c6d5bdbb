#include "console/Clock.h"

#include <cctype>
#include <cstdio>
#include <ctime>

#include "text/CalendarDate.h"

namespace tw {
namespace {

// True for a real calendar date written as "MM-DD-YYYY".
bool IsDate(const std::string& text) {
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return false;
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  int month = std::stoi(text.substr(0, 2));
  int day = std::stoi(text.substr(3, 2));
  int year = std::stoi(text.substr(6, 4));
  return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

}  // namespace

std::string Clock::Today() const {
  if (IsDate(override_)) return override_;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[40];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900);
  return text;
}

}  // namespace tw

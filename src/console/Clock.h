#pragma once
// The system date as "MM-DD-YYYY"; TALLYWIX_TODAY overrides it when it is a
// real date in that form (anything else is ignored and the real date used).

#include <string>
#include <utility>

namespace tw {

class Clock {
 public:
  // `today_override` is the value of TALLYWIX_TODAY ("" for the real date).
  explicit Clock(std::string today_override = {}) : override_(std::move(today_override)) {}
  std::string Today() const;

 private:
  std::string override_;
};

}  // namespace tw

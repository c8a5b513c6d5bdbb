#pragma once
// The system date as "MM-DD-YYYY"; TALLYWIX_TODAY overrides it.

#include <string>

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

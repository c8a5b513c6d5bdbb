/*
 * Reads the bills and income for the forecast screens, testing the income file for damage before
 * it builds the schedule, and turns the session's clock date into a day number.
 */
#include "companion/ForecastScreens.h"
#include "forecast/IncomeFile.h"
#include "kit/ErrorHandler.h"
#include "text/CalendarDate.h"

namespace tw {

namespace place {
inline constexpr Place kReadSchedule{7301};
}  // namespace place

std::optional<Schedule> ReadScreenSchedule(Session& s, std::string& why) {
  std::optional<Schedule> schedule;
  if (Attempt(s, place::kReadSchedule, [&] {
        schedule.reset();
        if (std::optional<std::string> damage = IncomeFile(s.files).Damage()) {
          // Leaves the schedule empty, which sends callers to `why`.
          why = DamageText(*damage);
          return;
        }
        schedule = ReadSchedule(s.files);
      }) == StepResult::kSkipped)
    why = "The data files cannot be read.";
  return schedule;
}

int ScreenToday(const Session& s) {
  return DayNumber(DateOfClockText(s.clock.Today()));
}

}  // namespace tw

// Bills Ahead and Forecast: its menu, and the bills ahead and the forecast
// of an account, each from its form.

#include "companion/Companion.h"
#include "companion/ForecastScreens.h"
#include "kit/Menu.h"

namespace tw {

namespace {

// The report of what cannot be shown: why, in its heading.
ForecastReport WhyNothing(std::string_view title, const std::string& why) {
  ForecastReport report;
  // The reason is the second heading line, highlighted; the report gets no rows of its own.
  report.heading = {{std::string(title)}, {why, true}};
  return report;
}

void RunBillsAhead(Session& s) {
  // Esc on the report comes back to the form, and Esc on the form ends the loop and returns to the
  // menu. The schedule is read anew for each report.
  while (AskAheadForm(s, true)) {
    std::string why;
    const std::optional<Schedule> schedule = ReadScreenSchedule(s, why);
    const ForecastReport report =
        schedule ? BillsAheadReport(*schedule, s.account_names, s.companion.bills_account,
                                    ScreenToday(s), s.companion.bills_days)
                 : WhyNothing("BILLS AHEAD", why);
    ShowReportScreen(s, report, "PgUp PgDn: pages   P: printer   Esc: back",
                     [&](int letter) -> std::optional<std::string> {
                       // Without a schedule P is passed over like a letter that has no meaning
                       // here, so the page that says why is not printed.
                       if (letter != 'P' || !schedule) return std::nullopt;
                       return PrintReport(s, report);
                     });
  }
}

void RunForecastOfAccount(Session& s) {
  while (AskAheadForm(s, false)) {
    std::string why;
    const std::optional<Schedule> schedule = ReadScreenSchedule(s, why);
    if (!schedule) {
      ShowReportScreen(s, WhyNothing("FORECAST", why), "Esc: back",
                       [](int) { return std::nullopt; });
      continue;
    }
    // Worked out once for each form filled in, then shared by the report, the graph and the
    // picture, so the three show the same figures.
    const Forecast forecast =
        ForecastOf(*schedule, s.companion.account, ScreenToday(s), s.companion.forecast_days);
    const ForecastReport report = ForecastOfAccountReport(*schedule, forecast, s.account_names);
    ShowReportScreen(s, report, "PgUp PgDn: pages   G: graph   S: SVG picture   P: printer",
                     [&](int letter) -> std::optional<std::string> {
                       if (letter == 'P') return PrintReport(s, report);
                       if (letter == 'S') return SaveForecastPicture(s, forecast, report);
                       if (letter != 'G') return std::nullopt;
                       RunForecastGraph(s, forecast, report);
                       // An empty text says that the key was answered with nothing to report;
                       // nullopt would pass it over as unknown.
                       return std::string();
                     });
  }
}

}  // namespace

void RunForecastMenu(Session& s) {
  MenuTable table{
      .frame_label = s.owner_name,
      .title = "BILLS AHEAD AND FORECAST",
      .prompt = "Select a list:",
      .items = {"1. Bills Ahead", "2. Forecast of an Account", "3. Expected Income"},
      .choices = {{kEscMark, GoTo(Destination::kMainMenu)}},
      .before_choice = nullptr,
  };
  // Wraps a screen as a menu choice that shows this menu again when the screen returns. The inner
  // function copies the `screen` pointer, since it is called long after this parameter is gone.
  auto run = [](void (*screen)(Session&)) {
    return [screen](Session& session) -> ChoiceResult {
      screen(session);
      return kShowMenuAgain;
    };
  };
  // The keys have to match the numbers written in the items above.
  table.choices.push_back({"1", run(RunBillsAhead)});
  table.choices.push_back({"2", run(RunForecastOfAccount)});
  table.choices.push_back({"3", run(RunIncomeScreen)});
  RunMenu(s, table);
}

}  // namespace tw

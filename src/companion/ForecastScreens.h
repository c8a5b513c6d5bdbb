#pragma once
// The screens of Bills Ahead and Forecast: what they read, the report shown
// a page at a time, on the printer, as a graph and as a picture, and the
// expected income's list and form.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Session.h"
#include "forecast/ForecastReport.h"
#include "forecast/Projection.h"
#include "forecast/Schedule.h"

namespace tw {

// The bills and income of the data drive; nullopt, with why on `why`, when
// INCOME.DAT is damaged or a file cannot be read (the error handler has
// had the failure).
std::optional<Schedule> ReadScreenSchedule(Session& s, std::string& why);
// Today, as the program sees it, as a day number.
int ScreenToday(const Session& s);

// Shows the report a page at a time (PgUp, PgDn) until Esc: its heading
// from row 4, its column titles, its rows (the highlighted ones in the
// highlight colours) and what was left out. `hint` goes on row 25; a
// letter `on_letter` answers (with the text for the status rows) is its
// key, any other is passed over.
using LetterKey = std::function<std::optional<std::string>(int letter)>;
void ShowReportScreen(Session& s, const ForecastReport& report, std::string_view hint,
                      const LetterKey& on_letter);

// The report on the printer through the report output, a page of 50 rows
// at a time under its heading; returns what the status rows say.
std::string PrintReport(Session& s, const ForecastReport& report);

// The form of the bills ahead (an account 1-10, or 0 for every one) or of
// the forecast (an account 1-10), and the days ahead; false on Esc.
bool AskAheadForm(Session& s, bool bills);

// The forecast's graph on the screen until Esc: S writes its picture, P
// prints the forecast.
void RunForecastGraph(Session& s, const Forecast& forecast, const ForecastReport& report);
// The picture of the graph as an SVG document, and the picture written to
// the data drive ("forecast1-011527-041527.svg"): what the status rows say.
std::string ForecastSvg(const Forecast& forecast, const ForecastReport& report);
std::string SaveForecastPicture(Session& s, const Forecast& forecast, const ForecastReport& report);

// The expected income: its list with the numbers, A adds, C changes, D
// deletes, Esc leaves.
void RunIncomeScreen(Session& s);

}  // namespace tw

#pragma once
// Every date comparison (due bills, searches, report periods, sorting)
// compares these keys: two-digit years have no century.

namespace tw {

// year x 10000 + month x 100 + day.
constexpr int DateKey(int month, int day, int year) { return year * 10000 + month * 100 + day; }

}  // namespace tw

#pragma once
// The texts and colours the graph screen, the printout and the SVG picture
// share.

#include <string>
#include <string_view>

#include "Session.h"
#include "companion/Graph.h"

namespace tw {

inline constexpr std::string_view kNothingToShow = "Nothing to show in this period";
inline constexpr std::string_view kBelowZero = "below zero";

// "check1.dat: header points past the end of the file, 2 entries left out".
std::string LeftOutText(const LeftOut& left_out);

bool HasNegative(const Graph& graph);

// "Jan" .. "Dec", and a two-digit year as "'85".
std::string_view MonthName(int month);
std::string YearText(int year);

// An axis mark in whole dollars ("$1000", "-$250"), and an amount in
// dollars and cents ("$650.00"), without blanks.
std::string AxisAmount(double value);
std::string Amount(double value);

// A series colour as drawn on the normal background: the normal text colour
// when the two would be the same.
int BarColor(const Session& s, int color);

// The picture's file name: the graph's stem and its period,
// "balance1-010185-123185.svg".
std::string PictureName(const Graph& graph);

}  // namespace tw

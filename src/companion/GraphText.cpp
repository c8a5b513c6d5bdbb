#include "companion/GraphText.h"

#include <array>
#include <cstdio>

#include "text/FormatTemplate.h"

namespace tw {
namespace {

std::string WithoutBlanks(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

std::string LeftOutText(const LeftOut& left_out) {
  std::string text = left_out.file + ":";
  std::string sep = " ";
  if (left_out.missing) {
    text += sep + "not found";
    sep = ", ";
  }
  if (left_out.header_past_end) {
    text += sep + "header points past the end of the file";
    sep = ", ";
  }
  if (left_out.entries > 0) {
    text += sep + std::to_string(left_out.entries) +
            (left_out.entries == 1 ? " entry left out" : " entries left out");
  }
  return text;
}

bool HasNegative(const Graph& graph) {
  for (const MonthValues& month : graph.months)
    for (double value : month.values)
      if (value < 0) return true;
  for (const BarValue& bar : graph.bars)
    if (bar.value < 0) return true;
  return false;
}

std::string_view MonthName(int month) {
  static constexpr std::array<std::string_view, 12> kNames = {
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

std::string YearText(int year) {
  char text[8];
  std::snprintf(text, sizeof text, "'%02d", year % 100);
  return text;
}

std::string AxisAmount(double value) {
  return WithoutBlanks(FormatTemplate("$$###########", {value}));
}

std::string Amount(double value) {
  return WithoutBlanks(FormatTemplate("$$#########.##", {value}));
}

int BarColor(const Session& s, int color) {
  return color == s.colors.normal_bg ? s.colors.normal_fg : color;
}

std::string PictureName(const Graph& graph) {
  const ReportPeriod& p = graph.period;
  char text[64];
  std::snprintf(text, sizeof text, "%s-%02d%02d%02d-%02d%02d%02d.svg", graph.file_stem.c_str(),
                p.from_month, p.from_day, p.from_year, p.to_month, p.to_day, p.to_year);
  return text;
}

}  // namespace tw

#include "companion/SvgWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "companion/SvgTextWidth.h"
#include "text/Cp437.h"

namespace tw {
namespace {

// Blank room kept between a text and the edge it would have run over.
constexpr double kTextMargin = 20;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string Escaped(std::string_view cp437) {
  std::string utf8 = Cp437ToUtf8(cp437);
  std::string text;
  for (char c : utf8) {
    switch (c) {
      case '&':
        text += "&amp;";
        break;
      case '<':
        text += "&lt;";
        break;
      case '>':
        text += "&gt;";
        break;
      case '"':
        text += "&quot;";
        break;
      default:
        text += c;
    }
  }
  return text;
}

std::string RectElement(double x, double y, double width, double height, std::string_view fill,
                        double opacity = 1) {
  std::string rect = "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" +
                     Number(width) + "\" height=\"" + Number(height) + "\" fill=\"" +
                     std::string(fill) + "\"";
  if (opacity < 1) rect += " fill-opacity=\"" + Number(opacity) + "\"";
  return rect + "/>\n";
}

}  // namespace

SvgWriter::SvgWriter(int width, int height) : width_(width), height_(height) {}

void SvgWriter::Rect(double x, double y, double width, double height, std::string_view fill,
                     double opacity) {
  body_ += RectElement(x, y, width, height, fill, opacity);
}

void SvgWriter::Line(double x1, double y1, double x2, double y2, std::string_view stroke) {
  body_ += "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
           "\" y2=\"" + Number(y2) + "\" stroke=\"" + std::string(stroke) + "\"/>\n";
}

void SvgWriter::Polyline(const std::vector<std::pair<double, double>>& points,
                         std::string_view stroke, double width) {
  std::string list;
  for (const auto& [x, y] : points) list += (list.empty() ? "" : " ") + Number(x) + "," + Number(y);
  body_ += "<polyline points=\"" + list + "\" fill=\"none\" stroke=\"" + std::string(stroke) +
           "\" stroke-width=\"" + Number(width) + "\"/>\n";
}

void SvgWriter::Text(double x, double y, std::string_view cp437, std::string_view anchor, int size,
                     std::string_view fill, bool bold) {
  const double width = SvgTextWidth(cp437, size, bold);
  const double left = x - (anchor == "end" ? width : anchor == "middle" ? width / 2 : 0);
  leftmost_ = std::min(leftmost_, left);
  rightmost_ = std::max(rightmost_, left + width);
  body_ += "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" font-size=\"" +
           std::to_string(size) + "\" text-anchor=\"" + std::string(anchor) + "\" fill=\"" +
           std::string(fill) + "\"" + (bold ? " font-weight=\"bold\"" : "") + ">" + Escaped(cp437) +
           "</text>\n";
}

// The picture reaches from the leftmost text (or 0) to the rightmost one
// (or the width given), each with its margin; the white ground covers it.
std::string SvgWriter::Finish() {
  const int left = leftmost_ < 0 ? static_cast<int>(std::floor(leftmost_ - kTextMargin)) : 0;
  const int right = std::max(width_, static_cast<int>(std::ceil(rightmost_ + kTextMargin)));
  const std::string width = std::to_string(right - left);
  const std::string height = std::to_string(height_);
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "width=\"" +
      width + "\" height=\"" + height + "\" viewBox=\"" + std::to_string(left) + " 0 " + width +
      " " + height + "\" font-family=\"sans-serif\">\n";
  out += RectElement(left, 0, right - left, height_, "#ffffff");
  out += body_ + "</svg>\n";
  return out;
}

std::string_view PictureColor(int color) {
  static constexpr std::array<std::string_view, 8> kDark = {
      "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#555555"};
  return kDark[static_cast<std::size_t>(color) % 8];
}

}  // namespace tw

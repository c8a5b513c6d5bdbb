#include "companion/SvgWriter.h"

#include <array>
#include <cstdio>

#include "text/Cp437.h"

namespace tw {
namespace {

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

}  // namespace

SvgWriter::SvgWriter(int width, int height) {
  out_ =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "width=\"" +
      std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
      std::to_string(width) + " " + std::to_string(height) + "\" font-family=\"sans-serif\">\n";
  Rect(0, 0, width, height, "#ffffff");
}

void SvgWriter::Rect(double x, double y, double width, double height, std::string_view fill,
                     double opacity) {
  out_ += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) +
          "\" height=\"" + Number(height) + "\" fill=\"" + std::string(fill) + "\"";
  if (opacity < 1) out_ += " fill-opacity=\"" + Number(opacity) + "\"";
  out_ += "/>\n";
}

void SvgWriter::Line(double x1, double y1, double x2, double y2, std::string_view stroke) {
  out_ += "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
          "\" y2=\"" + Number(y2) + "\" stroke=\"" + std::string(stroke) + "\"/>\n";
}

void SvgWriter::Text(double x, double y, std::string_view cp437, std::string_view anchor, int size,
                     std::string_view fill, bool bold) {
  out_ += "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" font-size=\"" +
          std::to_string(size) + "\" text-anchor=\"" + std::string(anchor) + "\" fill=\"" +
          std::string(fill) + "\"" + (bold ? " font-weight=\"bold\"" : "") + ">" + Escaped(cp437) +
          "</text>\n";
}

std::string SvgWriter::Finish() {
  out_ += "</svg>\n";
  return std::move(out_);
}

std::string_view PictureColor(int color) {
  static constexpr std::array<std::string_view, 8> kDark = {
      "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#555555"};
  return kDark[static_cast<std::size_t>(color) % 8];
}

}  // namespace tw

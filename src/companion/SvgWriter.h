#pragma once
// Composing an SVG document: elements with their attributes, and text from
// code page 437 escaped for XML. The picture grows past the size it is
// given wherever a text would otherwise run over its edge, so that every
// text is shown whole whatever its length.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

class SvgWriter {
 public:
  // The size of the picture when all its texts fit in it.
  SvgWriter(int width, int height);

  void Rect(double x, double y, double width, double height, std::string_view fill,
            double opacity = 1);
  void Line(double x1, double y1, double x2, double y2, std::string_view stroke);
  // A line through the points (x, y), in order.
  void Polyline(const std::vector<std::pair<double, double>>& points, std::string_view stroke,
                double width = 1);
  // `anchor` is "start", "middle" or "end"; `cp437` is shown as its glyphs.
  void Text(double x, double y, std::string_view cp437, std::string_view anchor = "start",
            int size = 12, std::string_view fill = "#000000", bool bold = false);
  // Ends the document and returns it.
  std::string Finish();

 private:
  int width_;
  int height_;
  // How far the texts reach to either side, by their rendered widths.
  double leftmost_ = 0;
  double rightmost_ = 0;
  std::string body_;
};

// The colour of a bright colour code 8-15 as printed on white: its dark form.
std::string_view PictureColor(int color);

}  // namespace tw

#pragma once
// How wide a text of a picture comes out when it is rendered, so that the
// picture can be made wide enough for it.

#include <string_view>

namespace tw {

// The width in pixels, at least, of `cp437` rendered in the pictures'
// sans-serif face at `size` pixels: measured by the advance widths of DejaVu
// Sans (the face Debian renders sans-serif in, and among the widest of the
// usual ones), with room to spare for a wider face.
double SvgTextWidth(std::string_view cp437, int size, bool bold);

}  // namespace tw

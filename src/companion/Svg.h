#pragma once
// A graph as an SVG picture a browser shows: the title and period, the
// axes with their marks and captions, the bars, every value as text, the
// legend and what was left out. All months or bars are in one picture.

#include <string>

#include "companion/Graph.h"

namespace tw {

// The whole document, UTF-8.
std::string GraphSvg(const Graph& graph);

}  // namespace tw

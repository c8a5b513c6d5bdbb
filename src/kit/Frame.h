#pragma once
// The frame every screen sits in.

#include "Session.h"
#include "console/Glyphs.h"

namespace tw {

// Clears the screen, draws the frame with FrameLabel, the title, today's date
// and the drive, and resets the report page history and the name list.
void DrawFrame(Session& s);

// Writes text at a 1-based row and column in the current colours.
void WriteAt(Session& s, int row, int col, std::string_view text);

}  // namespace tw

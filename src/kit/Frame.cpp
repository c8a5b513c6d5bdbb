#include "kit/Frame.h"

#include <string>

#include "kit/Editing.h"
#include "text/FormatTemplate.h"

namespace tw {

using namespace glyph;

void WriteAt(Session& s, int row, int col, std::string_view text) {
  s.screen().Locate(row, col);
  s.screen().Write(text);
}

void DrawFrame(Session& s) {
  TextScreen& screen = s.screen();
  screen.SetColors(s.colors.frame_fg, s.colors.normal_bg);
  screen.SetBorder(s.colors.border);
  screen.Clear();

  const std::string rule(78, kDoubleHorizontal);
  WriteAt(s, 1, 1, kDoubleTopLeft + rule + kDoubleTopRight);
  WriteAt(s, 2, 1, kDoubleVertical + std::string(78, ' ') + kDoubleVertical);
  WriteAt(s, 3, 1, kDoubleBottomLeft + rule + kDoubleBottomRight);
  WriteAt(s, 24, 1, rule);
  screen.SetCursorVisible(false);

  WriteAt(s, 25, 1, "Esc to quit");
  WriteAt(s, 25, 63, s.drive_label + s.files.data_drive);

  const std::string squares(7, kSmallSquare);
  const std::string title_row = "\\                   \\     " + squares + " Tallywix-5.10 " +
                                squares + "         \\        \\";
  WriteAt(s, 2, 3, FormatTemplate(title_row, {s.menu.frame_label, s.clock.Today()}));

  s.report.page_index = 0;
  s.report.page_table[0] = PageMark{};
  s.name_list.active = false;
  screen.SetColors(s.colors.normal_fg, s.colors.normal_bg);
  screen.SetBorder(s.colors.border);
}

}  // namespace tw

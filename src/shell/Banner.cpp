/*
 * Draws the opening screen, a portico of two columns with the program's notice between them, and
 * waits for a key. With page flipping on, all of it is drawn on page 1 and shown only when
 * complete. The portico goes first and the notice is written into the space it leaves, so the
 * fixed rows and columns of the two must be changed together. Whatever the key, the main menu
 * follows.
 */
#include <string>

#include "kit/Frame.h"
#include "shell/Menus.h"
#include "text/TextValues.h"

namespace tw {
namespace {

using namespace glyph;

std::string Repeat(char c, int n) {
  return std::string(n, c);
}

// The capital of a column: eleven characters from `left`.
std::string Capital(char corner_left, char tee, char cap, char line, char corner_right) {
  return std::string{corner_left, tee, cap, cap, line, cap, line, cap, cap, tee, corner_right};
}

// The right column repeats the left one 59 columns further on: capitals at 6 and 65, shafts at 7
// and 66, plinths at 5 and 64. The tees in rows 3 and 22 sit exactly over the capitals' corners
// and under the plinths' edges, so a change of any width or position must be carried through its
// neighbours.
void DrawPortico(Session& s) {
  const char h = kSingleHorizontal;
  WriteAt(s, 1, 4, kDoubleDownSingleRight + Repeat(kDoubleHorizontal, 72) + kDoubleDownSingleLeft);
  WriteAt(
      s, 2, 4,
      std::string{kSingleUpRight, kSingleTeeDown} + Repeat(h, 70) + kSingleTeeDown + kSingleUpLeft);
  WriteAt(s, 3, 5,
          std::string{kSingleUpRight, kSingleTeeDown} + Repeat(h, 9) + kSingleTeeDown +
              Repeat(h, 48) + kSingleTeeDown + Repeat(h, 9) + kSingleTeeDown + kSingleUpLeft);
  const std::string top =
      Capital(kSingleUpRight, kSingleDownDoubleTee, kSingleTeeDown, h, kSingleUpLeft);
  WriteAt(s, 4, 6, top);
  WriteAt(s, 4, 65, top);
  // Nine characters, set one column in from the eleven of the capital, so that each stroke meets a
  // tee of the capital above and the base below.
  const std::string shaft{
      kDoubleVertical, kSingleVertical, kSingleVertical, ' ', kSingleVertical, ' ',
      kSingleVertical, kSingleVertical, kDoubleVertical};
  for (int row = 5; row <= 19; ++row) {
    WriteAt(s, row, 7, shaft);
    WriteAt(s, row, 66, shaft);
  }
  const std::string base =
      Capital(kSingleDownRight, kSingleUpDoubleTee, kSingleTeeUp, h, kSingleDownLeft);
  WriteAt(s, 20, 6, base);
  WriteAt(s, 20, 65, base);
  // One operand must be a string here, as adding two chars would give an int.
  const std::string plinth = kDoubleDownSingleRight + std::string(1, kDoubleUpSingleTee) +
                             Repeat(kDoubleHorizontal, 9) + kDoubleUpSingleTee +
                             kDoubleDownSingleLeft;
  WriteAt(s, 21, 5, plinth);
  WriteAt(s, 21, 64, plinth);
  WriteAt(s, 22, 3,
          Repeat(h, 2) + kSingleTeeUp + Repeat(h, 11) + kSingleTeeUp + Repeat(h, 46) +
              kSingleTeeUp + Repeat(h, 11) + kSingleTeeUp + Repeat(h, 2));
}

void DrawNotice(Session& s) {
  WriteAt(s, 5, 33, "Tallywix-5.10");
  WriteAt(s, 7, 28, "Personal Finance Manager");
  // Each line carries its own row, and the skipped rows 15 and 18 separate the paragraphs. From
  // column 20 a line has room for 45 characters before the right column's base at 65.
  const struct {
    int row;
    const char* text;
  } lines[] = {
      {9, "Copyright (c) The Tallywix developers."},
      {10, "Tallywix is free software, released under"},
      {11, "the MIT License: you may use, copy, change"},
      {12, "and give it away, with or without changes,"},
      {13, "provided the copyright and license notice"},
      {14, "stay with every copy."},
      {16, "The program comes with NO WARRANTY of any"},
      {17, "kind, to the extent the law permits."},
      {19, "Keep copies of your data files: the"},
      {20, "authors are not liable for any loss."},
  };
  for (const auto& line : lines) WriteAt(s, line.row, 20, line.text);
  WriteAt(s, 23, 43, "See LICENSE for the full terms.");
}

}  // namespace

Destination ShowBanner(Session& s) {
  TextScreen& screen = s.screen();
  if (s.page_flip) {
    screen.SetDrawPage(1);
    screen.Clear();
  }
  screen.SetColors(s.colors.normal_fg, s.colors.normal_bg);
  DrawPortico(s);
  DrawNotice(s);
  screen.SetCursorVisible(false);
  // Normal colors swapped, for a reversed bar on the prompt alone; they are put back right after
  // it.
  screen.SetColors(s.colors.normal_bg, s.colors.normal_fg);
  WriteAt(s, 25, 27, " Press any key to continue ");
  screen.SetColors(s.colors.normal_fg, s.colors.normal_bg);
  if (s.page_flip) screen.SetShownPage(1);

  Key key = s.console.ReadKey();
  // Either case of Z turns page flipping off for the session. An extended key is ruled out first,
  // since its code does not stand for a character.
  if (!key.extended() && CapitalOf(std::string(1, static_cast<char>(key.code))) == "Z")
    s.page_flip = false;
  return Destination::kMainMenu;
}

}  // namespace tw

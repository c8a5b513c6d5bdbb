#pragma once
// The colour settings and the field editor's state: the loaded table, the
// values read back from the screen, and where the cursor is.

#include <array>
#include <string>

#include "forms/FieldTable.h"

namespace tw {

// Code 223, which the field editor puts in the first value on Esc.
inline constexpr char kEscMarkChar = static_cast<char>(223);
inline const std::string kEscMark(1, kEscMarkChar);

struct Colors {
  int normal_fg = 7;
  int normal_bg = 0;
  int border = 0;
  int frame_fg = 7;
  int typed_fg = 15;
  int highlight_fg = 0;
  int highlight_bg = 15;
};

// The key that ended the last edit. Enter reads every slot back; the others
// leave their mark in FieldValues 1 (kEscMark, "-", " ", "+").
enum class EditEnd { kEnter, kEsc, kPgUp, kPgDn, kHome };

struct EditorState {
  FieldTable table;
  std::array<std::string, kMaxFields + 1> values;  // FieldValues 1..11 (0 unused)
  int current_field = 1;
  int current_column = 1;
  bool typing_on = true;
  bool edit_pass = false;
  EditEnd ended_by = EditEnd::kEnter;
};

}  // namespace tw

#include "forms/FieldEditor.h"

#include <string>

#include "console/Glyphs.h"
#include "text/ErrorCode.h"
#include "text/TextValues.h"

namespace tw {

namespace {

// The editor's message slot, shared with the callers' own row-25 texts.
constexpr int kMessageRow = 25;
constexpr int kMessageCol = 29;
constexpr int kMessageWidth = 30;

// Beeps refusing a move past either end of the form: hertz and clock ticks.
constexpr int kUpBeepHz = 100, kUpBeepTicks = 2;
constexpr int kLeftBeepHz = 150, kLeftBeepTicks = 2;
constexpr int kRightBeepHz = 250, kRightBeepTicks = 3;
constexpr int kDownBeepHz = 300, kDownBeepTicks = 2;

bool Writable(std::uint8_t code) {
  return (code >= 32 && code <= 126) || code == static_cast<std::uint8_t>(kEscMarkChar);
}

// One edit pass over the loaded table: the key loop, run until a key ends it.
class EditPass {
 public:
  EditPass(Console& console, const Colors& colors, EditorState& state)
      : console_(console), screen_(console.screen()), colors_(colors), state_(state) {}

  void Run() {
    Start();
    for (;;) {
      Key key = console_.ReadKey();
      if (key.extended() ? ExtendedKey(key.scan) : OrdinaryKey(key.code)) return;
    }
  }

 private:
  const FieldPlace& Field(int i) const { return state_.table.fields[i - 1]; }
  const FieldPlace& Current() const { return Field(state_.current_field); }
  int count() const { return state_.table.count; }

  void Start() {
    if (state_.edit_pass) ShowErrorNotice();
    state_.edit_pass = true;
    screen_.SetCursorShape(0, 7);  // a block
    state_.current_column = Current().first_col;
    state_.typing_on = true;
    MoveCursor();
  }

  void ShowErrorNotice() {
    using namespace glyph;
    const std::string shades = {kLightShade, kLightShade, kMediumShade, kMediumShade,
                                kDarkShade,  kDarkShade,  kFullBlock,   kFullBlock};
    screen_.Locate(kMessageRow, kMessageCol);
    screen_.Write(shades + " DATA ERROR " + std::string(shades.rbegin(), shades.rend()));
  }

  void MoveCursor() {
    screen_.Locate(Current().row, state_.current_column);
    screen_.SetCursorVisible(true);
  }

  // Onto the first column of the next field, or the last of the previous.
  void ToNextField() {
    ++state_.current_field;
    state_.current_column = Current().first_col;
  }
  void ToPreviousField() {
    --state_.current_field;
    state_.current_column = Current().last_col;
  }

  void Beep(int hertz, int ticks) { console_.Tone(hertz, ticks); }

  // A key that ends the edit without reading the slots back: its mark goes
  // into the first value, the others stay as they were.
  void End(EditEnd how, const std::string& mark) {
    state_.ended_by = how;
    state_.values[1] = mark;
  }

  // True when the key ends the edit.
  bool ExtendedKey(std::uint8_t scan_code) {
    switch (scan_code) {
      case scan::kUp:
        Up();
        return false;
      case scan::kLeft:
        Left();
        return false;
      case scan::kRight:
        Right();
        return false;
      case scan::kDown:
        Down();
        return false;
      case scan::kPgUp:
        End(EditEnd::kPgUp, "-");
        return true;
      case scan::kPgDn:
        End(EditEnd::kPgDn, " ");
        return true;
      case scan::kHome:
        End(EditEnd::kHome, "+");
        return true;
      default:
        return false;
    }
  }

  bool OrdinaryKey(std::uint8_t code) {
    switch (code) {
      case key::kEnter:
        ReadBack();
        state_.ended_by = EditEnd::kEnter;
        return true;
      case key::kEsc:
        End(EditEnd::kEsc, kEscMark);
        return true;
      case key::kBackspace:
        Left();
        return false;
      case key::kTab:
        Down();
        return false;
      default:
        Type(code);
        return false;
    }
  }

  void Up() {
    state_.typing_on = true;
    if (state_.current_field > 1) {
      ToPreviousField();
    } else {
      state_.current_column = Current().first_col;
      Beep(kUpBeepHz, kUpBeepTicks);
    }
    MoveCursor();
  }

  // Left and Backspace: Backspace never erases, the screen is the only copy
  // of what was typed.
  void Left() {
    if (!state_.typing_on) {
      state_.typing_on = true;
      state_.current_column = Current().last_col;
    } else if (state_.current_column > Current().first_col) {
      --state_.current_column;
    } else if (state_.current_field > 1) {
      ToPreviousField();
    } else {
      Beep(kLeftBeepHz, kLeftBeepTicks);
      return;
    }
    MoveCursor();
  }

  void Right() {
    if (!StepForward()) Beep(kRightBeepHz, kRightBeepTicks);
  }

  void Down() {
    if (state_.current_field < count()) {
      ToNextField();
    } else {
      state_.current_column = Current().last_col;
      Beep(kDownBeepHz, kDownBeepTicks);
    }
    MoveCursor();
  }

  // One column on, into the next field when the current one is full. False
  // on the last column of the last field, where the cursor stays.
  bool StepForward() {
    if (state_.current_column < Current().last_col) {
      ++state_.current_column;
    } else if (state_.current_field < count()) {
      ToNextField();
    } else {
      return false;
    }
    MoveCursor();
    return true;
  }

  void Type(std::uint8_t code) {
    if (Writable(code) && state_.typing_on) {
      screen_.Locate(Current().row, state_.current_column);
      screen_.SetColors(colors_.typed_fg, colors_.normal_bg);
      screen_.Write(static_cast<char>(code));
      screen_.SetColors(colors_.normal_fg, colors_.normal_bg);
    }
    if (!StepForward()) EndOfForm();
  }

  // The form is full: ask for Enter, and type nothing more until the user
  // moves back into the form.
  void EndOfForm() {
    screen_.Locate(kMessageRow, kMessageCol);
    if (!state_.typing_on) return;
    screen_.Write("Press");
    screen_.SetColors(colors_.normal_bg, colors_.normal_fg);
    screen_.Write(" ENTER KEY ");
    screen_.SetColors(colors_.normal_fg, colors_.normal_bg);
    screen_.Write("to continue ");
    state_.typing_on = false;
  }

  void ReadBack() {
    for (int i = 1; i <= count(); ++i)
      state_.values[i] = screen_.TextAt(Field(i).row, Field(i).first_col, Field(i).last_col);
  }

  Console& console_;
  TextScreen& screen_;
  const Colors& colors_;
  EditorState& state_;
};

void CheckTable(const FieldTable& table) {
  if (table.count < 1 || table.count > kMaxFields) RaiseError(err::kIllegalArgument);
}

}  // namespace

void EditForm(Console& console, const Colors& colors, EditorState& state, const FieldTable& table) {
  CheckTable(table);
  state.table = table;
  state.current_field = 1;
  state.edit_pass = false;
  console.screen().Locate(kMessageRow, kMessageCol);
  console.screen().Write(std::string(kMessageWidth, ' '));
  EditPass(console, colors, state).Run();
}

void ReEditForm(Console& console, const Colors& colors, EditorState& state) {
  CheckTable(state.table);
  // A caller that left no valid field (0 after a passed date check) edits
  // from the first one rather than outside the table.
  if (state.current_field < 1 || state.current_field > state.table.count) state.current_field = 1;
  EditPass(console, colors, state).Run();
}

bool CheckDateFields(Console& console, const Colors& colors, EditorState& state, int month_field,
                     int day_field, int year_field) {
  struct Limit {
    int field;
    int highest;
  };
  state.current_field = 0;
  for (Limit limit : {Limit{month_field, 12}, Limit{day_field, 31}, Limit{year_field, 99}}) {
    double value = NumericValue(state.values.at(limit.field));
    if (value > 0 && value <= limit.highest) continue;
    state.current_field = limit.field;
    ReEditForm(console, colors, state);
    state.current_field = limit.field;
    return false;
  }
  return true;
}

}  // namespace tw

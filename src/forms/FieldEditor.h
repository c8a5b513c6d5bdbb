#pragma once
// The field editor: every keyboard answer of the system is typed into the
// slots of a form through it. The caller prints the form, then hands the
// editor the table of its slots; what the user types goes straight onto the
// screen, and Enter reads every slot back from the drawing page into
// state.values. Esc, PgUp, PgDn and Home end the edit at once with a mark in
// values[1] (kEscMark, "-", " ", "+") and leave the other values as they were.

#include "console/Console.h"
#include "forms/EditorState.h"
#include "forms/FieldTable.h"

namespace tw {

// Loads `table`, blanks the message slot of row 25 and edits from the first
// column of field 1.
void EditForm(Console& console, const Colors& colors, EditorState& state, const FieldTable& table);

// Edits the loaded form again from the first column of state.current_field,
// after showing the "DATA ERROR" notice when an edit pass has been made.
void ReEditForm(Console& console, const Colors& colors, EditorState& state);

// Checks the month (1-12), day (1-31) and year (1-99) slots in that order.
// All valid: current_field = 0, true. Otherwise re-edits the form from the
// first invalid slot and returns false with current_field = that slot; the
// caller then checks its whole form again.
bool CheckDateFields(Console& console, const Colors& colors, EditorState& state, int month_field,
                     int day_field, int year_field);

}  // namespace tw

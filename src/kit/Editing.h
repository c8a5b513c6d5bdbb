#pragma once
// The field editor on the session's console, colours and editor state.

#include "Session.h"
#include "forms/FieldEditor.h"
#include "forms/FieldTable.h"

namespace tw {

inline void EditForm(Session& s, FormTable form) {
  EditForm(s.console, s.colors, s.editor, Table(form));
}
inline void ReEditForm(Session& s) {
  ReEditForm(s.console, s.colors, s.editor);
}
inline void ReEditField(Session& s, int field) {
  s.editor.current_field = field;
  ReEditForm(s);
}
inline bool CheckDateFields(Session& s, int month_field, int day_field, int year_field) {
  return CheckDateFields(s.console, s.colors, s.editor, month_field, day_field, year_field);
}
inline bool Escaped(const Session& s) {
  return s.editor.values[1] == kEscMark;
}

}  // namespace tw

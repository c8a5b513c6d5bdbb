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

// How one pass of a form's checks ended: passed, cancelled, or a field
// has been re-edited and the checks start over.
enum class Verdict { kPass, kCancel, kReEdited };

// Rejects a field: "DATA ERROR", and the form is edited again from it.
inline Verdict Reject(Session& s, int field) {
  s.editor.current_field = field;
  ReEditForm(s);
  return Verdict::kReEdited;
}

inline bool CheckDateFields(Session& s, int month_field, int day_field, int year_field) {
  return CheckDateFields(s.console, s.colors, s.editor, month_field, day_field, year_field);
}
inline bool Escaped(const Session& s) {
  return s.editor.values[1] == kEscMark;
}

// PgUp, PgDn and Home end an edit without reading the slots back.
inline bool EndedByPageKey(const Session& s) {
  EditEnd end = s.editor.ended_by;
  return end == EditEnd::kPgUp || end == EditEnd::kPgDn || end == EditEnd::kHome;
}

}  // namespace tw

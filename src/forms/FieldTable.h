#pragma once
// Field-layout tables: where each input slot of a form lies on the screen.

#include <array>
#include <initializer_list>

namespace tw {

struct FieldPlace {
  int row;
  int first_col;
  int last_col;
  int width() const { return last_col - first_col + 1; }
};

inline constexpr int kMaxFields = 11;

struct FieldTable {
  int count = 0;
  std::array<FieldPlace, kMaxFields> fields{};
};

// The system's 37 tables, T1 to T37 (n: 1-37).
const FieldTable& Table(int n);

}  // namespace tw

#include <string>

#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "shell/Menus.h"
#include "text/ErrorCode.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kErrorTest{1251};
}  // namespace place

// Raises the typed code as if the error had happened here. A code the
// handler answers by retrying would only raise itself again, so every
// outcome ends in the main menu.
Destination ErrorTest(Session& s) {
  DrawFrame(s);
  WriteAt(s, 12, 35, "Error:  ");
  s.screen().SetCursorVisible(true);
  double typed = NumericValue(s.console.InputLine());
  int code = typed >= 0.5 && typed < 255.5 ? RoundToInteger(typed) : err::kIllegalArgument;
  HandleError(s, code, place::kErrorTest);
  return Destination::kMainMenu;
}

}  // namespace tw

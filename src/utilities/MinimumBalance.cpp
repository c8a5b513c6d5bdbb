#include <cstdint>
#include <optional>
#include <string>

#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "kit/SaveStep.h"
#include "kit/SlotValues.h"
#include "text/TextValues.h"
#include "utilities/Utilities.h"

namespace tw {

namespace place {
inline constexpr Place kMinimumBalanceFiles{6311};
inline constexpr Place kWriteMinimumBalance{6312};
}  // namespace place

namespace {

// The setting is whole dollars, 0 to 9999, as the four-column slot shows.
constexpr int kHighestSetting = 9999;

}  // namespace

// The setting belongs to the active account and lives in its check file's
// header. OpenAccountFiles reads that header whole, last check number
// included, so writing it back changes nothing but the setting.
Destination SetMinimumBalance(Session& s) {
  s.menu.frame_label = s.account_name;
  Attempt(s, place::kMinimumBalanceFiles, [&] { s.files.OpenAccountFiles(); });
  DrawFrame(s);
  WriteAt(s, 12, 29, "Present Setting:  $[    ]");
  WriteAt(s, 14, 29, "(Note: Use dollars & no cents)");
  const std::string present = PrintedNumber(s.files.header.minimum_balance);
  WriteAt(s, 12, 49, present.substr(present.size() > 4 ? present.size() - 4 : 0));

  EditForm(s, FormTable::kMinimumBalance);
  for (;;) {
    if (Escaped(s)) return Destination::kUtilitiesMenu;
    const std::optional<double> typed = SlotAmount(s, 1);
    if (!typed) continue;
    // A negative amount, or one beyond the slot, is offered again without a
    // word; testing before rounding keeps a huge number from overflowing.
    if (*typed <= -0.5 || *typed >= kHighestSetting + 0.5) {
      EditForm(s, FormTable::kMinimumBalance);
      continue;
    }
    s.files.header.minimum_balance = static_cast<std::int16_t>(RoundToInteger(*typed));
    AttemptSave(s, place::kWriteMinimumBalance, {"minimum balance"},
                [&] { s.files.WriteHeader(); });
    return Destination::kUtilitiesMenu;
  }
}

}  // namespace tw

#include "console/HeadlessConsole.h"

namespace tw {

Key HeadlessConsole::ReadKey() {
  for (;;) {
    if (keys_.empty()) throw KeysExhausted{};
    Key key = keys_.front();
    keys_.pop_front();
    if (key != kDumpRequest) return key;
    if (on_dump_) on_dump_(*this);
  }
}

}  // namespace tw

#include "kit/SlotValues.h"

#include "text/TextValues.h"

namespace tw {

int SlotInteger(Session& s, Place place, int field) {
  int value = 0;
  Attempt(s, place, [&] { value = RoundToInteger(NumericValue(s.value(field))); });
  return value;
}

}  // namespace tw

#include "kit/SlotValues.h"

#include "kit/Editing.h"
#include "text/TextValues.h"

namespace tw {

int SlotInteger(Session& s, Place place, int field) {
  int value = 0;
  Attempt(s, place, [&] { value = RoundToInteger(NumericValue(s.value(field))); });
  return value;
}

std::optional<double> SlotAmount(Session& s, int field) {
  std::optional<double> amount = AmountValue(s.value(field));
  if (!amount) Reject(s, field);
  return amount;
}

}  // namespace tw

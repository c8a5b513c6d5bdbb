#pragma once
// What the find remembers between showing an entry and the change or delete
// that follows: the type asked for, the record found, the slot ranges of the
// change form, and the entry's type and amount as stored.

#include <string>

namespace tw {

struct FindState {
  char type_filter = ' ';  // "U" searches the unpaid bills, C D I W P the check file
  int found_record = 0;    // 0 while none is found
  bool search_backwards = false;
  // The values the change form's group slot accepts: purchase groups for
  // check-file entries, account numbers 1-10 for bills.
  int group_low = 0;
  int group_high = 0;
  std::string caller_title;
  // The entry as it was found, so a change can take its old effect out.
  char stored_type = ' ';
  double stored_amount = 0;
};

}  // namespace tw

#pragma once
// The entries an export leaves out, and why.

#include <string>

#include "records/Records.h"

namespace tw {

enum class LeftOutReason {
  kDeleted,           // type "Z": deleted, or a bill paid
  kNoSuchDate,        // a date no calendar holds (month 13, day 0, year 0)
  kNoSuchType,        // a type the file's kind of entry does not have
  kNoSuchAccount,     // a bill or income of a checking account that does not exist
  kNoSuchRecurrence,  // a bill or income neither once, monthly nor yearly
};

struct LeftOutEntry {
  std::string file;   // "check1.dat"
  int number = 0;     // the entry (or bill, or income) number the user sees
  EntryRecord entry;  // an income's in a bill's fields, its state as the type
  LeftOutReason reason = LeftOutReason::kDeleted;
};

// One line that finds the entry in the program and says why it is not in
// the journal: "check1.dat entry 4 (C 13/5/85 $25.00 Gas): no such date".
std::string DescribeLeftOut(const LeftOutEntry& left_out);

}  // namespace tw

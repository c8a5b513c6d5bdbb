#pragma once
// The texts that tell what an import adds and did, on the command line and
// on the companion's screen alike.

#include <string>
#include <vector>

#include "import/ImportPlan.h"

namespace tw {

// "FILE into account 1 (check1.dat)".
std::string HeadingLine(const ImportPlan& plan);

// "01/05/24  C 1042     250.00  Landlord LLC  group 3" (no group for a
// deposit), the payee in UTF-8.
std::string EntryLine(const EntryRecord& entry);

// The entry line of `plan.added[i]`, and after it the account that named
// no purchase group: "...  group 0 (Expenses:Books names no group)".
std::string AddedLine(const ImportPlan& plan, std::size_t i);

// The review: every line of the statement under its fate, each list
// headed by its count ("New (3):"), empty lists left out:
//   New: the entry line, "learned from record N", "unassigned" (money out
//     in group 0), "pays bill N";
//   Already there: the entry line, "= record N 01/03/24 Payee";
//   Possible duplicates: the entry line, "like record N 01/03/24 Payee",
//     "added" once the user adds it;
//   Refused: the line and why, with the file's name in front when
//   `with_file` (Describe) or without it (DescribeInFile).
// The lines of a list are indented by two blanks; UTF-8.
std::vector<std::string> ReviewLines(const ImportPlan& plan, bool with_file);

// The lines of the review one by one, as the lists show them.
std::string NewLine(const ImportPlan& plan, std::size_t i);
std::string ThereLine(const ImportPlan& plan, std::size_t i);
std::string PossibleLine(const ImportPlan& plan, std::size_t i);

// One line for each account that named no purchase group: "Expenses:Books
// names no purchase group: 2 entries in group 0".
std::vector<std::string> UngroupedLines(const ImportPlan& plan);

// "7 added, 1 skipped as already there, 2 refused (1 zero amount skipped)",
// then when there are any "1 possible duplicate not added", "3 unassigned"
// (money out in group 0) and "1 bill paid"; "to add" in place of "added"
// and "to pay" in place of "paid" before the save.
std::string CountsLine(const ImportPlan& plan, bool saved);

// "New balance 931.61 (the statement's ending balance: 931.61)"; before the
// save "Balance after the import ...".
std::string BalanceLine(const ImportPlan& plan, bool saved);

}  // namespace tw

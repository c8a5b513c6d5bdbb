#pragma once
// The texts of the reconcile that the command line and the companion's
// screen both show. Payees are as the files keep them (code page 437).

#include <string>
#include <vector>

#include "reconcile/Reconcile.h"
#include "reconcile/Suggestion.h"
#include "reconcile/Verify.h"

namespace tw {

// "01/31/24".
std::string DayText(const StoredDay& day);

// "1 entry", "4 entries".
std::string EntriesText(std::size_t count);

// The check number, or the type's word: "1042", "WTHDRWL", "DEPOSIT".
std::string TypeWord(char type, int check_number);

// "  17  01/05/24  1042     Landlord LL                  -250.00": the
// entry's number (its record less one), date, type word, payee and how it
// moves the bank's balance.
std::string ListedLine(const ListedEntry& listed);

// "Opening balance 500.00: where the statement of 12/31/23 closed".
std::string OpeningLine(const Reconcile& r);

// "Marked 6 of 7 entries: -68.39".
std::string MarkedLine(const Reconcile& r);

// What the suggestion found: "Mark 1042 Landlord LL -250.00 to agree",
// "2 sets of entries make up the difference", "No set of up to 4 entries
// makes up the difference", "The search for entries making up the
// difference was cut short". Empty when the difference is 0.
std::string SuggestionLine(const Reconcile& r, const Suggestion& suggestion);

// "Account 1, statement of 01/31/24: opening 0.00, ending 931.61,
// difference 0.00, 7 entries, reconciled 02/03/2024".
std::string StatementLine(const StatementBlock& statement);

// The statements that no longer hold, each with its entries changed or
// gone and the difference, then how many hold.
std::vector<std::string> VerifyLines(const VerifyReport& report);

}  // namespace tw

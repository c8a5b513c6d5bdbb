#pragma once
// The form of one expected income: the checking account, the payee, the
// amount, the first date and the repeat, refused slot by slot as the bill
// form refuses them ("DATA ERROR").

#include <optional>
#include <string_view>

#include "Session.h"
#include "records/IncomeRecord.h"

namespace tw {

// Shows the form filled with `start` under `title` and edits it until every
// slot is valid (the income) or Esc is pressed (nullopt).
std::optional<IncomeRecord> AskIncomeForm(Session& s, std::string_view title,
                                          const IncomeRecord& start);

}  // namespace tw

#pragma once
// A statement file of either kind: OFX/QFX when its text says so, else CSV.

#include <string>

#include "import/CsvFormat.h"
#include "import/Statement.h"

namespace tw {

struct StatementChoices {
  CsvChoices csv;
  std::string ofx_account;  // --ofx-account; "" for none
};

// Raises ImportError when the file cannot be read, or the choices do not fit
// its kind.
Statement ReadStatement(const std::string& path, const StatementChoices& choices);

}  // namespace tw

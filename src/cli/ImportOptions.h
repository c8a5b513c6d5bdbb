#pragma once
// The options of `tallywix import`.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "import/StatementFile.h"

namespace tw {

struct ImportOptions {
  std::optional<int> account;  // --account N (1-10); else config.tw's active account
  bool dry_run = false;
  bool skip_bad = false;
  int group = 0;              // --group N (0-99)
  int match_days = 3;         // --match-days N (0-10)
  bool add_possible = false;  // --add-possible
  bool bills = true;          // off with --no-bills
  StatementChoices statement;
  std::string file;                // the statement file
  std::optional<std::string> dir;  // DIR, the data directory
};

// Fills `options` from the words after "import". Returns the exit status when
// the run ends here: --help writes the usage to `out`, a mistake goes to
// `err` with the usage.
std::optional<int> ParseImportOptions(const std::vector<std::string>& args, ImportOptions& options,
                                      std::ostream& out, std::ostream& err);

}  // namespace tw

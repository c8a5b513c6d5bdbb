#pragma once
// The form of the companion's import: the statement file, how a CSV file is
// laid out, the checking account and the purchase group of money out.

#include <string>

#include "Session.h"
#include "import/StatementFile.h"

namespace tw {

struct ImportRequest {
  std::string file;   // a path from the program's directory, or from /
  std::string typed;  // the file as typed
  StatementChoices choices;
  int account = 1;
  int group = 0;
};

// Shows the form and edits it until its numbers are valid (true, with
// `request` filled) or Esc is pressed (false).
bool AskImportForm(Session& s, ImportRequest& request);

// Shows why the statement cannot be imported as the form says, and edits
// the form again from its first slot, as AskImportForm does.
bool AskImportFormAgain(Session& s, const std::string& why, ImportRequest& request);

}  // namespace tw

#pragma once
// The one error handler, and `Attempt`, through which every screen program
// runs each step that can fail. The handler decides by code and place: the
// step is retried, skipped (it then has done nothing), or control leaves
// for the main menu or the top of start-up by a Transfer.

#include <functional>
#include <string>
#include <vector>

#include "Session.h"

namespace tw {

// The places the handler must tell apart; every other failure is kOther.
enum class PlaceKind { kOther, kConfigFile, kChainFile, kCompanion, kAccountNames };

// Where a step runs: a location number of at most four digits, shown on the
// "Error ## has occurred in line ####" line. Numbers are kept next to their
// steps in the code; the first two digits name the program.
struct Place {
  int line;
  PlaceKind kind = PlaceKind::kOther;
};

enum class StepResult { kDone, kSkipped };

StepResult Attempt(Session& s, Place place, const std::function<void()>& step);

enum class HandlerOutcome { kRetry, kSkip };

// Settles one error: returns kRetry or kSkip, or throws a Transfer.
HandlerOutcome HandleError(Session& s, int code, Place place);

// The handler's screen: cleared, the message from row 9, column 30 down
// (with `error_line` at row 9, column 25 when given), "PRESS ANY KEY TO
// CONTINUE" below, then the wait for a key.
void ShowHandlerScreen(Session& s, const std::vector<std::string>& message,
                       const std::string& error_line = {});

}  // namespace tw

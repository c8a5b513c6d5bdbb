#pragma once
// The one error handler, and `Attempt`, through which every screen program
// runs each step that can fail. The handler decides by code and place: the
// step is retried, skipped (it then has done nothing), or control leaves
// for the main menu or the top of start-up by a Transfer. Every retry
// message can be left with Esc, which goes where the handler goes when it
// does not retry.

#include <functional>
#include <string>
#include <vector>

#include "Session.h"
#include "text/ErrorCode.h"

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

// Where a failure leads that the handler answers with the main menu. A step
// that must not leave its caller (the names reload of the main menu, which
// would otherwise fail again on every choice) gives up instead: the message
// is shown and waited for, then the caller goes on.
enum class Fallback {
  kMainMenu,
  kGiveUp,
  kGiveUpOnEsc,  // only Esc on a retry message gives up; the rest go to the main menu
};

// kGaveUp: the step failed with a message and did nothing (only with a
// Fallback that gives up).
enum class StepResult { kDone, kSkipped, kGaveUp };

enum class HandlerOutcome { kRetry, kSkip, kGiveUp };

// Settles one error: returns kRetry, kSkip or (by the fallback) kGiveUp, or
// throws a Transfer.
HandlerOutcome HandleError(Session& s, int code, Place place,
                           Fallback fallback = Fallback::kMainMenu);

// Runs `step` until it is done or the handler settles otherwise. A template,
// so that the step runs as a plain call: reports take a step for every
// line they read or print.
template <typename Step>
StepResult Attempt(Session& s, Place place, Step&& step, Fallback fallback = Fallback::kMainMenu) {
  for (;;) {
    try {
      step();
      return StepResult::kDone;
    } catch (const DeviceError& e) {
      switch (HandleError(s, e.code(), place, fallback)) {
        case HandlerOutcome::kRetry:
          break;
        case HandlerOutcome::kSkip:
          return StepResult::kSkipped;
        case HandlerOutcome::kGiveUp:
          return StepResult::kGaveUp;
      }
    }
  }
}

// The handler's screen: cleared, the message from row 9, column 30 down
// (with `error_line` at row 9, column 25 when given), "PRESS ANY KEY TO
// CONTINUE" below, then the wait for a key, which it returns.
Key ShowHandlerScreen(Session& s, const std::vector<std::string>& message,
                      const std::string& error_line = {});

}  // namespace tw

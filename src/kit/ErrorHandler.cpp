/*
 * Turns a device error code and the place it came from into one of three outcomes or a Transfer.
 * HandleError settles a missing file and input past the end without the handler's screen; for
 * other codes ReactionTo picks the text and the follow-up, ShowHandlerScreen waits for a key, and
 * the key and the fallback decide. A Transfer passes through Attempt, which catches only
 * DeviceError, up to RunDestinations.
 */
#include "kit/ErrorHandler.h"

#include <string>

#include "kit/Flow.h"
#include "text/ErrorCode.h"
#include "text/FormatTemplate.h"

namespace tw {
namespace {

enum class After { kMainMenu, kRetry };

struct Reaction {
  std::string message;
  After after;
};

// The message and outcome of every code that is not silent, in the order
// the codes are tested.
Reaction ReactionTo(Session& s, int code) {
  switch (code) {
    case err::kDiskFull:
      return {"DISK FULL", After::kMainMenu};
    case err::kBadRecordNumber:
      return {"START DATA FILES/BAD RECORD", After::kMainMenu};
    case err::kWriteProtected:
      return {"WRITE PROTECTED DISK", After::kMainMenu};
    case err::kDiskNotReady:
      return {"DRIVE DOOR OPEN", After::kRetry};
    case err::kOutOfMemory:
    case err::kOutOfTextSpace:
      return {"OUT OF MEMORY, CAN'T SORT", After::kMainMenu};
    case err::kBadFileMode:
      // The next OpenAccountFiles reopens everything.
      s.files.ForgetSlotNames();
      s.files.CloseAll();
      return {"FILE ERROR CORRECTED", After::kMainMenu};
    case err::kDeviceTimeout:
    case err::kDeviceFault:
      return {"PRINTER ERROR", After::kMainMenu};
    case err::kOutOfPaper:
      return {"OUT OF PAPER, FIX &", After::kRetry};
    case err::kTooManyFiles:
    case err::kDeviceIo:
      s.files.data_drive.clear();
      s.drive_label.clear();
      return {"TOO MANY FILES,BAD PATH,I/O", After::kMainMenu};
    case err::kBadFileName:
    case err::kBadFileNumber:
    case 75:
    case 76:
      return {"BAD PATH/FILE NAME", After::kMainMenu};
    // The empty message makes HandleError show the code and the place's line number instead.
    default:
      return {"", After::kMainMenu};
  }
}

// "Program not found": a pause of two inaudible tones, then start-up again.
[[noreturn]] void CompanionNotFound(Session& s) {
  TextScreen& screen = s.screen();
  screen.Clear();
  screen.Locate(9, 32);
  screen.Write("Program not found");
  s.console.Tone(30000, 30);
  s.console.Tone(30000, 30);
  throw Transfer{Destination::kStartUp};
}

HandlerOutcome FileNotFound(Session& s, Place place) {
  switch (place.kind) {
    case PlaceKind::kCompanion:
      // Does not return, so no break is needed and control cannot fall into the kChainFile case.
      CompanionNotFound(s);
    case PlaceKind::kChainFile:
      s.cold_start = true;
      return HandlerOutcome::kSkip;
    default:
      return HandlerOutcome::kSkip;  // a missing file is harmless elsewhere
  }
}

}  // namespace

HandlerOutcome HandleError(Session& s, int code, Place place, Fallback fallback) {
  if (code == err::kFileNotFound) return FileNotFound(s, place);
  if (code == err::kInputPastEnd) return HandlerOutcome::kSkip;

  // This call may already close the files or clear the data drive, before the message is seen and
  // whatever key is then pressed.
  Reaction reaction = ReactionTo(s, code);
  const Key key = ShowHandlerScreen(
      s, {reaction.message},
      reaction.message.empty()
          ? FormatTemplate("Error ##  has occurred in line ####", {code, place.line})
          : "");
  const bool escaped = key == Key{key::kEsc, 0};
  const bool retry = reaction.after == After::kRetry;
  if (retry && !escaped) return HandlerOutcome::kRetry;
  // Reached by a code that is not retried, or by Esc on one that is. Under kGiveUpOnEsc,
  // kDiskNotReady left with Esc gives up here, while kDiskFull goes on to the main menu whatever
  // the key.
  if (fallback == Fallback::kGiveUp || (fallback == Fallback::kGiveUpOnEsc && retry))
    return HandlerOutcome::kGiveUp;
  throw Transfer{Destination::kMainMenu};
}

Key ShowHandlerScreen(Session& s, const std::vector<std::string>& message,
                      const std::string& error_line) {
  TextScreen& screen = s.screen();
  screen.Clear();
  screen.Locate(11, 30);
  screen.Write("PRESS ANY KEY TO CONTINUE");
  // The error line shares row 9 with the first message line, which starts at column 30 and would
  // overwrite its tail. HandleError therefore gives an error line only together with an empty
  // message.
  if (!error_line.empty()) {
    screen.Locate(9, 25);
    screen.Write(error_line);
  }
  screen.SetCursorVisible(false);
  // Line i goes on row 9 + i, so two lines fit above the prompt on row 11 and a third would write
  // over it.
  for (std::size_t i = 0; i < message.size(); ++i) {
    screen.Locate(9 + static_cast<int>(i), 30);
    screen.Write(message[i]);
  }
  return s.console.ReadKey();
}

}  // namespace tw

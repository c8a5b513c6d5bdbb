// The error handler's table: message, extra action and outcome per code,
// and Attempt's retry and skip.

#include "kit/ErrorHandler.h"

#include <gtest/gtest.h>

#include "support/Scenario.h"
#include "text/ErrorCode.h"

namespace tw::test {
namespace {

enum class Outcome { kRetry, kSkip, kMainMenu, kStartUp };

Outcome Handle(Scenario& sc, int code, Place place = Place{4242}) {
  sc.Type(" ");
  try {
    return HandleError(sc.s, code, place) == HandlerOutcome::kRetry ? Outcome::kRetry
                                                                    : Outcome::kSkip;
  } catch (const Transfer& t) {
    return t.to == Destination::kStartUp ? Outcome::kStartUp : Outcome::kMainMenu;
  }
}

TEST(ErrorHandler, MessagesAndOutcomesByCode) {
  struct Case {
    int code;
    std::string message;
    Outcome outcome;
  } cases[] = {
      {61, "DISK FULL", Outcome::kMainMenu},
      {63, "START DATA FILES/BAD RECORD", Outcome::kMainMenu},
      {70, "WRITE PROTECTED DISK", Outcome::kMainMenu},
      {71, "DRIVE DOOR OPEN", Outcome::kRetry},
      {7, "OUT OF MEMORY, CAN'T SORT", Outcome::kMainMenu},
      {14, "OUT OF MEMORY, CAN'T SORT", Outcome::kMainMenu},
      {54, "FILE ERROR CORRECTED", Outcome::kMainMenu},
      {24, "PRINTER ERROR", Outcome::kMainMenu},
      {25, "PRINTER ERROR", Outcome::kMainMenu},
      {27, "OUT OF PAPER, FIX &", Outcome::kRetry},
      {67, "TOO MANY FILES,BAD PATH,I/O", Outcome::kMainMenu},
      {57, "TOO MANY FILES,BAD PATH,I/O", Outcome::kMainMenu},
      {64, "BAD PATH/FILE NAME", Outcome::kMainMenu},
      {52, "BAD PATH/FILE NAME", Outcome::kMainMenu},
      {75, "BAD PATH/FILE NAME", Outcome::kMainMenu},
      {76, "BAD PATH/FILE NAME", Outcome::kMainMenu},
  };
  for (const Case& c : cases) {
    Scenario sc;
    EXPECT_EQ(Handle(sc, c.code), c.outcome) << c.code;
    EXPECT_EQ(sc.Text(11, 30, 25), "PRESS ANY KEY TO CONTINUE") << c.code;
    EXPECT_EQ(sc.Text(9, 30, static_cast<int>(c.message.size())), c.message) << c.code;
    EXPECT_EQ(sc.console.keys_left(), 0u) << c.code;  // the key was waited for
  }
}

// Esc leaves a retry message for where the handler goes when it does not
// retry; a step that must not leave its caller gives up instead.
TEST(ErrorHandler, EscAndTheFallbacks) {
  enum Result { kRetry, kMainMenu, kGiveUp };
  struct Case {
    int code;
    const char* key;
    Fallback fallback;
    Result result;
  } cases[] = {
      {71, " ", Fallback::kMainMenu, kRetry},
      {71, "{Esc}", Fallback::kMainMenu, kMainMenu},
      {27, "{Esc}", Fallback::kMainMenu, kMainMenu},
      {27, "{Enter}", Fallback::kMainMenu, kRetry},
      {71, " ", Fallback::kGiveUp, kRetry},
      {71, "{Esc}", Fallback::kGiveUp, kGiveUp},
      {70, " ", Fallback::kGiveUp, kGiveUp},
      {57, "{Esc}", Fallback::kGiveUp, kGiveUp},
      {71, "{Esc}", Fallback::kGiveUpOnEsc, kGiveUp},
      {71, " ", Fallback::kGiveUpOnEsc, kRetry},
      {70, "{Esc}", Fallback::kGiveUpOnEsc, kMainMenu},
      {61, " ", Fallback::kGiveUpOnEsc, kMainMenu},
  };
  for (const Case& c : cases) {
    Scenario sc;
    sc.Type(c.key);
    Result result;
    try {
      HandlerOutcome outcome = HandleError(sc.s, c.code, Place{4242}, c.fallback);
      ASSERT_NE(outcome, HandlerOutcome::kSkip) << c.code;
      result = outcome == HandlerOutcome::kRetry ? kRetry : kGiveUp;
    } catch (const Transfer& t) {
      EXPECT_EQ(t.to, Destination::kMainMenu);
      result = kMainMenu;
    }
    EXPECT_EQ(result, c.result) << c.code << " " << c.key << " " << static_cast<int>(c.fallback);
    EXPECT_EQ(sc.console.keys_left(), 0u) << c.code;
  }
  // Silent codes stay silent whatever the fallback.
  Scenario sc;
  EXPECT_EQ(HandleError(sc.s, 53, Place{1}, Fallback::kGiveUp), HandlerOutcome::kSkip);
}

TEST(ErrorHandler, OtherCodesShowTheNumericLine) {
  Scenario sc;
  EXPECT_EQ(Handle(sc, 13, Place{1234}), Outcome::kMainMenu);
  EXPECT_EQ(sc.Text(9, 25, 35), "Error 13  has occurred in line 1234");
}

TEST(ErrorHandler, FileNotFoundAndInputPastEndAreSilent) {
  for (int code : {53, 62}) {
    Scenario sc;
    EXPECT_EQ(Handle(sc, code), Outcome::kSkip);
    EXPECT_EQ(sc.console.keys_left(), 1u);  // no key waited for
    EXPECT_FALSE(sc.Shows("PRESS ANY KEY"));
  }
}

TEST(ErrorHandler, MissingHandOverFileMeansColdStart) {
  Scenario sc;
  sc.s.cold_start = false;
  EXPECT_EQ(Handle(sc, 53, Place{1, PlaceKind::kChainFile}), Outcome::kSkip);
  EXPECT_TRUE(sc.s.cold_start);
}

TEST(ErrorHandler, CompanionNotFoundRestartsStartUp) {
  Scenario sc;
  EXPECT_EQ(Handle(sc, 53, Place{1, PlaceKind::kCompanion}), Outcome::kStartUp);
  EXPECT_EQ(sc.Text(9, 32, 17), "Program not found");
}

TEST(ErrorHandler, FileErrorForgetsTheSlotsAndIoErrorDropsTheDrive) {
  Scenario sc({{'B', "b"}});
  sc.s.files.data_drive = "B:";
  sc.s.drive_label = "Data Drive is ";
  sc.s.files.OpenAccountFiles();
  Handle(sc, 54);
  EXPECT_EQ(sc.s.files.slot1_name(), "");
  EXPECT_EQ(sc.s.files.slot2_name(), "");
  Handle(sc, 67);
  EXPECT_EQ(sc.s.files.data_drive, "");
  EXPECT_EQ(sc.s.drive_label, "");
}

TEST(Attempt, RetriesUntilTheStepSucceedsAndSkipsSilentFailures) {
  Scenario sc;
  sc.Type("   ");  // one key for each message
  int runs = 0;
  StepResult result = Attempt(sc.s, Place{1}, [&] {
    if (++runs < 3) RaiseError(err::kDiskNotReady);
  });
  EXPECT_EQ(result, StepResult::kDone);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(Attempt(sc.s, Place{2}, [] { RaiseError(err::kInputPastEnd); }), StepResult::kSkipped);
  EXPECT_THROW(Attempt(sc.s, Place{3}, [] { RaiseError(err::kDiskFull); }), Transfer);
  sc.Type(" ");
  EXPECT_EQ(Attempt(
                sc.s, Place{4}, [] { RaiseError(err::kDiskFull); }, Fallback::kGiveUp),
            StepResult::kGaveUp);
}

}  // namespace
}  // namespace tw::test

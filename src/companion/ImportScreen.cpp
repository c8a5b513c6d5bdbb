// The import utility of the companion: the form, then what the statement
// adds to the account, and the one save once the user says so.

#include <optional>
#include <string>
#include <vector>

#include "companion/Companion.h"
#include "companion/ImportForm.h"
#include "companion/ImportReview.h"
#include "import/ImportPlan.h"
#include "import/ImportReport.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "kit/SaveStep.h"
#include "text/Cp437.h"

namespace tw {

namespace place {
inline constexpr Place kImportPlan{7202};
inline constexpr Place kImportSave{7203};
}  // namespace place

namespace {

constexpr int kHeadingCol = 29;

// The plan of the import the form asks for; nullopt and why not when the
// statement cannot be imported so.
std::optional<ImportPlan> Planned(Session& s, const ImportRequest& request, std::string& why) {
  std::optional<ImportPlan> plan;
  try {
    Statement statement = ReadStatement(request.file, request.choices);
    statement.file = request.typed;
    s.files.SetAccountFiles(request.account);
    if (Attempt(s, place::kImportPlan, [&] {
          plan = PlanImport(s.files, statement, request.group);
        }) == StepResult::kSkipped)
      why = "The data files of account " + std::to_string(request.account) + " cannot be read.";
  } catch (const ImportError& e) {
    why = e.what();
  }
  return plan;
}

void ShowSaved(Session& s, const ImportPlan& plan) {
  DrawFrame(s);
  WriteAt(s, 5, kHeadingCol, "IMPORT: SAVED");
  WriteAt(s, 8, 3, Utf8ToCp437(HeadingLine(plan)).substr(0, 76));
  WriteAt(s, 10, 3, CountsLine(plan, true));
  WriteAt(s, 11, 3, BalanceLine(plan, true));
  WriteAt(s, 23, 3, "Press a key to return to the menu");
  s.console.ReadKey();
}

}  // namespace

void RunImportScreen(Session& s) {
  ImportRequest request;
  if (!AskImportForm(s, request)) return;
  std::string why;
  std::optional<ImportPlan> plan = Planned(s, request, why);
  while (!plan) {
    if (!AskImportFormAgain(s, why, request)) return;
    plan = Planned(s, request, why);
  }
  for (;;) {
    if (!ReviewImport(s, *plan)) return;
    try {
      const StepResult saved = Attempt(s, place::kImportSave, [&] { ApplyImport(s.files, *plan); });
      TellHistoryNotices(s);
      if (saved == StepResult::kSkipped) return;
      break;
    } catch (const ImportError&) {
      // The check file changed since the preview: the preview is made again.
      plan = Planned(s, request, why);
      if (!plan) return;
    }
  }
  s.companion.account = request.account;
  ShowSaved(s, *plan);
}

}  // namespace tw

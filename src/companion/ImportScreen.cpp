// The import utility of the companion: the form, then what the statement
// adds to the account, and the one save once the user says so.

#include <optional>
#include <string>
#include <vector>

#include "companion/Companion.h"
#include "companion/ImportForm.h"
#include "companion/PagedText.h"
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

void AddSection(std::vector<std::string>& lines, const char* title,
                const std::vector<std::string>& items) {
  if (items.empty()) return;
  lines.push_back(title);
  for (const std::string& item : items) lines.push_back("  " + Utf8ToCp437(item));
}

std::vector<std::string> EntryLines(const std::vector<EntryRecord>& entries) {
  std::vector<std::string> lines;
  for (const EntryRecord& entry : entries) lines.push_back(EntryLine(entry));
  return lines;
}

std::vector<std::string> PreviewLines(const ImportPlan& plan) {
  std::vector<std::string> lines = {Utf8ToCp437(HeadingLine(plan))};
  AddSection(lines, "To add:", EntryLines(plan.added));
  AddSection(lines, "Already there, not added:", EntryLines(plan.already_there));
  std::vector<std::string> refused;
  for (const BadLine& bad : plan.statement.bad) refused.push_back(DescribeInFile(bad));
  AddSection(lines, "Refused:", refused);
  lines.push_back(CountsLine(plan, false));
  lines.push_back(BalanceLine(plan, false));
  return lines;
}

// Shows what the import adds; true when the user has it saved.
bool SaveWanted(Session& s, const ImportPlan& plan) {
  PagedText text{
      .heading_col = kHeadingCol,
      .heading = "IMPORT: WHAT IT ADDS",
      .lines = PreviewLines(plan),
      .prompt = "S saves the entries to add, Esc returns to the menu without saving",
      .prompt_paged = "PgUp/PgDn for more, S saves the entries to add, Esc saves nothing",
  };
  if (plan.added.empty()) {
    text.prompt = "Nothing to add. Esc returns to the menu";
    text.prompt_paged = "Nothing to add. PgUp/PgDn for more, Esc returns to the menu";
  }
  const bool can_save = !plan.added.empty();
  Key key = ShowPagedText(s, text, [can_save](Key key) {
    return key.code == key::kEsc || (can_save && (key.code == 'S' || key.code == 's'));
  });
  return key.code != key::kEsc;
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
    if (!SaveWanted(s, *plan)) return;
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

// The companion's reconcile: a menu of its own with the reconcile of an
// account with its statement and the re-check of every kept statement.

#include <optional>
#include <string>
#include <vector>

#include "companion/Companion.h"
#include "companion/PagedText.h"
#include "companion/ReconcileForm.h"
#include "companion/ReconcileList.h"
#include "companion/ReconcileSteps.h"
#include "kit/Menu.h"
#include "reconcile/ReconcileText.h"
#include "reconcile/Verify.h"

namespace tw {

namespace place {
// One for each step here that ReconcileStep runs, handed on to the error handler.
inline constexpr Place kReadStatements{7402};
inline constexpr Place kOpenReconcile{7403};
inline constexpr Place kVerifyStatements{7404};
}  // namespace place

namespace {

// The reconcile the user asks for: a draft gone on with, or a statement
// typed or proposed; nullopt when the user leaves or it cannot be read.
std::optional<Reconcile> OpenAsked(Session& s, const KeptStatements& kept, int account) {
  // Null when the account has no draft; the question below is then not asked and the statement's
  // form comes up directly.
  const StatementBlock* draft = kept.DraftOf(account);
  bool left = false;
  const bool go_on = draft && AskGoOnWithDraft(s, *draft, left);
  // A false answer stands for both N and Esc, so `left` is what tells leaving from starting
  // afresh.
  if (left) return std::nullopt;
  StatementRequest request;
  if (go_on)
    request = DraftRequest(*draft);
  else if (!AskStatement(s, kept, account, request))
    return std::nullopt;
  std::optional<Reconcile> r;
  // `r` is filled inside the step and stays empty if it is skipped or refused, so it may be
  // dereferenced only after this test.
  if (!ReconcileStep(s, place::kOpenReconcile, [&] { r = OpenReconcile(s.files, kept, request); }))
    return std::nullopt;
  // The marks have one source: the draft when it is gone on with, otherwise the last import. A
  // draft the user declined adds none.
  if (go_on)
    MarkFromDraft(*r, *draft);
  else
    MarkFromImport(*r, kept);
  return r;
}

// Asks for the account, reads the kept statements, opens the reconcile and runs its list, giving
// up at the first of these that does not succeed. The form edits a copy, so Esc there leaves the
// companion's chosen account as it was.
void RunReconcileAccount(Session& s) {
  int account = s.companion.account;
  if (!AskReconcileAccount(s, account)) return;
  s.companion.account = account;
  std::optional<KeptStatements> kept;
  if (!ReconcileStep(s, place::kReadStatements, [&] { kept = ReadKeptStatements(s.files); }))
    return;
  std::optional<Reconcile> r = OpenAsked(s, *kept, account);
  // Looks at the file's draft and not at the user's answer: a draft turned down with N is still
  // there, and leaving the list must replace it.
  if (r) RunReconcileList(s, *r, kept->DraftOf(account) != nullptr);
}

// Shows the findings of the re-check first, then one line for each statement checked. The second
// part, with its title, is left out when no statement was checked.
void RunVerifyScreen(Session& s) {
  std::optional<VerifyReport> report;
  if (!ReconcileStep(s, place::kVerifyStatements, [&] { report = VerifyStatements(s.files); }))
    return;
  PagedText text{
      .heading_col = 25,
      .heading = "RE-CHECK OF THE KEPT STATEMENTS",
      .lines = VerifyLines(*report),
      .prompt = "Esc returns to the menu",
      .prompt_paged = "PgUp/PgDn for more, Esc returns to the menu",
  };
  if (!report->checks.empty()) text.lines.insert(text.lines.end(), {"", "Statements kept:"});
  for (const StatementCheck& check : report->checks)
    text.lines.push_back("  " + StatementLine(check.statement));
  ShowPagedText(s, text, [](Key key) { return key.code == key::kEsc; });
}

// Lets a screen that returns nothing serve as a menu choice: whatever happened in it, this menu is
// shown again.
ChoiceResult Then(void (*run)(Session&), Session& s) {
  run(s);
  return kShowMenuAgain;
}

}  // namespace

// Reached from ReconcileStep when a step throws ReconcileError. The page promises that nothing was
// written, so a step must throw that error before its first write.
void ShowReconcileRefusal(Session& s, const std::string& why) {
  PagedText text{
      .heading_col = 27,
      .heading = "RECONCILE WITH A STATEMENT",
      .lines = {why, "", "Nothing was written."},
      .prompt = "Press a key to go on",
      .prompt_paged = "Press a key to go on",
  };
  ShowPagedText(s, text, [](Key) { return true; });
}

// The keys in `choices` must match the numbers typed out in `items`; Esc goes to the main menu.
void RunReconcileScreen(Session& s) {
  const MenuTable table{
      .frame_label = s.owner_name,
      .title = "RECONCILE WITH A STATEMENT",
      .prompt = "Make a selection:",
      .items = {"1. Reconcile an Account with Its Statement", "2. Re-check Every Kept Statement"},
      .choices = {{kEscMark, GoTo(Destination::kMainMenu)},
                  {"1", [](Session& session) { return Then(RunReconcileAccount, session); }},
                  {"2", [](Session& session) { return Then(RunVerifyScreen, session); }}},
      .before_choice = nullptr,
  };
  RunMenu(s, table);
}

}  // namespace tw

/*
 * Reconciles one checking account with a bank statement, lists what is kept, or re-checks it.
 * RunReconcile parses the options, finds the home, takes the data directory and then hands the
 * Session to one task, whose result is the exit status. Reconciled combines the requested
 * statement with marks from a draft or an import, and calls FinishReconcile only for a zero
 * difference with --auto and without --dry-run. A ReconcileError thrown along the way becomes a
 * message in RunReconcile.
 */
#include "cli/ReconcileCommand.h"

#include <memory>

#include "cli/Home.h"
#include "cli/QuietSession.h"
#include "cli/ReconcileOptions.h"
#include "reconcile/Money.h"
#include "reconcile/ReconcileText.h"
#include "store/DirectoryLock.h"
#include "text/Cp437.h"
#include "text/ErrorCode.h"
#include "text/ExitStatus.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A difference left over, a failing statement and the errors reported through Fail share this
// status, so the text tells them apart, not the number.
constexpr int kNotAgreed = 1;

int Fail(std::ostream& err, const std::string& why) {
  err << "tallywix reconcile: " << why << "\n";
  return kNotAgreed;
}

// The statement of the options, else the one the account's last import
// recorded; ReconcileError when there is neither.
StatementRequest RequestOf(const ReconcileOptions& options, const KeptStatements& kept, int account,
                           std::ostream& out) {
  // Tested before the date, so --opening is refused whether the statement comes from the options
  // or from an import. The optional is tested, not its amount: an opening of 0.00 counts as given.
  if (options.opening && kept.LastStatement(account))
    throw ReconcileError("--opening is for an account's first statement: account " +
                         std::to_string(account) + " opens where its statement of " +
                         DayText(kept.LastStatement(account)->date) + " closed");
  // Reading the balance without a test relies on ParseReconcileOptions, which refuses a date
  // without a balance and the reverse.
  if (options.date) return {account, *options.date, *options.balance, options.opening};
  std::optional<StatementRequest> proposal = ImportProposal(kept, account);
  if (!proposal)
    throw ReconcileError("give --date and --balance: the last import into account " +
                         std::to_string(account) +
                         " recorded no statement date with an ending balance");
  out << "The statement the last import recorded.\n";
  // The proposal comes from the import record, so the opening of the command line has to be put in
  // here or it would be lost.
  proposal->opening = options.opening;
  return *proposal;
}

// Writes the state before any suggestion is applied. The difference is left to PrintDifference,
// because Reconciled prints it a second time after marking.
void PrintReconcile(const Reconcile& r, const std::string& marks_from, std::ostream& out) {
  out << "Account " << r.account << " (" << r.check_file << "), statement of " << DayText(r.date)
      << ", ending balance " << MoneyText(r.ending) << "\n"
      << OpeningLine(r) << "\n";
  if (!marks_from.empty()) out << "Marked as the list opened: " << marks_from << "\n";
  out << "Entries not verified, dated on or before " << DayText(r.date) << ":\n";
  for (const ListedEntry& listed : r.listed) {
    out << (listed.marked ? "  [x] " : "  [ ] ") << Cp437ToUtf8(ListedLine(listed))
        << (listed.from_import ? "  (import)" : "") << "\n";
  }
  // Later entries are only counted, so the reader can see why they are absent from the list.
  if (!r.later.empty())
    out << EntriesText(r.later.size()) << " dated after " << DayText(r.date)
        << " not listed: they do not count.\n";
  out << MarkedLine(r) << "\n";
}

void PrintDifference(const Reconcile& r, std::ostream& out) {
  out << "Difference " << MoneyText(r.Difference()) << "\n";
}

int Reconciled(Session& s, const ReconcileOptions& options, std::ostream& out) {
  const KeptStatements kept = ReadKeptStatements(s.files);
  const int account = s.files.ActiveAccountNumber();
  // RequestOf may print a line or throw, so both come before the report and before any marking.
  Reconcile r = OpenReconcile(s.files, kept, RequestOf(options, kept, account, out));
  // The user's own marks of an unfinished reconcile of this statement come
  // before the import's.
  std::string marks_from;
  const StatementBlock* draft = kept.DraftOf(account);
  // Both the date and the ending must match. A draft ending at 1,250.00 is passed over when the
  // request says 1,250.01, and the import's marks are tried instead.
  if (draft && draft->date == r.date && CentsOf(draft->ending) == r.ending) {
    MarkFromDraft(r, *draft);
    marks_from = "the unfinished reconcile of this statement";
  } else if (MarkFromImport(r, kept) > 0) {
    // Reached only when the import marked at least one entry; otherwise marks_from stays empty and
    // the report has no line about marks.
    marks_from = "the entries the last import added or matched";
  }
  PrintReconcile(r, marks_from, out);
  PrintDifference(r, out);
  const Suggestion suggestion = Suggest(r);
  if (suggestion.kind != Suggestion::Kind::kAgreed)
    out << "Suggestion: " << Cp437ToUtf8(SuggestionLine(r, suggestion)) << "\n";
  // Only a single possible suggestion is applied; with several candidates the choice stays with
  // the user. The marks change r in memory, so this also happens in a dry run.
  if (options.auto_mark && suggestion.kind == Suggestion::Kind::kOne) {
    // The suggestion holds positions in r.listed, so that list must keep its order between Suggest
    // and this loop.
    for (int i : suggestion.entries) r.listed[i].marked = true;
    out << "Marked the suggestion.\n";
    PrintDifference(r, out);
  }
  // The amounts are whole cents, so the test is exact: a difference of one cent stops here. This
  // comes before the dry run test, so a dry run also returns 1 when the books differ.
  if (r.Difference() != 0) {
    out << "Not finished: the difference is not 0.00.\n";
    return kNotAgreed;
  }
  // Without --auto an agreed reconcile still ends with success but stores nothing, just as a dry
  // run does.
  if (!options.auto_mark || options.dry_run) {
    out << (options.dry_run ? "Dry run: nothing written.\n"
                            : "The books agree; --auto finishes the reconcile.\n");
    return exit_status::kEnded;
  }
  FinishReconcile(s.files, r, s.clock.Today());
  out << "Finished: " << EntriesText(r.MarkedCount()) << " verified, the statement kept.\n";
  return exit_status::kEnded;
}

int Listed(Session& s, std::ostream& out) {
  const KeptStatements kept = ReadKeptStatements(s.files);
  for (const StatementBlock* statement : kept.StatementsOf(0))
    out << StatementLine(*statement) << "\n";
  if (kept.StatementsOf(0).empty()) out << "No statement kept.\n";
  // Imports and drafts are kept per account, so each account is asked for both and one without
  // either prints nothing.
  for (int account = 1; account <= kAccountCount; ++account) {
    if (const StatementBlock* import = kept.ImportOf(account))
      out << "Account " << account << ": the last import recorded the statement of "
          << DayText(import->date)
          << (import->balance_given ? ", ending balance " + MoneyText(CentsOf(import->ending))
                                    : ", without an ending balance")
          << ", " << EntriesText(import->entries.size()) << "\n";
    if (const StatementBlock* draft = kept.DraftOf(account))
      out << "Account " << account << ": the reconcile of the statement of " << DayText(draft->date)
          << " (ending " << MoneyText(CentsOf(draft->ending)) << ") is unfinished, "
          << EntriesText(draft->entries.size()) << " marked\n";
  }
  return exit_status::kEnded;
}

int Verified(Session& s, std::ostream& out) {
  const VerifyReport report = VerifyStatements(s.files);
  for (const std::string& line : VerifyLines(report)) out << Cp437ToUtf8(line) << "\n";
  return report.failing == 0 ? exit_status::kEnded : kNotAgreed;
}

}  // namespace

int RunReconcile(const std::vector<std::string>& args, const Settings& settings,
                 const fs::path& start_dir, std::ostream& out, std::ostream& err) {
  ReconcileOptions options;
  // Help and mistakes end the run here, before the data directory is looked for or locked.
  if (std::optional<int> status = ParseReconcileOptions(args, options, out, err)) return *status;
  HomeResult home = ResolveHome(options.dir, settings, start_dir);
  if (home.path.empty()) {
    err << "tallywix reconcile: " << home.error << "\n";
    return exit_status::kUsage;
  }
  auto quiet = std::make_unique<QuietSession>(settings, home.path, start_dir);
  Session& s = quiet->s;
  try {
    // Inside the try because taking the directory can throw DirectoryInUse. An empty reason means
    // the task may go on.
    if (std::string why = TakeDataDirectory(s, options.account, out); !why.empty())
      return Fail(err, why + ": nothing done");
    switch (options.task) {
      case ReconcileOptions::Task::kList:
        return Listed(s, out);
      case ReconcileOptions::Task::kVerify:
        return Verified(s, out);
      case ReconcileOptions::Task::kReconcile:
        break;
    }
    return Reconciled(s, options, out);
  } catch (const DirectoryInUse& in_use) {
    // A directory in use has its own exit status, so a caller can tell it from a failed reconcile.
    err << "tallywix reconcile: " << in_use.what() << ": nothing done\n";
    return exit_status::kInUse;
  } catch (const ReconcileError& e) {
    return Fail(err, e.what());
  } catch (const DeviceError& e) {
    return Fail(err, std::string(e.what()) + ": nothing written");
  }
}

}  // namespace tw

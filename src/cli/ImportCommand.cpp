#include "cli/ImportCommand.h"

#include <memory>
#include <optional>

#include "cli/Home.h"
#include "cli/ImportOptions.h"
#include "cli/QuietSession.h"
#include "import/ImportPlan.h"
#include "import/ImportReport.h"
#include "import/StatementFile.h"
#include "store/DirectoryLock.h"
#include "store/History.h"
#include "text/ErrorCode.h"
#include "text/ExitStatus.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

int Fail(std::ostream& err, const std::string& why) {
  err << "tallywix import: " << why << "\n";
  return exit_status::kFileUnread;
}

// Makes the account of the options, else config.tw's, the active one, on
// config.tw's data drive. False when config.tw cannot be read.
bool TakeAccount(Session& s, const ImportOptions& options) {
  const std::optional<int> active = TakeConfigDrive(s);
  if (!active) return false;
  s.files.SetAccountFiles(options.account.value_or(*active));
  return true;
}

void Report(const ImportPlan& plan, const ImportOptions& options, bool saved, std::ostream& out) {
  out << HeadingLine(plan) << "\n";
  for (const std::string& note : plan.statement.notes) out << note << "\n";
  for (const std::string& line : ReviewLines(plan, true)) out << line << "\n";
  if (options.dry_run) out << "Dry run: nothing saved.\n";
  for (const std::string& line : UngroupedLines(plan)) out << line << "\n";
  out << CountsLine(plan, saved) << "\n" << BalanceLine(plan, saved) << "\n";
}

}  // namespace

int RunImport(const std::vector<std::string>& args, const Settings& settings,
              const fs::path& start_dir, std::ostream& out, std::ostream& err) {
  ImportOptions options;
  if (std::optional<int> status = ParseImportOptions(args, options, out, err)) return *status;
  HomeResult home = ResolveHome(options.dir, settings, start_dir);
  if (home.path.empty()) {
    err << "tallywix import: " << home.error << "\n";
    return exit_status::kUsage;
  }
  auto quiet = std::make_unique<QuietSession>(settings, home.path, start_dir);
  Session& s = quiet->s;
  try {
    // One program per data directory, the import too: TakeAccount holds
    // the home and the data drive before anything there is read.
    if (!TakeAccount(s, options)) return Fail(err, "config.tw cannot be read");
    // What a killed run left unfinished is put right before anything is read.
    Recovery recovery = s.files.RecoverUnfinishedWork();
    for (const std::string& notice : s.files.recovery_notes().Notices())
      err << "tallywix import: " << notice << "\n";
    if (recovery == Recovery::kNotFinished)
      return Fail(err, "an unfinished save on the data drive cannot be undone (" +
                           s.files.recovery_notes().error_text + "): nothing imported");
    if (recovery == Recovery::kFinished)
      out << "An unfinished save of an earlier run was undone first.\n";
    ImportPlan plan = PlanImport(s.files, ReadStatement(options.file, options.statement),
                                 {.default_group = options.group,
                                  .match_days = options.match_days,
                                  .pay_bills = options.bills});
    plan.add_possible.assign(plan.possible.size(), options.add_possible);
    Refigure(plan);
    bool may_apply = MayApply(plan, options.skip_bad);
    if (!options.dry_run && may_apply) ApplyImport(s.files, plan);
    for (const HistoryNotice& notice : TakeHistoryNotices(s.files))
      err << "tallywix import: " << notice.sentence << "\n";
    Report(plan, options, !options.dry_run && may_apply, out);
    if (plan.statement.lines.empty() && !plan.statement.bad.empty()) {
      out << "Nothing saved: every line was refused.\n";
      return exit_status::kFileUnread;
    }
    if (may_apply) return exit_status::kEnded;
    out << "Nothing saved: " << plan.statement.bad.size()
        << (plan.statement.bad.size() == 1 ? " line" : " lines")
        << " refused (--skip-bad saves the others).\n";
    return options.dry_run ? exit_status::kEnded : exit_status::kFileUnread;
  } catch (const DirectoryInUse& in_use) {
    err << "tallywix import: " << in_use.what() << ": nothing imported\n";
    return exit_status::kInUse;
  } catch (const ChoiceError& e) {
    err << "tallywix import: " << e.what() << "\n";
    if (!e.options().empty()) err << "tallywix import: " << e.options() << "\n";
    return exit_status::kUsage;
  } catch (const ImportError& e) {
    return Fail(err, e.what());
  } catch (const DeviceError& e) {
    return Fail(err, std::string(e.what()) + ": nothing saved");
  }
}

}  // namespace tw

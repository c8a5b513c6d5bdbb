#include "cli/ImportCommand.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "Session.h"
#include "cli/Home.h"
#include "cli/ImportOptions.h"
#include "console/HeadlessConsole.h"
#include "import/ImportPlan.h"
#include "import/StatementFile.h"
#include "kit/StartSettings.h"
#include "records/DataSet.h"
#include "text/Cp437.h"
#include "text/ErrorCode.h"
#include "text/ExitStatus.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

class NoPrinter : public Printer {
 public:
  void PrintLine(std::string_view) override {}
  void FormFeed() override {}
  void EndReport() override {}
};

class NoProgramStart : public ProgramStart {
 public:
  void StartCompanion(Console&, const std::string&) override { RaiseError(err::kFileNotFound); }
};

// The program's state without a screen: the import reads the settings and
// the data files as the program does.
struct QuietSession {
  QuietSession(const Settings& settings, const fs::path& home, const fs::path& start_dir)
      : disk(Drives::FromSettings(home, start_dir, settings.drive_dirs)),
        clock(settings.today),
        s(console, printer, clock, program_start, disk, home.string()) {}

  Disk disk;
  HeadlessConsole console;
  NoPrinter printer;
  Clock clock;
  NoProgramStart program_start;
  Session s;
};

int Fail(std::ostream& err, const std::string& why) {
  err << "tallywix import: " << why << "\n";
  return exit_status::kFileUnread;
}

std::string Money(double amount) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(std::llround(amount * 100)) / 100);
  return text;
}

// Makes the account of the options, else config.tw's, the active one, on
// config.tw's data drive. False when config.tw cannot be read.
bool TakeAccount(Session& s, const ImportOptions& options) {
  StartSettings start;
  try {
    ReadConfig(s, start);
  } catch (const KeysExhausted&) {
    return false;  // the error handler waited for a key: config.tw is unreadable
  }
  TakeDataDrive(s, start.drive);
  s.files.SetAccountFiles(options.account.value_or(AccountNumber(start.account)));
  return true;
}

std::string Counts(const ImportPlan& plan, bool saved) {
  std::string text = std::to_string(plan.added.size()) + (saved ? " added, " : " to add, ") +
                     std::to_string(plan.already_there.size()) + " skipped as already there, " +
                     std::to_string(plan.statement.bad.size()) + " refused";
  int zero = plan.statement.zero_amounts;
  if (zero > 0)
    text +=
        " (" + std::to_string(zero) + (zero == 1 ? " zero amount" : " zero amounts") + " skipped)";
  return text;
}

std::string Balances(const ImportPlan& plan, bool saved) {
  std::string text =
      (saved ? "New balance " : "Balance after the import ") + Money(plan.balance_after);
  if (plan.statement.ending_balance)
    text += " (the statement's ending balance: " +
            Money(static_cast<double>(*plan.statement.ending_balance) / 100) + ")";
  return text;
}

std::string EntryLine(const EntryRecord& entry) {
  char text[64];
  std::snprintf(text, sizeof text, "  %02d/%02d/%02d  %c %4s %10s  ", entry.month, entry.day,
                entry.year, entry.type,
                entry.type == 'C' ? std::to_string(entry.check_number).c_str() : "",
                Money(entry.amount).c_str());
  std::string payee = Cp437ToUtf8(entry.remarks);
  payee.erase(payee.find_last_not_of(' ') + 1);
  std::string line = text + payee;
  if (entry.type != 'D') line += "  group " + std::to_string(entry.group_number);
  return line;
}

void Report(const ImportPlan& plan, const ImportOptions& options, bool saved, std::ostream& out) {
  out << plan.statement.file << " into account " << plan.account << " ("
      << CheckFileName(plan.account) << ")\n";
  if (options.dry_run) {
    for (const EntryRecord& entry : plan.added) out << EntryLine(entry) << "\n";
    out << "Dry run: nothing saved.\n";
  }
  out << Counts(plan, saved) << "\n" << Balances(plan, saved) << "\n";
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
  if (!TakeAccount(s, options)) return Fail(err, "config.tw cannot be read");
  const std::string check_file = s.files.data_drive + s.files.wanted_check_file;
  const std::string group_file = s.files.data_drive + s.files.wanted_group_file;
  try {
    // What a killed run left unfinished is put right before anything is read.
    Recovery recovery = s.files.RecoverUnfinishedWork();
    if (recovery == Recovery::kNotFinished)
      return Fail(err, "an unfinished save on the data drive cannot be undone: nothing imported");
    if (recovery == Recovery::kFinished)
      out << "An unfinished save of an earlier run was undone first.\n";
    if (!quiet->disk.Exists(check_file) || !quiet->disk.Exists(group_file))
      return Fail(err, "account " + std::to_string(s.files.ActiveAccountNumber()) + " has no " +
                           check_file + " or " + group_file + " in " + home.path.string() +
                           ": start new data files first");
    ImportPlan plan =
        PlanImport(s.files, ReadStatement(options.file, options.statement), options.group);
    for (const BadLine& bad : plan.statement.bad) err << Describe(plan.statement, bad) << "\n";
    bool may_apply = MayApply(plan, options.skip_bad);
    if (!options.dry_run && may_apply) ApplyImport(s.files, plan);
    Report(plan, options, !options.dry_run && may_apply, out);
    if (may_apply) return exit_status::kEnded;
    out << "Nothing saved: " << plan.statement.bad.size()
        << (plan.statement.bad.size() == 1 ? " line" : " lines")
        << " refused (--skip-bad saves the others).\n";
    return options.dry_run ? exit_status::kEnded : exit_status::kFileUnread;
  } catch (const ImportError& e) {
    return Fail(err, e.what());
  } catch (const DeviceError& e) {
    return Fail(err, std::string(e.what()) + ": nothing saved");
  }
}

}  // namespace tw

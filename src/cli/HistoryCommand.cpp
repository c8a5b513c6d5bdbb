#include "cli/HistoryCommand.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <memory>
#include <optional>

#include "cli/Home.h"
#include "cli/OptionValue.h"
#include "cli/QuietSession.h"
#include "history/Undo.h"
#include "history/Words.h"
#include "records/DataSet.h"
#include "store/DirectoryLock.h"
#include "store/History.h"
#include "text/ErrorCode.h"
#include "text/ExitStatus.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHistoryUsage =
    "usage: tallywix history [--limit N] [--account N] [--show ID] [DIR]";
constexpr const char* kUndoUsage = "usage: tallywix undo [--to ID] [--dry-run] [DIR]";
// The saves `tallywix history` lists when no --limit says otherwise.
constexpr std::size_t kListedByDefault = 20;

struct Arguments {
  std::optional<std::size_t> limit;
  std::optional<int> account;
  std::optional<std::uint32_t> show;
  std::optional<std::uint32_t> to;
  bool dry_run = false;
  std::optional<std::string> dir;
};

// A whole number at least `least`, or nothing.
template <typename Number>
std::optional<Number> NumberOf(const std::string& text, Number least) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < least)
    return std::nullopt;
  return value;
}

// The options `allowed` names, each once; nothing on a mistake.
std::optional<Arguments> Parse(const std::vector<std::string>& args,
                               const std::vector<std::string>& allowed) {
  Arguments parsed;
  auto allows = [&](const std::string& option) {
    return std::find(allowed.begin(), allowed.end(), option) != allowed.end();
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    auto option = [&](const std::string& name) {
      return allows(name) ? OptionValue(args, i, name) : std::nullopt;
    };
    bool ok = true;
    if (auto limit = option("--limit")) {
      parsed.limit = NumberOf<std::size_t>(*limit, 0);
      ok = parsed.limit.has_value();
    } else if (auto account = option("--account")) {
      parsed.account = NumberOf<int>(*account, 1);
      ok = parsed.account && *parsed.account <= kAccountCount;
    } else if (auto show = option("--show")) {
      parsed.show = NumberOf<std::uint32_t>(*show, 1);
      ok = parsed.show.has_value();
    } else if (auto to = option("--to")) {
      parsed.to = NumberOf<std::uint32_t>(*to, 1);
      ok = parsed.to.has_value();
    } else if (args[i] == "--dry-run" && allows("--dry-run")) {
      parsed.dry_run = true;
    } else {
      ok = !args[i].starts_with("--") && !parsed.dir;
      parsed.dir = args[i];
    }
    if (!ok) return std::nullopt;
  }
  return parsed;
}

void Tell(std::ostream& err, const char* command, const std::string& what) {
  err << "tallywix " << command << ": " << what << "\n";
}

// Runs `body` on the data drive of the data directory, held against other
// programs and with what a kill left unfinished put right first.
int OnDataDrive(const char* command, const Arguments& arguments, const Settings& settings,
                const fs::path& start_dir, std::ostream& err,
                const std::function<int(DataFiles&)>& body) {
  HomeResult home = ResolveHome(arguments.dir, settings, start_dir);
  if (home.path.empty()) {
    Tell(err, command, home.error);
    return exit_status::kUsage;
  }
  auto quiet = std::make_unique<QuietSession>(settings, home.path, start_dir);
  DataFiles& files = quiet->s.files;
  try {
    if (!TakeConfiguredDrive(quiet->s)) {
      Tell(err, command, "config.tw cannot be read");
      return exit_status::kFileUnread;
    }
    const Recovery recovery = files.RecoverUnfinishedWork();
    for (const std::string& notice : files.recovery_notes().Notices()) Tell(err, command, notice);
    if (recovery == Recovery::kNotFinished) {
      Tell(err, command,
           "an unfinished save on the data drive cannot be undone (" +
               files.recovery_notes().error_text + ")");
      return exit_status::kFileUnread;
    }
    return body(files);
  } catch (const DirectoryInUse& in_use) {
    Tell(err, command, in_use.what());
    return exit_status::kInUse;
  } catch (const DeviceError& e) {
    Tell(err, command, std::string(e.what()) + ": nothing written");
    return exit_status::kFileUnread;
  }
}

void PrintSave(const HistorySave& save, std::ostream& out) {
  out << save.id << "  " << TimeText(save.when) << "  " << ProgramText(save) << "\n";
  for (const std::string& line : ChangeLines(save)) out << "      " << line << "\n";
}

int ShowOne(DataFiles& files, std::uint32_t id, std::ostream& out, std::ostream& err) {
  const HistoryRead read =
      ReadHistory(files, 1, [&](const HistorySave& save) { return save.id == id; });
  if (!read.readable()) {
    Tell(err, "history", read.problem);
    return exit_status::kFileUnread;
  }
  if (read.saves.empty()) {
    Tell(err, "history", "there is no save " + std::to_string(id) + " in the history");
    return exit_status::kFileUnread;
  }
  PrintSave(read.saves.front(), out);
  for (const std::string& line : FieldLines(read.saves.front())) out << "    " << line << "\n";
  return exit_status::kEnded;
}

int List(DataFiles& files, const Arguments& arguments, std::ostream& out, std::ostream& err) {
  std::function<bool(const HistorySave&)> wanted;
  if (arguments.account)
    wanted = [&](const HistorySave& save) { return TouchesAccount(save, *arguments.account); };
  const HistoryRead read = ReadHistory(files, arguments.limit.value_or(kListedByDefault), wanted);
  if (read.dropped_cut_short)
    Tell(err, "history",
         "the newest save was cut short (a kill while it was written): it is left out");
  if (!read.readable()) {
    Tell(err, "history", read.problem);
    return exit_status::kFileUnread;
  }
  if (read.saves.empty()) {
    out << "No save"
        << (arguments.account ? " of account " + std::to_string(*arguments.account) : "")
        << " in the history.\n";
    return exit_status::kEnded;
  }
  for (const HistorySave& save : read.saves) PrintSave(save, out);
  if (read.more) out << "Older saves follow (--limit N shows more, --limit 0 all).\n";
  if (read.older_unreadable)
    Tell(err, "history", "an older save cannot be read: it and those before it are left out");
  return exit_status::kEnded;
}

int Undo(DataFiles& files, const Arguments& arguments, std::ostream& out, std::ostream& err) {
  const UndoPlan plan = PlanUndo(files, arguments.to);
  for (const std::string& note : plan.notes) Tell(err, "undo", note);
  if (!plan.refusal.empty()) {
    Tell(err, "undo", "refused: " + plan.refusal);
    return exit_status::kFileUnread;
  }
  out << (arguments.dry_run ? "Would take back" : "Taking back") << ", newest first:\n";
  for (const HistorySave& save : plan.saves) PrintSave(save, out);
  if (arguments.dry_run) {
    out << "Dry run: nothing taken back.\n";
    return exit_status::kEnded;
  }
  TakeBack(files, plan);
  for (const HistoryNotice& notice : TakeHistoryNotices(files)) Tell(err, "undo", notice.sentence);
  out << "Taken back";
  if (files.history.last_kept)
    out << ": the undo is save " << files.history.last_kept
        << " in the history (tallywix undo takes it back in turn)";
  out << ".\n";
  return exit_status::kEnded;
}

}  // namespace

int RunHistory(const std::vector<std::string>& args, const Settings& settings,
               const fs::path& start_dir, std::ostream& out, std::ostream& err) {
  const std::optional<Arguments> arguments = Parse(args, {"--limit", "--account", "--show"});
  if (!arguments) {
    err << kHistoryUsage << "\n";
    return exit_status::kUsage;
  }
  return OnDataDrive("history", *arguments, settings, start_dir, err, [&](DataFiles& files) {
    return arguments->show ? ShowOne(files, *arguments->show, out, err)
                           : List(files, *arguments, out, err);
  });
}

int RunUndo(const std::vector<std::string>& args, const Settings& settings,
            const fs::path& start_dir, std::ostream& out, std::ostream& err) {
  const std::optional<Arguments> arguments = Parse(args, {"--to", "--dry-run"});
  if (!arguments) {
    err << kUndoUsage << "\n";
    return exit_status::kUsage;
  }
  return OnDataDrive("undo", *arguments, settings, start_dir, err,
                     [&](DataFiles& files) { return Undo(files, *arguments, out, err); });
}

}  // namespace tw

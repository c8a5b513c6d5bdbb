/*
 * Prints the backups of one data directory, a line each with the folder's name and its files. The
 * directory is the one named on the command line or, without one, whichever ResolveHome settles
 * on, and Backups looks for it under the settings' backup root. The list goes to `out`, complaints
 * and strangers to `err`, so a redirected list holds nothing else.
 */
#include "cli/BackupsList.h"

#include "cli/Home.h"
#include "store/Backups.h"
#include "store/SystemCalls.h"
#include "text/ExitStatus.h"

namespace tw {
namespace {

constexpr std::size_t kNamesListed = 3;  // more files are counted, not named

std::string FilesText(const std::vector<std::string>& files) {
  // Three files still give their names, as in "a b c"; a fourth turns the text into "4 files".
  if (files.size() > kNamesListed) return std::to_string(files.size()) + " files";
  std::string text;
  for (const auto& file : files) text += (text.empty() ? "" : " ") + file;
  return text.empty() ? "no files" : text;
}

}  // namespace

int RunBackupsList(const std::vector<std::string>& args, const Settings& settings,
                   const std::filesystem::path& start_dir, std::ostream& out, std::ostream& err) {
  if (args.size() > 1 || (!args.empty() && args[0].starts_with("-"))) {
    err << "tallywix: usage: tallywix backups [DIR]\n";
    return exit_status::kUsage;
  }
  std::optional<std::string> named;
  if (!args.empty()) named = args[0];
  HomeResult home = ResolveHome(named, settings, start_dir);
  if (home.path.empty()) {
    err << "tallywix: " << home.error << "\n";
    return exit_status::kUsage;
  }
  Backups backups(BackupsRoot(settings), MakeRealSystemCalls());
  BackupsFound found = backups.Look(home.path);
  for (const NotOurs& stranger : found.strangers) err << "tallywix: " << stranger.what() << "\n";
  const std::vector<Backup>& list = found.backups;
  // Having no backups is an ordinary answer, not a failure: the status is the same as for a list.
  if (list.empty()) {
    out << "No backups of " << home.path.string() << ".\n";
    return exit_status::kEnded;
  }
  out << "Backups of " << home.path.string() << ", oldest first, in "
      << backups.FolderOf(home.path).string() << ":\n";
  for (const Backup& backup : list)
    out << backup.folder.filename().string() << "  " << FilesText(backup.files) << "\n";
  return exit_status::kEnded;
}

}  // namespace tw

#pragma once
// The options of an interactive or headless run: [--keys FILE] [--attrs] [DIR],
// options in any order before DIR. Both programs of the pair take them.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct Options {
  std::optional<std::string> keys_file;  // --keys FILE: a headless run
  bool attrs = false;                    // --attrs: headless pages with their colours
  std::optional<std::string> dir;        // DIR, the data directory
};

// A program's name in its messages and --version, and its usage text.
struct CommandText {
  std::string_view name;
  std::string_view usage;
};

// The manual page tallywix(1) says the same at length.
inline constexpr CommandText kTallywixCommand{
    "tallywix",
    "usage: tallywix [--keys FILE] [--attrs] [DIR]\n"
    "       tallywix dump [--record-length 20|46|124] FILE...\n"
    "       tallywix export [--journal FILE] [--csv DIR] [DIR]\n"
    "       tallywix import [OPTION...] FILE [DIR]\n"
    "       tallywix reconcile [OPTION...] [DIR]\n"
    "       tallywix budget [set | fill] [OPTION...] [DIR]\n"
    "       tallywix backups [DIR]\n"
    "       tallywix bills [--days N] [--account N | --all] [--csv] [DIR]\n"
    "       tallywix forecast [--days N] [--account N] [--csv] [DIR]\n"
    "       tallywix income add|change ID|delete ID|list [OPTION...] [DIR]\n"
    "       tallywix history [--limit N] [--account N] [--show ID] [DIR]\n"
    "       tallywix undo [--to ID] [--dry-run] [DIR]\n"
    "       tallywix --help | --version\n"
    "\n"
    "DIR is the data directory (the current drive) and must exist; by default\n"
    "$TALLYWIX_HOME, else $XDG_DATA_HOME/tallywix (~/.local/share/tallywix). A\n"
    "first run makes the default directory, holding new data files.\n"
    "--keys FILE runs without a terminal, reading keys from FILE (- for standard\n"
    "input) and printing the screen when they run out; --attrs adds the colours.\n"
    "Keys: each character is one key; {Enter} {Esc} {Tab} {Bksp} {Up} {Down}\n"
    "{Left} {Right} {PgUp} {PgDn} {Home} {End} {Ins} {Del} {F1}..{F10} name keys,\n"
    "{#N} is the key of code N, {{ a brace, {Dump} prints the screen.\n"
    "dump prints data files as CSV; export writes the data directory as a journal\n"
    "for hledger and ledger (tallywix.journal), its unpaid bills as periodic rules\n"
    "beside it, and every data file as CSV (csv/), printing each path. import adds\n"
    "a bank statement (OFX, QFX or CSV) to a checking account (tallywix import\n"
    "--help tells how). reconcile marks a checking account's entries cleared on a\n"
    "bank statement, lists the statements kept and re-checks them (tallywix\n"
    "reconcile --help). backups lists the backups the utilities took of the data\n"
    "directory. bills lists the bills and expected income falling due, forecast\n"
    "the balance projected from them; income adds, changes, deletes and lists\n"
    "the expected income (--account N --payee TEXT --amount X --date DATE\n"
    "--repeat monthly|yearly|once; tallywix income --help tells how). budget shows\n"
    "the budgets of a month or a year, sets them and fills them from history\n"
    "(tallywix budget --help). history lists the saves kept in the history, newest\n"
    "first (20 unless --limit says; --show prints one whole); undo takes back the\n"
    "newest save, or every save back to and including ID, and is itself a save.\n"
    "\n"
    "Environment: TALLYWIX_HOME, TALLYWIX_DRIVE_A..TALLYWIX_DRIVE_D (the drive\n"
    "letters), TALLYWIX_PRINTER (file:PATH, lp, lp:QUEUE), TALLYWIX_TODAY\n"
    "(MM-DD-YYYY), TALLYWIX_COMPANION, TALLYWIX_MONO=1, TALLYWIX_SOUND=off,\n"
    "NO_COLOR, XDG_STATE_HOME (the backups), TALLYWIX_HISTORY=off (measuring only).\n"
    "Exit status: 0 ended, 1 a file dump could not read, a failed export, an\n"
    "import, income change or budget that saved nothing, a reconcile with a\n"
    "difference left or a statement that no longer holds, data files that cannot\n"
    "be read (a damaged budget file among them), a history that cannot be read,\n"
    "an undo refused, or the data directory in use by another program, 2 a usage\n"
    "error or nowhere to run, 3 the keys ran out. See tallywix(1).\n"};

// Fills `options` from the words after the program's name. Returns the exit
// status when the run ends here: --help and --version write to `out`, a
// mistake is written to `err` with the usage.
std::optional<int> ParseOptions(const std::vector<std::string>& args, Options& options,
                                std::ostream& out, std::ostream& err,
                                const CommandText& command = kTallywixCommand);

}  // namespace tw

// The command line of plot510, the companion program: interactive on the
// terminal, headless with --keys.

#include <string>
#include <vector>

#include "cli/Launch.h"
#include "companion/Companion.h"

namespace {

// The manual page plot510(1) says the same at length.
constexpr tw::CommandText kPlot510Command{
    "plot510",
    "usage: plot510 [--keys FILE] [--attrs] [DIR]\n"
    "       plot510 --help | --version\n"
    "\n"
    "The companion of tallywix: graphs of its checking and investment data on the\n"
    "screen, as SVG pictures and on the printer. Esc in its menu starts tallywix.\n"
    "Its menu:\n"
    "  1. Graphs                        a menu of four: the checking balance by\n"
    "                                   month, spending by purchase group, income\n"
    "                                   and spending by month, the invested\n"
    "                                   balance by account; each for a period on\n"
    "                                   its form; on a graph PgUp and PgDn turn the\n"
    "                                   pages, S saves an SVG picture, P prints it\n"
    "  2. Budgets                       budgets per purchase group and month, with\n"
    "                                   rollover: the month and the year (screen,\n"
    "                                   printer, picture), set and filled\n"
    "                                   from history\n"
    "  3. Bills Ahead and Forecast      the bills and expected income falling due,\n"
    "                                   the projected balance of an account with\n"
    "                                   its lowest point (a graph, a picture, the\n"
    "                                   printer), the expected income's form\n"
    "  4. Reconcile with a Statement    a checking account's entries marked cleared\n"
    "                                   on a bank statement, as of its date, the\n"
    "                                   difference in sight; the kept statements\n"
    "                                   re-checked\n"
    "  5. Export Journal and CSV Files  what tallywix export writes\n"
    "  6. Import a Bank Statement       what tallywix import does, from a form\n"
    "  7. History and Undo              the saves of the history, newest first;\n"
    "                                   Enter shows one whole, U takes back every\n"
    "                                   save from the newest to the chosen one\n"
    "DIR is the data directory, as for tallywix; by default $TALLYWIX_HOME, else\n"
    "$XDG_DATA_HOME/tallywix (~/.local/share/tallywix), which a first run makes\n"
    "holding new data files.\n"
    "--keys FILE runs without a terminal, reading keys from FILE (- for standard\n"
    "input) and printing the screen when they run out; --attrs adds the colours.\n"
    "The keys and the environment are those of tallywix.\n"
    "Exit status: 0 ended, 1 tallywix could not be started, 2 a usage error or\n"
    "nowhere to run, 3 the keys ran out. See plot510(1).\n"};

}  // namespace

int main(int argc, char** argv) {
  const tw::ProgramKind plot510{
      kPlot510Command,
      [](const tw::Settings&) {
        return tw::Successor{"", "tallywix"};
      },
      [](tw::Session& s) {
        int status = tw::RunCompanion(s);
        return tw::ProgramEnd{status, s.companion.exit_message};
      },
  };
  return tw::Launch(plot510, {argv + 1, argv + argc}, argv[0]);
}

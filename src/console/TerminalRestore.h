#pragma once
// Gives the terminal back on every way out of the program: a fatal error
// (std::terminate, exit), SIGINT, SIGTERM and SIGHUP (restored, then the
// program ends with status 128 + the signal; a save of the data files holds
// these signals back until it is complete, so none ends the program in the
// middle of one), and the
// crash signals SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL and SIGQUIT
// (restored, then the signal's default action). The state it needs lives
// in static data: a signal handler can reach nothing else.

namespace tw {

// Before curses changes the terminal: remembers its settings.
void SaveTerminalModes(int tty_fd);

// Once curses has started: remembers how to leave its screen (from the
// terminal's description) and installs the handlers.
void ArmTerminalRestore(int output_fd);

// While curses has given the terminal back (the program ended it normally or
// hands over to another program) there is nothing to restore.
void SetTerminalRestoreActive(bool active);

// Puts the terminal back as it was saved, if curses has it; safe in a
// signal handler.
void RestoreTerminalNow();

// Puts the earlier signal handlers back (the terminal console is gone).
void DisarmTerminalRestore();

}  // namespace tw

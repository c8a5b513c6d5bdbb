/*
 * Keeps in one static structure what it takes to undo curses, and writes it out when the program
 * ends or a signal comes. SaveTerminalModes runs before curses starts and ArmTerminalRestore
 * after; SetTerminalRestoreActive follows each handover of the terminal, and DisarmTerminalRestore
 * closes the sequence. The exit, terminate and signal handlers share RestoreTerminalNow, which the
 * active flag keeps from acting twice.
 */
#include "console/TerminalRestore.h"

#include <ncursesw/curses.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>

namespace tw {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT};
// Must equal the lengths of both lists together, 3 + 6, as it sizes the array of earlier handlers.
constexpr int kSignalCount = 9;
constexpr std::size_t kLeaveSize = 256;

// The one static state of the program: signal handlers see nothing else.
struct RestoreState {
  volatile sig_atomic_t active = 0;
  bool saved = false;
  bool armed = false;
  bool at_exit_registered = false;
  int tty_fd = -1;
  int output_fd = -1;
  termios modes{};
  char leave[kLeaveSize] = {};
  std::size_t leave_length = 0;
  struct sigaction previous[kSignalCount] = {};
  std::terminate_handler previous_terminate = nullptr;
};

RestoreState restore_state;

// Appends a terminfo string without its padding marks ("$<5>"), which only
// curses' own output routine understands.
void AppendCapability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return;
  RestoreState& s = restore_state;
  for (const char* p = value; *p != '\0'; ++p) {
    // For "a$<5>b" p lands on the '>' and the loop steps past it, giving "ab"; a "$<" that is
    // never closed is copied.
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    if (s.leave_length + 1 < kLeaveSize) s.leave[s.leave_length++] = *p;
  }
}

void WriteAll(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    ssize_t written = ::write(fd, data, length);
    if (written <= 0) return;
    data += written;
    length -= static_cast<std::size_t>(written);
  }
}

// _exit skips exit handlers and destructors, which must not run inside a signal handler; SIGINT,
// 2, ends with status 130.
void OnEndingSignal(int signo) {
  RestoreTerminalNow();
  ::_exit(128 + signo);
}

void OnCrashSignal(int signo) {
  RestoreTerminalNow();
  ::signal(signo, SIG_DFL);
  ::raise(signo);
}

// The abort raises SIGABRT and so enters OnCrashSignal, whose restore does nothing because active
// is already 0.
void OnTerminate() {
  RestoreTerminalNow();
  if (restore_state.previous_terminate != nullptr) restore_state.previous_terminate();
  std::abort();
}

void OnExit() {
  RestoreTerminalNow();
}

void Install(int index, int signo, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  ::sigaction(signo, &action, &restore_state.previous[index]);
}

}  // namespace

void SaveTerminalModes(int tty_fd) {
  RestoreState& s = restore_state;
  s.tty_fd = tty_fd;
  s.saved = ::tcgetattr(tty_fd, &s.modes) == 0;
}

void ArmTerminalRestore(int output_fd) {
  RestoreState& s = restore_state;
  s.output_fd = output_fd;
  // Emptied first so that arming again does not append to the earlier strings.
  s.leave_length = 0;
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) AppendCapability(name);
  if (!s.armed) {
    int index = 0;
    for (int signo : kEndingSignals) Install(index++, signo, OnEndingSignal, 0);
    for (int signo : kCrashSignals) {
      // Without SA_NODEFER the signal that OnCrashSignal raises again would wait until the handler
      // returned.
      Install(index++, signo, OnCrashSignal, SA_RESETHAND | SA_NODEFER);
    }
    s.previous_terminate = std::set_terminate(OnTerminate);
    // An exit handler cannot be withdrawn, so it is registered once and outlives disarming, after
    // which it finds active 0.
    if (!s.at_exit_registered) s.at_exit_registered = std::atexit(OnExit) == 0;
    s.armed = true;
  }
  s.active = 1;
}

void SetTerminalRestoreActive(bool active) {
  restore_state.active = active ? 1 : 0;
}

void RestoreTerminalNow() {
  RestoreState& s = restore_state;
  if (!s.active) return;
  s.active = 0;
  if (s.output_fd >= 0) WriteAll(s.output_fd, s.leave, s.leave_length);
  if (s.saved) ::tcsetattr(s.tty_fd, TCSANOW, &s.modes);
}

void DisarmTerminalRestore() {
  RestoreState& s = restore_state;
  s.active = 0;
  if (!s.armed) return;
  int index = 0;
  // Must walk the lists in the order ArmTerminalRestore did, since the index alone ties a saved
  // handler to its signal.
  for (int signo : kEndingSignals) ::sigaction(signo, &s.previous[index++], nullptr);
  for (int signo : kCrashSignals) ::sigaction(signo, &s.previous[index++], nullptr);
  std::set_terminate(s.previous_terminate);
  s.armed = false;
}

}  // namespace tw

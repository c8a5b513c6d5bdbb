/*
 * Drives tmux through shell commands, all going through Tmux(), which adds the socket name the
 * constructor chose. The process id and the counter in that name keep panes and test processes
 * running side by side on servers of their own. The destructor ends the server and with it the
 * command in the pane.
 */
#include "support/Tmux.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "support/Command.h"

namespace tw::test {

bool TmuxPane::Available() {
  return std::system("command -v tmux >/dev/null 2>&1") == 0;
}

TmuxPane::TmuxPane(const std::string& command, int cols, int rows) {
  static std::atomic<int> counter{0};
  socket_ = "tallywix-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  // `-f /dev/null` keeps the user's own tmux settings out.
  Tmux("-f /dev/null new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(rows) +
       " " + ShellQuoted("TERM=xterm-256color; export TERM; " + command));
  Tmux("set-option -g status off");
  // Sized again once the status line, which takes a row, is off.
  Resize(cols, rows);
}

TmuxPane::~TmuxPane() {
  Tmux("kill-server");
}

std::string TmuxPane::Tmux(const std::string& args) {
  return RunCommand("tmux -L " + socket_ + " " + args + " 2>/dev/null");
}

void TmuxPane::SendKeys(const std::string& keys) {
  Tmux("send-keys " + keys);
}

std::string TmuxPane::Capture(bool escapes) {
  return Tmux(std::string("capture-pane -p") + (escapes ? " -e" : ""));
}

bool TmuxPane::WaitFor(const std::string& text, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    // Rows are separated by newlines, so `text` has to stand within one row.
    if (Capture().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

void TmuxPane::Resize(int cols, int rows) {
  Tmux("resize-window -x " + std::to_string(cols) + " -y " + std::to_string(rows));
}

}  // namespace tw::test

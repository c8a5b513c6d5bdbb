#include "support/Tmux.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace tw::test {
namespace {

std::string Run(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    output.append(buffer.data(), n);
  pclose(pipe);
  return output;
}

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

bool TmuxPane::Available() {
  return std::system("command -v tmux >/dev/null 2>&1") == 0;
}

TmuxPane::TmuxPane(const std::string& command, int cols, int rows) {
  static std::atomic<int> counter{0};
  socket_ = "tallywix-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  Tmux("-f /dev/null new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(rows) +
       " " + Quote("TERM=xterm-256color; export TERM; " + command));
  Tmux("set-option -g status off");
  Resize(cols, rows);
}

TmuxPane::~TmuxPane() {
  Tmux("kill-server");
}

std::string TmuxPane::Tmux(const std::string& args) {
  return Run("tmux -L " + socket_ + " " + args + " 2>/dev/null");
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
    if (Capture().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

void TmuxPane::Resize(int cols, int rows) {
  Tmux("resize-window -x " + std::to_string(cols) + " -y " + std::to_string(rows));
}

}  // namespace tw::test

#pragma once
// A private tmux server running one command in a pane of a given size, for
// tests that look at what a real terminal shows.

#include <chrono>
#include <string>

namespace tw::test {

class TmuxPane {
 public:
  // Starts `command` (run by sh) in a detached session of cols x rows.
  TmuxPane(const std::string& command, int cols = 80, int rows = 25);
  ~TmuxPane();
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  static bool Available();

  // tmux send-keys arguments, e.g. "Escape" or "-l text".
  void SendKeys(const std::string& keys);
  // The pane's text (capture-pane -p); with `escapes` the colour sequences too.
  std::string Capture(bool escapes = false);
  // Polls the pane until it shows `text`; false when the time runs out.
  bool WaitFor(const std::string& text,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));
  void Resize(int cols, int rows);

 private:
  std::string Tmux(const std::string& args);
  std::string socket_;
};

}  // namespace tw::test

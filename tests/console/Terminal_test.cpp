// The terminal console in a real pseudo-terminal: tmux runs the demo
// program, receives keys for it and reports what its screen shows.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <regex>
#include <string>
#include <thread>

#include "support/Command.h"

namespace tw {
namespace {

const std::string kDemo = std::string(TALLYWIX_TEST_HELPER_DIR) + "/terminal_demo";

// The command's output and errors together.
std::string RunCommand(const std::string& command) {
  return test::RunCommand(command + " 2>&1");
}

// One tmux server of its own (a private socket), killed at the end.
class Tmux {
 public:
  Tmux() {
    static std::atomic<int> counter{0};
    socket_ = "tallywix_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  }
  ~Tmux() { Run("kill-server"); }

  std::string Run(const std::string& args) const {
    return RunCommand("tmux -L " + socket_ + " -f /dev/null " + args);
  }

  void Start(int cols, int rows, const std::string& command) const {
    Run("new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " " +
        test::ShellQuoted(command));
  }
  void SendKeys(const std::string& keys) const { Run("send-keys " + keys); }
  void SendText(const std::string& text) const { Run("send-keys -l " + test::ShellQuoted(text)); }
  std::string Screen() const { return Run("capture-pane -p"); }
  std::string ScreenWithColors() const { return Run("capture-pane -p -e"); }

  // Polls the screen until `done` holds for it; the last screen seen either way.
  std::string WaitFor(const std::function<bool(const std::string&)>& done,
                      bool colors = false) const {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string screen;
    do {
      screen = colors ? ScreenWithColors() : Screen();
      if (done(screen)) return screen;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    return screen;
  }
  std::string WaitForText(const std::string& text) const {
    return WaitFor([&](const std::string& s) { return s.find(text) != std::string::npos; });
  }

 private:
  std::string socket_;
};

std::string Line(const std::string& screen, int row) {
  std::size_t start = 0;
  for (int i = 1; i < row && start != std::string::npos; ++i) {
    start = screen.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return "";
  return screen.substr(start, screen.find('\n', start) - start);
}

class TerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    if (RunCommand("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
  }
  // A locale that is not UTF-8, so the console must switch its character
  // type itself to show the glyphs.
  static std::string DemoCommand(const std::string& env = "") {
    return "env TERM=xterm-256color LC_ALL=C " + env + " " + kDemo;
  }
  Tmux tmux_;
};

TEST_F(TerminalTest, ShowsGlyphsAndColours) {
  tmux_.Start(80, 25, DemoCommand());
  std::string screen = tmux_.WaitForText("GLYPHS");
  EXPECT_EQ(Line(screen, 1), "GLYPHS \u2554\u2550\u2557 \u2580 \u263A");
  EXPECT_EQ(Line(screen, 3), "MONO 0");
  EXPECT_EQ(Line(screen, 25), std::string(79, ' ') + "Z");
  EXPECT_EQ(tmux_.Run("display -p '#{cursor_flag} #{cursor_y} #{cursor_x}'"), "1 4 9\n");

  std::string colors = tmux_.ScreenWithColors();
  // Red is PC colour 4 and curses colour 1; blue PC 1, curses 4; bright
  // yellow on blue; black on bright white for the highlight.
  EXPECT_THAT(Line(colors, 2),
              testing::MatchesRegex(".*\x1b\\[31mRED.*\x1b\\[44mONBLUE\x1b\\[93mYELLOW"
                                    "\x1b\\[30m\x1b\\[107mHIGHLIGHT.*"));
}

TEST_F(TerminalTest, NoColorSendsNoColours) {
  tmux_.Start(80, 25, DemoCommand("NO_COLOR=1"));
  tmux_.WaitForText("GLYPHS");
  std::string line = Line(tmux_.ScreenWithColors(), 2);
  EXPECT_THAT(line, testing::Not(testing::ContainsRegex("\x1b\\[(3|4|9|10)[0-7]m")));
  EXPECT_THAT(line, testing::HasSubstr("\x1b[7m"));  // backgrounds in reverse video
  EXPECT_THAT(line, testing::HasSubstr("\x1b[1m"));  // the bright yellow in bold
}

TEST_F(TerminalTest, MonochromeSettingIsReported) {
  tmux_.Start(80, 25, DemoCommand("TALLYWIX_MONO=1"));
  EXPECT_EQ(Line(tmux_.WaitForText("MONO"), 3), "MONO 1");
}

TEST_F(TerminalTest, KeysArriveAsPcKeys) {
  struct Case {
    std::string keys;  // tmux key names, or text with a leading "-l "
    std::string expected;
  };
  const Case cases[] = {
      {"-l a", "97/0"}, {"Enter", "13/0"},  {"Tab", "9/0"},         {"BSpace", "8/0"},
      {"C-h", "8/0"},   {"Escape", "27/0"}, {"Up", "0/72"},         {"Down", "0/80"},
      {"Left", "0/75"}, {"Right", "0/77"},  {"PPage", "0/73"},      {"NPage", "0/81"},
      {"Home", "0/71"}, {"End", "0/79"},    {"IC", "0/82"},         {"DC", "0/83"},
      {"F1", "0/59"},   {"F10", "0/68"},    {"-l \u2580", "223/0"}, {"-l \u00e9", "130/0"},
  };
  tmux_.Start(80, 25, DemoCommand());
  tmux_.WaitForText("GLYPHS");
  int count = 0;
  for (const Case& c : cases) {
    if (c.keys.starts_with("-l ")) {
      tmux_.SendText(c.keys.substr(3));
    } else {
      tmux_.SendKeys(c.keys);
    }
    std::string expected = "KEY " + std::to_string(++count) + " " + c.expected;
    EXPECT_EQ(Line(tmux_.WaitForText("KEY " + std::to_string(count) + " "), 10), expected)
        << c.keys;
  }
  // A character without a code-page-437 code is no key.
  tmux_.SendText("\u20ac");
  tmux_.SendText("b");
  EXPECT_EQ(Line(tmux_.WaitForText("KEY " + std::to_string(count + 1) + " "), 10),
            "KEY " + std::to_string(count + 1) + " 98/0");
}

TEST_F(TerminalTest, TooSmallTerminalWaitsForTheResize) {
  tmux_.Start(80, 24, DemoCommand());
  std::string screen = tmux_.WaitForText("rows");
  EXPECT_THAT(screen, testing::HasSubstr("80 columns by 25 rows"));
  EXPECT_THAT(screen, testing::HasSubstr("80 columns\nby 24 rows"));
  tmux_.Run("resize-window -x 80 -y 25");
  screen = tmux_.WaitForText("GLYPHS");
  EXPECT_EQ(Line(screen, 2), "REDONBLUEYELLOWHIGHLIGHT");
  tmux_.SendText("y");
  EXPECT_EQ(Line(tmux_.WaitForText("KEY"), 10), "KEY 1 121/0");
}

TEST_F(TerminalTest, ReleaseGivesTheTerminalBackUntilTheNextUse) {
  tmux_.Start(80, 25, DemoCommand());
  tmux_.WaitForText("GLYPHS");
  tmux_.SendText("r");
  std::string screen = tmux_.WaitForText("RELEASED");
  EXPECT_THAT(screen, testing::ContainsRegex("(^|[ \n])icanon[ \n]"));
  EXPECT_THAT(screen, testing::ContainsRegex("(^|[ \n])echo[ \n]"));
  tmux_.SendText("typed back");
  EXPECT_THAT(tmux_.WaitForText("typed back"), testing::HasSubstr("type a line: typed back"));
  tmux_.SendKeys("Enter");
  tmux_.WaitForText("GLYPHS");
  tmux_.SendKeys("Up");  // the keypad's keys work again
  EXPECT_EQ(Line(tmux_.WaitForText("KEY 2"), 10), "KEY 2 0/72");
}

// ^C ends the program with 128 + SIGINT; ^\ takes the crash path (the
// terminal restored, then the signal's own action), and so does an uncaught
// exception (std::terminate, then abort); exit() past the console restores
// it too. Every time the shell finds its terminal as it was.
TEST_F(TerminalTest, SignalsRestoreTheTerminal) {
  struct Case {
    const char* keys;
    const char* exit_status;
  };
  for (const Case& c : {Case{"C-c", "EXIT=130"}, Case{"'C-\\'", "EXIT=131"}, Case{"t", "EXIT=134"},
                        Case{"x", "EXIT=5"}}) {
    Tmux tmux;
    tmux.Start(80, 25, "env PS1='READY$ ' TERM=xterm-256color sh");
    tmux.WaitForText("READY$");
    tmux.SendText("ulimit -c 0; " + DemoCommand() + "; echo EXIT=$?; stty -a");
    tmux.SendKeys("Enter");
    tmux.WaitForText("GLYPHS");
    tmux.SendKeys(c.keys);
    std::string screen = tmux.WaitFor([](const std::string& s) {
      std::size_t exit = s.find("EXIT=");
      return exit != std::string::npos && s.find("READY$", exit) != std::string::npos;
    });
    EXPECT_THAT(screen, testing::HasSubstr(c.exit_status)) << c.keys;
    for (const char* mode : {"icanon", "echo", "isig", "icrnl", "opost"}) {
      EXPECT_THAT(screen, testing::ContainsRegex(std::string("(^|[ \n])") + mode + "[ \n]"))
          << c.keys << ": " << mode;
    }
  }
}

}  // namespace
}  // namespace tw

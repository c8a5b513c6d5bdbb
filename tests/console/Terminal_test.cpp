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
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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
  // The message is whole once its last line is there.
  std::string screen = tmux_.WaitForText("by 24 rows");
  EXPECT_THAT(screen, testing::HasSubstr("80 columns by 25 rows"));
  EXPECT_THAT(screen, testing::HasSubstr("80 columns\nby 24 rows"));
  tmux_.Run("resize-window -x 80 -y 25");
  screen = tmux_.WaitForText("REDONBLUEYELLOWHIGHLIGHT");
  EXPECT_EQ(Line(screen, 2), "REDONBLUEYELLOWHIGHLIGHT");
  tmux_.SendText("y");
  EXPECT_EQ(Line(tmux_.WaitForText("KEY"), 10), "KEY 1 121/0");
}

// The background of each cell of a capture with its escapes (tmux's SGR
// codes: 40-47 and 100-107, 48;5;N as 1000 + N, 49 and 0 the default as 49),
// `cols` cells a row. Attributes run on from row to row, and the blanks a
// row ends with, which tmux leaves out, have the last background of it.
std::vector<std::vector<int>> Backgrounds(const std::string& capture, int cols) {
  std::vector<std::vector<int>> rows(1);
  int background = 49;
  for (std::size_t at = 0; at < capture.size(); ++at) {
    const unsigned char c = static_cast<unsigned char>(capture[at]);
    if (c == '\n') {
      rows.back().resize(cols, background);
      rows.emplace_back();
    } else if (c == 0x1b && capture.compare(at, 2, "\x1b[") == 0) {
      const std::size_t end = capture.find('m', at);
      std::vector<int> codes;
      std::stringstream params(capture.substr(at + 2, end - at - 2));
      for (std::string code; std::getline(params, code, ';');) codes.push_back(std::stoi(code));
      for (std::size_t i = 0; i < codes.size(); ++i) {
        const int code = codes[i];
        if (code == 0 || code == 49) background = 49;
        if ((code >= 40 && code <= 47) || (code >= 100 && code <= 107)) background = code;
        if ((code == 38 || code == 48) && i + 2 < codes.size()) {
          if (code == 48) background = 1000 + codes[i + 2];
          i += 2;
        }
      }
      at = end;
    } else if ((c & 0xC0) != 0x80) {  // the first byte of a character
      rows.back().push_back(background);
    }
  }
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

// On a larger terminal the page stands centred, every cell moved together
// with the cursor, the surround in the border colour (the demo's is blue);
// a key reaches the program as on 80x25. A resize centres it anew. (The
// terminal type is tmux's own, without the erase in the background colour:
// tmux leaves cells so erased out of a capture.)
TEST_F(TerminalTest, ALargerTerminalShowsThePageCentred) {
  tmux_.Start(120, 40, DemoCommand("TERM=tmux-256color"));
  const std::string left(20, ' ');
  // The page is whole once its last row is drawn.
  std::string screen = tmux_.WaitFor(
      [&](const std::string& s) { return Line(s, 32) == left + std::string(79, ' ') + "Z"; });
  EXPECT_EQ(Line(screen, 7), "");
  EXPECT_EQ(Line(screen, 8), left + "GLYPHS \u2554\u2550\u2557 \u2580 \u263A");
  EXPECT_EQ(Line(screen, 9), left + "REDONBLUEYELLOWHIGHLIGHT");
  EXPECT_EQ(Line(screen, 32), left + std::string(79, ' ') + "Z");
  EXPECT_EQ(tmux_.Run("display -p '#{cursor_flag} #{cursor_y} #{cursor_x}'"), "1 11 29\n");

  // Blue is curses colour 4, a background of 44: every cell outside the
  // page's 80x25 (rows 8-32, columns 21-100), and none of the page's edges,
  // which the demo leaves black.
  const auto wrong_backgrounds = [](const std::string& colored) {
    std::vector<std::string> wrong;  // "row,column:background", 1-based
    const std::vector<std::vector<int>> backgrounds = Backgrounds(colored, 120);
    if (backgrounds.size() != 40u)
      return std::vector<std::string>{"rows: " + std::to_string(backgrounds.size())};
    for (int row = 0; row < 40; ++row) {
      for (int col = 0; col < 120; ++col) {
        const bool page = row >= 7 && row < 32 && col >= 20 && col < 100;
        const bool edge = page && (row == 7 || row == 31 || col == 20 || col == 99);
        const int background = backgrounds[row][col];
        if ((!page && background != 44) || (edge && background != 40))
          wrong.push_back(std::to_string(row + 1) + "," + std::to_string(col + 1) + ":" +
                          std::to_string(background));
      }
    }
    return wrong;
  };
  const std::string colored =
      tmux_.WaitFor([&](const std::string& s) { return wrong_backgrounds(s).empty(); }, true);
  EXPECT_THAT(wrong_backgrounds(colored), testing::IsEmpty());

  tmux_.SendText("y");
  EXPECT_EQ(Line(tmux_.WaitForText("KEY"), 17), left + "KEY 1 121/0");

  tmux_.Run("resize-window -x 100 -y 30");
  screen = tmux_.WaitFor([](const std::string& s) { return Line(s, 3).find("GLYPHS") == 10; });
  EXPECT_EQ(Line(screen, 3), std::string(10, ' ') + "GLYPHS \u2554\u2550\u2557 \u2580 \u263A");
  EXPECT_EQ(Line(screen, 12), std::string(10, ' ') + "KEY 1 121/0");
  EXPECT_THAT(screen, testing::Not(testing::HasSubstr(left + "GLYPHS")));
  EXPECT_EQ(tmux_.Run("display -p '#{cursor_y} #{cursor_x}'"), "6 19\n");
}

// However narrow the terminal, its message keeps each word and number whole
// on a line: the lines it shows, joined by blanks, are the message.
TEST_F(TerminalTest, TheTooSmallMessageKeepsWordsWhole) {
  tmux_.Start(79, 24, DemoCommand());
  tmux_.WaitForText("larger");
  for (int cols : {79, 64, 41, 33, 27, 20}) {
    tmux_.Run("resize-window -x " + std::to_string(cols) + " -y 24");
    const std::string has = "has " + std::to_string(cols) + " ";
    std::string screen = tmux_.WaitFor([&](const std::string& s) {
      std::string words = std::regex_replace(s, std::regex("\\s+"), " ");
      return words.find(has) != std::string::npos && words.find("larger.") != std::string::npos;
    });
    std::string shown;
    for (int row = 1; row <= 24; ++row) {
      const std::string line = Line(screen, row);
      EXPECT_LE(line.size(), static_cast<std::size_t>(cols)) << line;
      if (!line.empty()) shown += (shown.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(shown, "This program needs a terminal of 80 columns by 25 rows; this one has " +
                         std::to_string(cols) + " columns by 24 rows. Please make it larger.")
        << cols << " columns:\n"
        << screen;
  }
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

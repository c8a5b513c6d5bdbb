/*
 * Checks ParseOptions on argument lists without starting the program. Parse collects the status,
 * the filled Options and both output streams, and the tests compare all of these. An empty status
 * means the program should go on, 0 that it is done after printing help or the version, and 2 that
 * the command line was refused.
 */
#include "cli/Options.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tw {
namespace {

// The status is optional because a good command line gives none; a number is the exit status to
// end with.
struct Parsed {
  std::optional<int> status;
  Options options;
  std::string out, err;
};

Parsed Parse(const std::vector<std::string>& args) {
  Parsed parsed;
  std::ostringstream out, err;
  parsed.status = ParseOptions(args, parsed.options, out, err);
  parsed.out = out.str();
  parsed.err = err.str();
  return parsed;
}

TEST(Options, OptionsComeInAnyOrderBeforeTheDirectory) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> keys_file;
    bool attrs;
    std::optional<std::string> dir;
  };
  // The fourth and fifth rows give --attrs before and after --keys, so whether the two go together
  // can be judged only once all the options are read. In the fourth, "-" is the value of --keys
  // and not the directory.
  const Case cases[] = {
      {{}, std::nullopt, false, std::nullopt},
      {{"."}, std::nullopt, false, "."},
      {{"--keys", "k.txt", "data"}, "k.txt", false, "data"},
      {{"--attrs", "--keys", "-", "data"}, "-", true, "data"},
      {{"--keys", "k.txt", "--attrs"}, "k.txt", true, std::nullopt},
      {{"-"}, std::nullopt, false, "-"},  // a lone dash is a directory name
  };
  for (const Case& c : cases) {
    Parsed parsed = Parse(c.args);
    // Only a label for failure messages. front() must not be called on the empty list of the first
    // row.
    std::string shown = c.args.empty() ? "(none)" : c.args.front();
    EXPECT_FALSE(parsed.status.has_value()) << shown;
    EXPECT_EQ(parsed.options.keys_file, c.keys_file) << shown;
    EXPECT_EQ(parsed.options.attrs, c.attrs) << shown;
    EXPECT_EQ(parsed.options.dir, c.dir) << shown;
    EXPECT_EQ(parsed.out + parsed.err, "") << shown;
  }
}

TEST(Options, MistakesAreRefusedWithTheUsage) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--keys"}, "tallywix: --keys needs a file\n"},
      {{"--colour"}, "tallywix: unknown option --colour\n"},
      {{"data", "--attrs"}, "tallywix: options go before DIR\n"},
      {{"data", "more"}, "tallywix: options go before DIR\n"},
      {{"--attrs", "data"}, "tallywix: --attrs goes with --keys\n"},
  };
  for (const Case& c : cases) {
    Parsed parsed = Parse(c.args);
    EXPECT_EQ(parsed.status, 2) << c.message;
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with this message, followed directly by the usage. What comes after is left open.
    EXPECT_EQ(parsed.err.rfind(c.message + "usage: tallywix [--keys FILE]", 0), 0u) << parsed.err;
    EXPECT_EQ(parsed.out, "") << c.message;
  }
}

TEST(Options, HelpAndVersionEndTheRunOnStandardOutput) {
  // Help is honoured even after other valid options, and k.txt need not exist because parsing does
  // not open it.
  Parsed help = Parse({"--keys", "k.txt", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: tallywix [--keys FILE] [--attrs] [DIR]\n", 0), 0u);
  Parsed version = Parse({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("tallywix ") + TALLYWIX_VERSION + "\n");
  EXPECT_EQ(help.err + version.err, "");
}

}  // namespace
}  // namespace tw

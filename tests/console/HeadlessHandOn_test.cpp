/*
 * Checks how a headless run hands on the keys it has not read: they are written back as key
 * notation to a new file, which is named both in the arguments and in the environment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/HeadlessRun.h"
#include "console/KeyNotation.h"

namespace tw {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(HeadlessHandOn, TheUnreadKeysGoToANewKeyFileNamedTwice) {
  HeadlessConsole console;
  QueueKeyScript(console, ParseKeyNotation("4{Enter}{Dump}{Esc}{{"));
  // Takes the "4", so the file must begin at Enter.
  console.ReadKey();
  // The second round expects the same keys: handing on does not use them up.
  for (bool attrs : {false, true}) {
    HandOn hand_on = HeadlessHandOn(console, {attrs, false});
    ASSERT_FALSE(hand_on.temp_file.empty());
    std::vector<std::string> expected{"--keys", hand_on.temp_file};
    if (attrs) expected.push_back("--attrs");
    EXPECT_EQ(hand_on.arguments, expected);
    EXPECT_EQ(hand_on.environment, (std::vector<std::pair<std::string, std::string>>{
                                       {kHandedKeysVariable, hand_on.temp_file}}));
    EXPECT_EQ(ReadAll(hand_on.temp_file), "{Enter}{Dump}{Esc}{{");
    std::filesystem::remove(hand_on.temp_file);
  }
}

}  // namespace
}  // namespace tw

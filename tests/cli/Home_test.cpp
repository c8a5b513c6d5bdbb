/*
 * Checks how ResolveHome picks the data directory from an optional named directory, the settings
 * and a starting directory. Each test works in its own TempDir and passes that as the starting
 * directory, so relative places resolve inside it and the process's working directory plays no
 * part. A result carries either a path or an error, and the tests check the disk as well as the
 * result.
 */
#include "cli/Home.h"

#include <gtest/gtest.h>

#include "cli/HomeSettings.h"
#include "support/TempDir.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using testing::Homes;
using testing::TempDir;

TEST(Home, TheFirstSetPlaceWinsAndIsCreated) {
  TempDir start;
  const std::string user = (start / "user").string();
  struct Case {
    Settings settings;
    fs::path expected;
  };
  // Each row sets a place that wins and, in the first three, lower ones that must lose. The first
  // setting is used exactly as given, while the other two get tallywix or .local/share/tallywix
  // added. An empty string is passed over just like an unset value.
  const Case cases[] = {
      {Homes("tw", "xdg", user), start / "tw"},  // relative to the start directory
      {Homes("", "xdg", user), start / "xdg" / "tallywix"},
      {Homes(std::nullopt, "", user), start / "user" / ".local" / "share" / "tallywix"},
      {Homes((start / "a" / "b").string(), std::nullopt, std::nullopt), start / "a" / "b"},
  };
  for (const Case& c : cases) {
    HomeResult home = ResolveHome(std::nullopt, c.settings, start.path());
    EXPECT_EQ(home.path, c.expected) << home.error;
    EXPECT_TRUE(fs::is_directory(c.expected)) << c.expected;
  }
}

TEST(Home, ANamedDirectoryMustExistAndWinsOverTheSettings) {
  TempDir start;
  fs::create_directory(start / "books");
  Settings settings = Homes("tw", "xdg", "/home/me");
  EXPECT_EQ(ResolveHome("books", settings, start.path()).path, start / "books");
  // Compared with equivalent rather than as text, because a path built from "." may be spelled
  // differently and still be the same directory.
  EXPECT_TRUE(fs::equivalent(ResolveHome(".", settings, start.path()).path, start.path()));

  HomeResult missing = ResolveHome("nowhere", settings, start.path());
  EXPECT_TRUE(missing.path.empty());
  EXPECT_EQ(missing.error, "no such directory: nowhere");
  EXPECT_FALSE(fs::exists(start / "nowhere"));  // a named directory is never created
  // A missing named directory is an error and not a reason to fall back: the settings would have
  // led to tw, which must not appear either.
  EXPECT_FALSE(fs::exists(start / "tw"));
}

TEST(Home, NoPlaceOrAnUncreatablePlaceIsRefused) {
  TempDir start;
  HomeResult none = ResolveHome(std::nullopt, Homes("", std::nullopt, ""), start.path());
  EXPECT_TRUE(none.path.empty());
  EXPECT_EQ(none.error, "no data directory: set HOME or TALLYWIX_HOME, or name a directory");

  // The reason is the system's, never "Success", whether the file is the
  // directory itself or lies on its way.
  start.Write("file", "x");
  for (const char* place : {"file", "file/sub"}) {
    HomeResult blocked = ResolveHome(std::nullopt, Homes(place, "", ""), start.path());
    EXPECT_TRUE(blocked.path.empty());
    EXPECT_EQ(blocked.error,
              "cannot create the data directory " + (start / place).string() + ": Not a directory");
  }
}

}  // namespace
}  // namespace tw

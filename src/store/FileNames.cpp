/*
 * Compares names with ASCII letters folded, matches wildcard patterns and looks names up in a
 * directory. Folded underlies each of these, so equality, map keys and patterns agree on case. A
 * lookup tries the exact spelling first and goes through SpellingsIn only when that fails.
 */
#include "store/FileNames.h"

#include <algorithm>

#include "store/ErrnoMapping.h"

namespace tw {
namespace {

char Folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return Folded(x) == Folded(y); });
}

std::string FoldedName(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(), Folded);
  return folded;
}

bool MatchesPattern(std::string_view pattern, std::string_view name) {
  // Iterative matching with one backtrack point for the last "*".
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    // Tested before the plain comparison, so a "*" in the name cannot use up the pattern's star as
    // an ordinary character.
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || Folded(pattern[p]) == Folded(name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      // The last star takes one more character and matching restarts behind it: "*ab" on "aab"
      // fails at n = 1, resumes there and matches.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> SpellingsIn(SystemCalls& calls, const std::filesystem::path& dir,
                                     const std::string& name) {
  std::vector<std::string> entries;
  if (int error = calls.ListDirectory(dir.string(), &entries); error < 0)
    RaiseSystemError(-error, "cannot read the directory " + dir.string());
  std::vector<std::string> spellings;
  for (auto& entry : entries)
    if (SameNameIgnoringCase(entry, name)) spellings.push_back(std::move(entry));
  std::sort(spellings.begin(), spellings.end());
  auto exact = std::find(spellings.begin(), spellings.end(), name);
  // The others keep their byte order: CHECK, Check, check looked up as "check" becomes check,
  // CHECK, Check.
  if (exact != spellings.end()) std::rotate(spellings.begin(), exact, exact + 1);
  return spellings;
}

std::filesystem::path FindIgnoringCase(SystemCalls& calls, const std::filesystem::path& dir,
                                       const std::string& name) {
  // The exact spelling wins, and finding it needs no directory listing.
  struct stat info;
  // Any failure of Stat, not just a missing file, leads to the listing, which raises if the
  // directory cannot be read.
  if (calls.Stat((dir / name).string(), &info) == 0) return dir / name;
  std::vector<std::string> spellings = SpellingsIn(calls, dir, name);
  return dir / (spellings.empty() ? name : spellings.front());
}

}  // namespace tw

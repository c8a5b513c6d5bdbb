#include "console/HeadlessRun.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "console/HeadlessOutput.h"
#include "console/KeyNotation.h"

namespace tw {

int RunHeadless(std::string_view key_text, const HeadlessOptions& options, std::ostream& out,
                std::ostream& err, const std::function<void(HeadlessConsole&)>& body) {
  try {
    KeyScript script = ParseKeyNotation(key_text);
    HeadlessConsole console({}, options.monochrome);
    QueueKeyScript(console, script);
    console.set_on_dump(
        [&](const HeadlessConsole& shown) { WriteShownPage(out, shown.screen(), options.attrs); });
    try {
      body(console);
    } catch (const KeysExhausted&) {
      WriteShownPage(out, console.screen(), options.attrs);
      return exit_status::kKeysOut;
    }
    return exit_status::kEnded;
  } catch (const UsageError& error) {
    err << "tallywix: " << error.what() << '\n';
    return exit_status::kUsage;
  }
}

std::string ReadKeyFile(const std::string& path) {
  std::stringstream text;
  if (path == "-") {
    text << std::cin.rdbuf();
    if (std::cin.bad()) throw UsageError("cannot read the keys from standard input");
    return text.str();
  }
  if (std::filesystem::is_directory(path)) throw UsageError("key file " + path + " is a directory");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw UsageError("cannot read key file " + path + ": " + std::strerror(errno));
  text << in.rdbuf();
  if (in.bad()) throw UsageError("cannot read key file " + path);
  return text.str();
}

}  // namespace tw

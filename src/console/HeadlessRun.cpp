#include "console/HeadlessRun.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "console/HeadlessOutput.h"
#include "console/KeyNotation.h"
#include "text/ErrorCode.h"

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
    err << options.program << ": " << error.what() << '\n';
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

namespace {

[[noreturn]] void KeyFileFailed(int error, const std::string& path) {
  RaiseError(error == ENOSPC ? err::kDiskFull : err::kDeviceIo,
             "cannot write the key file " + path + ": " + std::strerror(error));
}

// A new file of its own (mkstemp creates it exclusively) holding `text`.
std::string WriteTempKeyFile(const std::string& text) {
  std::string path = (std::filesystem::temp_directory_path() / "tallywix-keys-XXXXXX").string();
  int fd = ::mkstemp(path.data());
  if (fd < 0) KeyFileFailed(errno, path);
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      int error = n < 0 ? errno : ENOSPC;
      ::close(fd);
      ::unlink(path.c_str());
      KeyFileFailed(error, path);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) {
    int error = errno;
    ::unlink(path.c_str());
    KeyFileFailed(error, path);
  }
  return path;
}

}  // namespace

HandOn HeadlessHandOn(const HeadlessConsole& console, const HeadlessOptions& options) {
  HandOn hand_on;
  hand_on.temp_file = WriteTempKeyFile(FormatKeyNotation(PendingKeyScript(console)));
  hand_on.arguments = {"--keys", hand_on.temp_file};
  if (options.attrs) hand_on.arguments.push_back("--attrs");
  hand_on.environment.emplace_back(kHandedKeysVariable, hand_on.temp_file);
  return hand_on;
}

}  // namespace tw

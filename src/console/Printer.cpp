#include "console/Printer.h"

#include <stdexcept>

#include "console/FilePrinter.h"
#include "console/LpPrinter.h"

namespace tw {
namespace {

constexpr std::string_view kFilePrefix = "file:";
constexpr std::string_view kLpPrefix = "lp:";
constexpr std::string_view kDefaultFile = "printer.txt";
// Text without a form feed is held back no further than this.
constexpr std::size_t kMostHeld = 64 * 1024;

std::string Resolve(std::string_view path, const std::string& dir) {
  if (path.starts_with('/') || dir.empty()) return std::string(path);
  return dir + (dir.ends_with('/') ? "" : "/") + std::string(path);
}

}  // namespace

void Printer::Print(std::string_view cp437) {
  // Sending first, before anything of this text is taken, keeps a retry of
  // the same call from taking it twice.
  if (page_ended_ || held_.size() > kMostHeld) SendHeld();
  in_report_ = true;
  if (paper_.Append(held_, cp437)) page_ended_ = true;
}

void Printer::PrintLine(std::string_view cp437) {
  Print(cp437);
  paper_.LineBreak(held_);
}

void Printer::SendHeld() {
  if (!held_.empty()) Send(held_.view());
  held_.clear();
  page_ended_ = false;
}

void Printer::Flush() {
  SendHeld();
  Push();
}

void Printer::EndReport() {
  if (!in_report_) return;
  Flush();
  paper_.Reset();
  in_report_ = false;
  Finish();
}

void Printer::AbandonReport() {
  if (!in_report_) return;
  in_report_ = false;
  held_.clear();
  page_ended_ = false;
  paper_.Reset();
  Discard();
}

std::unique_ptr<Printer> MakePrinter(const std::string& setting, const std::string& base_dir,
                                     const std::string& default_dir) {
  std::string_view text = setting;
  if (text == "lp") return std::make_unique<LpPrinter>("");
  if (text.starts_with(kLpPrefix)) {
    return std::make_unique<LpPrinter>(std::string(text.substr(kLpPrefix.size())));
  }
  if (!text.empty() && !text.starts_with(kFilePrefix)) {
    throw std::invalid_argument("TALLYWIX_PRINTER \"" + setting +
                                "\" is none of file:PATH, lp, lp:QUEUE");
  }
  if (!text.empty()) text.remove_prefix(kFilePrefix.size());
  if (text.empty()) {
    return std::make_unique<FilePrinter>(
        Resolve(kDefaultFile, default_dir.empty() ? base_dir : default_dir));
  }
  return std::make_unique<FilePrinter>(Resolve(text, base_dir));
}

}  // namespace tw

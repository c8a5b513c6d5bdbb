#pragma once
// The printer as the system's print spooler: a report is collected and sent
// at its end to `lp` (or `lp -d QUEUE`) as one job.

#include <string>

#include "console/Printer.h"

namespace tw {

class LpPrinter : public Printer {
 public:
  explicit LpPrinter(std::string queue) : queue_(std::move(queue)) {}
  // A report not ended yet is sent as it is (a failure then is lost).
  ~LpPrinter() override;

  std::string Where() const override { return queue_.empty() ? "lp" : "lp -d " + queue_; }

 protected:
  void Send(std::string_view bytes) override { job_ += bytes; }
  // Sends the collected report; an lp that cannot be started or fails raises
  // 25 and the report is dropped (the error abandons it).
  void Finish() override;
  void Discard() override { job_.clear(); }

 private:
  std::string queue_;
  std::string job_;
};

// Runs lp with `text` on its standard input (nothing of it reaches the
// screen, which it would spoil). Raises 25 unless lp exits with status 0,
// with the reason: lp's own message, "lp: not found" when there is none to
// run, or the system's error.
void SendToLp(const std::string& queue, const std::string& text);

}  // namespace tw

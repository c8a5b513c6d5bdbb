#pragma once
// The virtual screen: keys come from a list, the shown page is kept in
// memory, and tones take no time (they are recorded for the tests).

#include <deque>
#include <functional>
#include <vector>

#include "console/Console.h"

namespace tw {

struct ToneRecord {
  int hertz;
  double ticks;
  bool operator==(const ToneRecord&) const = default;
};

class HeadlessConsole : public Console {
 public:
  explicit HeadlessConsole(std::vector<Key> keys = {}, bool monochrome = false)
      : keys_(keys.begin(), keys.end()), monochrome_(monochrome) {}

  void AddKeys(const std::vector<Key>& keys) {
    keys_.insert(keys_.end(), keys.begin(), keys.end());
  }
  // A dump request (the {Dump} of the key notation): when ReadKey reaches
  // it, `on_dump` runs and the next key is read.
  void AddDump() { keys_.push_back(kDumpRequest); }
  void set_on_dump(std::function<void(const HeadlessConsole&)> on_dump) {
    on_dump_ = std::move(on_dump);
  }

  Key ReadKey() override;
  void Present() override {}
  void Tone(int hertz, double ticks) override { tones_.push_back({hertz, ticks}); }
  bool Monochrome() const override { return monochrome_; }
  void Release() override {}

  const std::vector<ToneRecord>& tones() const { return tones_; }
  void ClearTones() { tones_.clear(); }
  std::size_t keys_left() const { return keys_.size(); }
  // The keys not read yet, in order, dump requests among them.
  std::vector<Key> pending_keys() const { return {keys_.begin(), keys_.end()}; }
  static bool IsDumpRequest(Key key) { return key == kDumpRequest; }

 private:
  // A key value no keyboard produces: extended code 0 with scan 255.
  static constexpr Key kDumpRequest{0, 255};

  std::deque<Key> keys_;
  bool monochrome_;
  std::vector<ToneRecord> tones_;
  std::function<void(const HeadlessConsole&)> on_dump_;
};

}  // namespace tw

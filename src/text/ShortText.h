#pragma once
// A text of at most fifteen characters held in place: a report's column
// set for every line (a type word, a check number) without the string
// assignment's work each time.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace tw {

class ShortText {
 public:
  static constexpr std::size_t kCapacity = 15;

  ShortText() = default;
  // A longer text keeps its first fifteen characters.
  ShortText& operator=(std::string_view text) {
    size_ = static_cast<std::uint8_t>(std::min(text.size(), kCapacity));
    std::copy_n(text.data(), size_, chars_.begin());
    return *this;
  }
  operator std::string_view() const { return std::string_view(chars_.data(), size_); }
  bool operator==(std::string_view text) const { return std::string_view(*this) == text; }

 private:
  std::array<char, kCapacity> chars_{};
  std::uint8_t size_ = 0;
};

}  // namespace tw

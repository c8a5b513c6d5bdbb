#include "console/PrinterText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "text/Cp437.h"

namespace tw {
namespace {

constexpr char kFirstPrintable = 32;
constexpr char kLastPrintable = 126;

// The length of the run of printable ASCII at the start of `text` (at most
// `limit`), sixteen or eight bytes at a time: a report line is nearly all
// of it.
std::size_t PlainRun(std::string_view text, std::size_t limit) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  const std::size_t end = std::min(text.size(), limit);
  std::size_t i = 0;
#ifdef __SSE2__
  // Taken as signed, the bytes of 128 and above are below 32 too.
  const __m128i below_first = _mm_set1_epi8(kFirstPrintable);
  const __m128i last = _mm_set1_epi8(kLastPrintable);
  for (; i + 16 <= end; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    const __m128i outside =
        _mm_or_si128(_mm_cmpgt_epi8(below_first, bytes), _mm_cmpgt_epi8(bytes, last));
    if (_mm_movemask_epi8(outside) != 0) break;
  }
#endif
  for (; i + 8 <= end; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    // A byte below 32, or of 127 and above, sets its high bit here.
    const std::uint64_t below = (word - kOnes * kFirstPrintable) & ~word;
    const std::uint64_t above = word | (word + kOnes * (0x80 - kLastPrintable - 1));
    if ((below | above) & kHighBits) break;
  }
  while (i < end && text[i] >= kFirstPrintable && text[i] <= kLastPrintable) ++i;
  return i;
}

}  // namespace

bool PrinterPaper::Append(std::string& out, std::string_view cp437) {
  bool form_feed = false;
  std::size_t i = 0;
  while (i < cp437.size()) {
    // Plain characters up to the margin go in at once.
    const std::size_t room = static_cast<std::size_t>(kPrinterColumns - column_);
    const std::size_t run = PlainRun(cp437.substr(i), room);
    if (run > 0) {
      out.append(cp437.data() + i, run);
      column_ += static_cast<int>(run);
      i += run;
      continue;
    }
    const char c = cp437[i++];
    switch (c) {
      case kNoPageEject:
        continue;
      case kFormFeed:
        out += kPrinterFormFeed;
        column_ = 0;
        form_feed = true;
        continue;
      case kCarriageReturn:
        LineBreak(out);
        continue;
      default:
        break;
    }
    // A full line wraps when the next character comes, so text that ends
    // exactly at the margin is followed by no empty line.
    if (column_ == kPrinterColumns) LineBreak(out);
    if (c >= kFirstPrintable && c <= kLastPrintable) {
      out += c;
    } else {
      AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
    }
    ++column_;
  }
  return form_feed;
}

void PrinterPaper::LineBreak(std::string& out) {
  out += '\n';
  column_ = 0;
}

}  // namespace tw

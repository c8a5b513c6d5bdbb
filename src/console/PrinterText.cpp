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
constexpr std::size_t kMostBytesPerCharacter = 3;  // code page 437 in UTF-8
constexpr std::size_t kChunk = 16;
constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

bool Plain(char c) {
  return c >= kFirstPrintable && c <= kLastPrintable;
}

// True when the eight bytes of `word` are all printable ASCII.
bool PlainWord(std::uint64_t word) {
  // A byte below 32, or of 127 and above, sets its high bit here.
  const std::uint64_t below = (word - kOnes * kFirstPrintable) & ~word;
  const std::uint64_t above = word | (word + kOnes * (0x80 - kLastPrintable - 1));
  return ((below | above) & kHighBits) == 0;
}

// True when the sixteen bytes at `text` are all printable ASCII, which a
// report line is nearly all of; they are then copied to `out` as they are.
bool CopyPlainChunk(const char* text, char* out) {
#ifdef __SSE2__
  // Taken as signed, the bytes of 128 and above are below 32 too.
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
  const __m128i outside = _mm_or_si128(_mm_cmpgt_epi8(_mm_set1_epi8(kFirstPrintable), bytes),
                                       _mm_cmpgt_epi8(bytes, _mm_set1_epi8(kLastPrintable)));
  if (_mm_movemask_epi8(outside) != 0) return false;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
  return true;
#else
  std::uint64_t words[2];
  std::memcpy(words, text, kChunk);
  if (!PlainWord(words[0]) || !PlainWord(words[1])) return false;
  std::memcpy(out, text, kChunk);
  return true;
#endif
}

// Copies the run of printable ASCII at the start of `text`, at most
// `limit` characters, to `out`: sixteen, then eight at a time, then one by
// one. Returns its length.
std::size_t CopyPlainRun(const char* text, std::size_t limit, char* out) {
  std::size_t run = 0;
  while (run + kChunk <= limit && CopyPlainChunk(text + run, out + run)) run += kChunk;
  for (std::uint64_t word; run + sizeof word <= limit; run += sizeof word) {
    std::memcpy(&word, text + run, sizeof word);
    if (!PlainWord(word)) break;
    std::memcpy(out + run, &word, sizeof word);
  }
  for (; run < limit && Plain(text[run]); ++run) out[run] = text[run];
  return run;
}

// Room grows by at least this much, so that it is seldom grown.
constexpr std::size_t kRoomStep = 16 * 1024;

}  // namespace

char* PrintedBytes::RoomFor(std::size_t most) {
  if (room_.size() < size_ + most) room_.resize(std::max(size_ + most, room_.size() + kRoomStep));
  return room_.data() + size_;
}

std::size_t PrinterPaper::MostBytes(std::size_t count) {
  return kMostBytesPerCharacter * count + count / kPrinterColumns + 1;
}

std::size_t PrinterPaper::Write(char* out, std::string_view cp437, bool& form_feed) {
  char* p = out;
  const std::size_t size = cp437.size();
  for (std::size_t i = 0; i < size;) {
    // Plain characters up to the margin go in at once.
    const std::size_t room = static_cast<std::size_t>(kPrinterColumns - column_);
    const std::size_t run = CopyPlainRun(cp437.data() + i, std::min(size - i, room), p);
    if (run > 0) {
      p += run;
      i += run;
      column_ += static_cast<int>(run);
      continue;
    }
    const char c = cp437[i++];
    switch (c) {
      case kNoPageEject:
        continue;
      case kFormFeed:
        p = std::copy(kPrinterFormFeed.begin(), kPrinterFormFeed.end(), p);
        column_ = 0;
        form_feed = true;
        continue;
      case kCarriageReturn:
        *p++ = '\n';
        column_ = 0;
        continue;
      default:
        break;
    }
    // A full line wraps when the next character comes, so text that ends
    // exactly at the margin is followed by no empty line.
    if (column_ == kPrinterColumns) {
      *p++ = '\n';
      column_ = 0;
    }
    if (Plain(c)) {
      *p++ = c;
    } else {
      p = PutUtf8(p, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
    }
    ++column_;
  }
  return static_cast<std::size_t>(p - out);
}

bool PrinterPaper::Append(PrintedBytes& out, std::string_view cp437) {
  bool form_feed = false;
  out.Took(Write(out.RoomFor(MostBytes(cp437.size())), cp437, form_feed));
  return form_feed;
}

bool PrinterPaper::Append(std::string& out, std::string_view cp437) {
  const std::size_t start = out.size();
  out.resize(start + MostBytes(cp437.size()));
  bool form_feed = false;
  out.resize(start + Write(out.data() + start, cp437, form_feed));
  return form_feed;
}

void PrinterPaper::LineBreak(PrintedBytes& out) {
  *out.RoomFor(1) = '\n';
  out.Took(1);
  column_ = 0;
}

void PrinterPaper::LineBreak(std::string& out) {
  out += '\n';
  column_ = 0;
}

}  // namespace tw

#pragma once
// The encodings of the program's own files (the rollback file, the history
// of saves): little-endian numbers of a given width, byte strings after
// their length, a checksum, and a reader that marks the whole as bad on the
// first read past its end.

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

inline void PutNumber(std::string& out, std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// `width` bytes of length, then the bytes.
inline void PutBytes(std::string& out, std::string_view bytes, int width) {
  PutNumber(out, bytes.size(), width);
  out += bytes;
}

// FNV-1a: enough to tell a whole encoding from one cut short or overwritten.
inline std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  std::uint64_t Number(int width) {
    if (!Has(width)) return 0;
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i)
      value |= std::uint64_t{static_cast<unsigned char>(bytes_[at_ + i])} << (8 * i);
    at_ += width;
    return value;
  }
  std::string_view Bytes(std::size_t count) {
    if (!Has(count)) return {};
    std::string_view part = bytes_.substr(at_, count);
    at_ += count;
    return part;
  }
  // The bytes after a length of `width` bytes.
  std::string_view Counted(int width) { return Bytes(Number(width)); }
  bool ok() const { return ok_; }
  bool at_end() const { return at_ == bytes_.size(); }
  std::size_t left() const { return bytes_.size() - at_; }

 private:
  bool Has(std::size_t count) {
    if (bytes_.size() - at_ < count) ok_ = false;
    return ok_;
  }
  std::string_view bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

}  // namespace tw

#pragma once
// How the printer's code-page-437 text becomes its bytes (the conventions
// are described in Printer.h).

#include <cstddef>
#include <string>
#include <string_view>

namespace tw {

inline constexpr int kPrinterColumns = 80;
inline constexpr std::string_view kPrinterFormFeed = "\f";

// The control characters of the reports' text, on the printer and on the
// screen alike: code 0 (the page eject before a report's first heading)
// shows nothing, a carriage return ends the line, a form feed starts a new
// sheet or clears the screen.
inline constexpr char kNoPageEject = 0;
inline constexpr char kCarriageReturn = 13;
inline constexpr char kFormFeed = 12;

// Printed bytes gathered in place: the room grows in large steps and is
// never cleared, so that a report's every line is written straight into
// it.
class PrintedBytes {
 public:
  // Room for `most` more bytes after those held.
  char* RoomFor(std::size_t most);
  // The bytes just written into the room count as held.
  void Took(std::size_t count) { size_ += count; }
  std::string_view view() const { return std::string_view(room_.data(), size_); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  void clear() { size_ = 0; }

 private:
  std::string room_;
  std::size_t size_ = 0;
};

// The paper under the print head: it knows the column, so that text sent in
// pieces wraps as one line would.
class PrinterPaper {
 public:
  // Appends the UTF-8 bytes of `cp437` to `out`; true when they hold a
  // form feed.
  bool Append(std::string& out, std::string_view cp437);
  bool Append(PrintedBytes& out, std::string_view cp437);
  // Ends the printed line.
  void LineBreak(std::string& out);
  void LineBreak(PrintedBytes& out);
  // Back to the left margin (a new report; nothing is printed).
  void Reset() { column_ = 0; }

 private:
  // The most bytes `count` characters can print as: three of UTF-8 each,
  // and the line breaks of their wrapping.
  static std::size_t MostBytes(std::size_t count);
  // Writes the bytes of `cp437` at `out`, which has MostBytes of room;
  // returns how many.
  std::size_t Write(char* out, std::string_view cp437, bool& form_feed);

  int column_ = 0;
};

}  // namespace tw

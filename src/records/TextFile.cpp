/*
 * Reads comma-separated items or whole lines from a text held in memory, and joins lines into such
 * a text. Item and line reads share one position and may be mixed, each continuing where the last
 * stopped. Reading at the end raises an error, so callers test AtEnd first.
 */
#include "records/TextFile.h"

#include "text/ErrorCode.h"

namespace tw {
namespace {

constexpr char kEndOfText = 26;  // Ctrl-Z

class StringTextReader : public TextReader {
 public:
  explicit StringTextReader(std::string text) : text_(std::move(text)) {
    if (auto end = text_.find(kEndOfText); end != std::string::npos) text_.resize(end);
  }

  // Blanks before an item are dropped, but those after an unquoted one are kept: `  ab ,` gives
  // `ab `.
  std::string ReadItem() override {
    RequireMore();
    SkipBlanks();
    if (Peek() == '"') return ReadQuotedItem();
    std::string item;
    while (!AtEnd() && Peek() != ',' && !AtLineEnd()) item += text_[pos_++];
    SkipSeparator();
    return item;
  }

  std::string ReadLine() override {
    RequireMore();
    std::string line;
    while (!AtEnd() && !AtLineEnd()) line += text_[pos_++];
    SkipLineEnd();
    return line;
  }

  bool AtEnd() const override { return pos_ >= text_.size(); }

 private:
  void RequireMore() const {
    if (AtEnd()) RaiseError(err::kInputPastEnd, "input past end of file");
  }
  // The '\0' at the end matches no separator, so loops that run up to one also need their own
  // AtEnd test.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  bool AtLineEnd() const { return Peek() == '\r' || Peek() == '\n'; }
  void SkipBlanks() {
    while (Peek() == ' ' || Peek() == '\t') ++pos_;
  }
  // Takes CR LF as one end, or either character alone.
  void SkipLineEnd() {
    if (Peek() == '\r') ++pos_;
    if (Peek() == '\n') ++pos_;
  }
  // One comma or one line end ends an item.
  void SkipSeparator() {
    if (Peek() == ',')
      ++pos_;
    else
      SkipLineEnd();
  }

  // Commas and line ends inside the quotes belong to the item; without a closing quote it runs to
  // the end of the text.
  std::string ReadQuotedItem() {
    ++pos_;  // the opening quote
    std::string item;
    while (!AtEnd()) {
      char c = text_[pos_++];
      if (c != '"') {
        item += c;
      } else if (Peek() == '"') {
        // A doubled quote stands for one: `"a""b"` gives `a"b`.
        item += '"';
        ++pos_;
      } else {
        break;
      }
    }
    // Whatever follows the closing quote up to the separator is not part of it.
    while (!AtEnd() && Peek() != ',' && !AtLineEnd()) ++pos_;
    SkipSeparator();
    return item;
  }

  std::string text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::unique_ptr<TextReader> MakeTextReader(std::string text) {
  return std::make_unique<StringTextReader>(std::move(text));
}

std::string TextOfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace tw

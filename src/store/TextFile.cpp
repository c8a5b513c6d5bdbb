#include "store/TextFile.h"

#include "store/ErrnoMapping.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

constexpr char kEndOfText = 26;  // Ctrl-Z
constexpr std::size_t kPieceBytes = 512;

// The items and lines of a text that arrives piece by piece. The text read
// so far is kept from the current position on only, and a line may not grow
// past kMaxTextLineBytes, so memory stays small whatever the file holds.
class TextParser : public TextReader {
 public:
  std::string ReadItem() override {
    RequireMore();
    SkipBlanks();
    if (Peek() == '"') return ReadQuotedItem();
    std::string item;
    while (!AtEnd() && Peek() != ',' && !AtLineEnd()) item += Take();
    SkipSeparator();
    return item;
  }

  std::string ReadLine() override {
    RequireMore();
    std::string line;
    while (!AtEnd() && !AtLineEnd()) line += Take();
    SkipLineEnd();
    return line;
  }

  bool AtEnd() override { return Available() == 0; }

 protected:
  // Appends the next piece of the text to `text`; false at its end.
  virtual bool Fill(std::string& text) = 0;

 private:
  std::size_t Available() {
    if (pos_ >= text_.size() && !ended_) {
      text_.erase(0, pos_);
      pos_ = 0;
      while (text_.empty() && !ended_) {
        if (!Fill(text_)) ended_ = true;
        if (auto end = text_.find(kEndOfText); end != std::string::npos) {
          text_.resize(end);
          ended_ = true;
        }
      }
    }
    return text_.size() - pos_;
  }

  void RequireMore() {
    if (AtEnd()) RaiseError(err::kInputPastEnd, "input past end of file");
  }
  char Peek() { return Available() == 0 ? '\0' : text_[pos_]; }
  bool AtLineEnd() { return Peek() == '\r' || Peek() == '\n'; }

  // One character; a line that grows too long ends the text.
  char Take() {
    char c = Peek();
    ++pos_;
    if (c == '\r' || c == '\n') {
      line_bytes_ = 0;
    } else if (++line_bytes_ > kMaxTextLineBytes) {
      text_.clear();
      pos_ = 0;
      ended_ = true;
      RaiseError(err::kInputPastEnd, "a line longer than the longest a text file may hold");
    }
    return c;
  }

  void SkipBlanks() {
    while (Peek() == ' ' || Peek() == '\t') Take();
  }
  void SkipLineEnd() {
    if (Peek() == '\r') Take();
    if (Peek() == '\n') Take();
  }
  // One comma or one line end ends an item.
  void SkipSeparator() {
    if (Peek() == ',')
      Take();
    else
      SkipLineEnd();
  }

  std::string ReadQuotedItem() {
    Take();  // the opening quote
    std::string item;
    while (!AtEnd()) {
      char c = Take();
      if (c != '"') {
        item += c;
      } else if (Peek() == '"') {
        item += Take();
      } else {
        break;
      }
    }
    // Whatever follows the closing quote up to the separator is not part of it.
    while (!AtEnd() && Peek() != ',' && !AtLineEnd()) Take();
    SkipSeparator();
    return item;
  }

  std::string text_;
  std::size_t pos_ = 0;
  std::size_t line_bytes_ = 0;
  bool ended_ = false;
};

class StringTextReader : public TextParser {
 public:
  explicit StringTextReader(std::string text) : text_(std::move(text)) {}

 private:
  bool Fill(std::string& text) override {
    if (given_) return false;
    given_ = true;
    text = std::move(text_);
    return true;
  }

  std::string text_;
  bool given_ = false;
};

class FileTextReader : public TextParser {
 public:
  FileTextReader(std::shared_ptr<SystemCalls> calls, int fd, std::string shown_name)
      : calls_(std::move(calls)), fd_(fd), name_(std::move(shown_name)) {}
  ~FileTextReader() override { calls_->Close(fd_); }

 private:
  bool Fill(std::string& text) override {
    char piece[kPieceBytes];
    ssize_t n = calls_->PRead(fd_, piece, sizeof piece, offset_);
    if (n < 0) RaiseSystemError(static_cast<int>(-n), "cannot read " + name_);
    if (n == 0) return false;
    offset_ += n;
    text.append(piece, static_cast<std::size_t>(n));
    return true;
  }

  std::shared_ptr<SystemCalls> calls_;
  int fd_;
  std::string name_;
  off_t offset_ = 0;
};

}  // namespace

std::unique_ptr<TextReader> MakeTextReader(std::string text) {
  return std::make_unique<StringTextReader>(std::move(text));
}

std::unique_ptr<TextReader> MakeFileTextReader(std::shared_ptr<SystemCalls> calls, int fd,
                                               std::string shown_name) {
  return std::make_unique<FileTextReader>(std::move(calls), fd, std::move(shown_name));
}

std::string TextOfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace tw

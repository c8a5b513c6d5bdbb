#include "console/KeyNotation.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "console/HeadlessConsole.h"
#include "text/Cp437.h"

namespace tw {
namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

constexpr std::array<NamedKey, 24> kNamedKeys = {{
    {"Enter", {key::kEnter, 0}},    {"Esc", {key::kEsc, 0}},      {"Tab", {key::kTab, 0}},
    {"Bksp", {key::kBackspace, 0}}, {"Up", {0, scan::kUp}},       {"Down", {0, scan::kDown}},
    {"Left", {0, scan::kLeft}},     {"Right", {0, scan::kRight}}, {"PgUp", {0, scan::kPgUp}},
    {"PgDn", {0, scan::kPgDn}},     {"Home", {0, scan::kHome}},   {"End", {0, scan::kEnd}},
    {"Ins", {0, scan::kIns}},       {"Del", {0, scan::kDel}},     {"F1", {0, scan::kF1}},
    {"F2", {0, scan::kF1 + 1}},     {"F3", {0, scan::kF1 + 2}},   {"F4", {0, scan::kF1 + 3}},
    {"F5", {0, scan::kF1 + 4}},     {"F6", {0, scan::kF1 + 5}},   {"F7", {0, scan::kF1 + 6}},
    {"F8", {0, scan::kF1 + 7}},     {"F9", {0, scan::kF1 + 8}},   {"F10", {0, scan::kF1 + 9}},
}};

constexpr char32_t kByteOrderMark = 0xFEFF;

// Walks the text one character at a time, keeping the line and column of
// the character about to be read for the error messages.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  int line() const { return line_; }
  int column() const { return column_; }

  char32_t Next() {
    std::size_t start = pos_;
    char32_t ch = DecodeUtf8(text_, pos_);
    if (ch == kBadUtf8) Fail(line_, column_, "bytes that are not UTF-8");
    if (ch == U'\n') {
      ++line_;
      column_ = 1;
    } else if (ch != U'\r' && !(start == 0 && ch == kByteOrderMark)) {
      ++column_;
    }
    return ch;
  }

  [[noreturn]] static void Fail(int line, int column, const std::string& what) {
    throw UsageError("key file, line " + std::to_string(line) + ", column " +
                     std::to_string(column) + ": " + what);
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
};

KeyScriptEntry NamedEntry(const std::string& name, int line, int column) {
  if (name == "Dump") return {Key{}, true};
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return {named.key, false};
  }
  if (name.size() > 1 && name[0] == '#') {
    int code = -1;
    const char* last = name.data() + name.size();
    auto [end, ec] = std::from_chars(name.data() + 1, last, code);
    if (ec == std::errc() && end == last && code >= 0 && code <= 255) {
      return {Key{static_cast<std::uint8_t>(code), 0}, false};
    }
    Reader::Fail(line, column, "{" + name + "} is not a code from 0 to 255");
  }
  Reader::Fail(line, column, "unknown key name {" + name + "}");
}

// Reads what follows an opening brace: "{" for a literal brace, else a name
// up to the closing brace on the same line.
KeyScriptEntry BracedEntry(Reader& reader, int line, int column) {
  std::string name;
  while (!reader.AtEnd()) {
    char32_t ch = reader.Next();
    if (ch == U'{' && name.empty()) return {Key{'{', 0}, false};
    if (ch == U'}') return NamedEntry(name, line, column);
    if (ch == U'\n' || ch == U'\r') break;
    AppendUtf8(name, ch);
  }
  Reader::Fail(line, column, "\"{\" without its closing \"}\"");
}

}  // namespace

KeyScript ParseKeyNotation(std::string_view utf8) {
  KeyScript script;
  Reader reader(utf8);
  bool first = true;
  while (!reader.AtEnd()) {
    int line = reader.line();
    int column = reader.column();
    char32_t ch = reader.Next();
    bool skipped_mark = first && ch == kByteOrderMark;
    first = false;
    if (ch == U'\n' || ch == U'\r' || skipped_mark) continue;
    if (ch == U'{') {
      script.push_back(BracedEntry(reader, line, column));
      continue;
    }
    // ASCII is its own code: a script of plain keys needs no table of the
    // other glyphs.
    int code = ch < 0x80 ? static_cast<int>(ch) : UnicodeToCp437(ch);
    if (code < 0) {
      std::string glyph;
      AppendUtf8(glyph, ch);
      Reader::Fail(line, column, "\"" + glyph + "\" has no code-page-437 code");
    }
    script.push_back({Key{static_cast<std::uint8_t>(code), 0}, false});
  }
  return script;
}

void QueueKeyScript(HeadlessConsole& console, const KeyScript& script) {
  std::vector<Key> keys;
  for (const KeyScriptEntry& entry : script) {
    if (!entry.dump) {
      keys.push_back(entry.key);
      continue;
    }
    console.AddKeys(keys);
    keys.clear();
    console.AddDump();
  }
  console.AddKeys(keys);
}

KeyScript PendingKeyScript(const HeadlessConsole& console) {
  KeyScript script;
  for (Key key : console.pending_keys()) {
    bool dump = HeadlessConsole::IsDumpRequest(key);
    script.push_back({dump ? Key{} : key, dump});
  }
  return script;
}

std::string FormatKeyNotation(const KeyScript& script) {
  std::string text;
  for (const KeyScriptEntry& entry : script) {
    if (entry.dump) {
      text += "{Dump}";
      continue;
    }
    auto named = std::find_if(kNamedKeys.begin(), kNamedKeys.end(),
                              [&](const NamedKey& k) { return k.key == entry.key; });
    if (named != kNamedKeys.end()) {
      text += "{" + std::string(named->name) + "}";
    } else if (entry.key.code == '{') {
      text += "{{";
    } else if (entry.key.code >= ' ' && entry.key.code < 127) {
      text += static_cast<char>(entry.key.code);
    } else {
      // Extended keys all have names; an ordinary code outside printable ASCII goes by number.
      text += "{#" + std::to_string(entry.key.code) + "}";
    }
  }
  return text;
}

}  // namespace tw

/*
 * Reads a rules file in hledger's style, line by line, into a CsvFormat. Top-level rules set the
 * format's fields at once. An if block is gathered in block_ over several lines, patterns first
 * and then indented assignments, and EndBlock adds it to the format's rules when it set a group.
 * An error raises ImportError with the file and the current line; settings read before it have
 * already been written to the format.
 */
#include "import/CsvRules.h"

#include <cctype>
#include <optional>
#include <vector>

#include "import/DateFormat.h"
#include "import/Statement.h"

namespace tw {
namespace {

// hledger's assignments that say nothing about entries: read, not used.
bool UnusedAssignment(const std::string& name) {
  // These match as prefixes, so that numbered forms such as "account1" or "comment2" are covered;
  // the names below must match whole.
  for (std::string_view prefix : {"account", "comment", "currency"})
    if (name.rfind(prefix, 0) == 0) return true;
  for (std::string_view other :
       {"status", "newest-first", "intra-day-reversed", "balance-type", "timezone", "date2"})
    if (name == other) return true;
  return false;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (IsBlank(text.front()) || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

bool IsComment(std::string_view trimmed) {
  return trimmed.empty() || trimmed[0] == '#' || trimmed[0] == ';' || trimmed[0] == '*';
}

std::optional<int> WholeNumber(std::string_view text, int max) {
  // Seven digits at most keep the value within an int before it is compared with the maximum.
  if (text.empty() || text.size() > 7) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > max) return std::nullopt;
  return value;
}

class RulesReader {
 public:
  RulesReader(const std::string& file, CsvFormat& format) : file_(file), format_(format) {}

  void Read(std::string_view text) {
    std::size_t start = 0;
    // With <=, text that ends in a line end yields one more empty line, which also closes an open
    // block.
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      ++line_;
      Line(text.substr(start, end - start));
      start = end + 1;
    }
    // Closes a block that runs to the end of text without a final line end.
    EndBlock();
  }

 private:
  [[noreturn]] void Fail(const std::string& why) {
    throw ImportError(file_ + ":" + std::to_string(line_) + ": " + why);
  }

  void Line(std::string_view raw) {
    std::string_view trimmed = Trimmed(raw);
    if (trimmed.empty()) {
      EndBlock();
      return;
    }
    // A comment, indented or not, is skipped without ending the block; only a blank line or a new
    // top-level rule does that.
    if (IsComment(trimmed)) return;
    bool indented = IsBlank(raw.front());
    // Inside a block, an indented line assigns and an unindented one is another pattern, until the
    // first assignment. After that an unindented line ends the block and is read as a top-level
    // rule.
    if (block_ && indented) return Assignment(trimmed);
    if (block_ && !assigned_) return Pattern(trimmed);
    EndBlock();
    if (indented) Fail("an indented line belongs to an if block");
    TopLevel(raw, trimmed);
  }

  void TopLevel(std::string_view raw, std::string_view trimmed) {
    std::size_t blank = trimmed.find_first_of(" \t");
    std::string keyword(trimmed.substr(0, blank));
    std::string_view rest =
        blank == std::string_view::npos ? std::string_view() : Trimmed(trimmed.substr(blank));
    if (keyword == "if") {
      // Patterns may follow "if" on the same line, on the next lines, or both.
      block_.emplace();
      if (!rest.empty()) Pattern(rest);
    } else if (keyword == "skip") {
      // "skip" alone means one line.
      std::optional<int> skip = rest.empty() ? 1 : WholeNumber(rest, 1000000);
      if (!skip) Fail("skip takes a number of lines");
      format_.skip = *skip;
    } else if (keyword == "separator") {
      // A tab may be the separator itself, which trimming would lose.
      std::string_view after = raw.substr(raw.find("separator") + 9);
      // Trimming turns a blank and a tab into nothing, so the raw line is looked at for that case;
      // any other separator is taken from the trimmed rest.
      Separator(after.size() >= 2 && after[0] == ' ' && after[1] == '\t' ? "\t" : rest);
    } else if (keyword == "fields") {
      // Columns with unknown names are accepted as unused here, unlike those given on the command
      // line.
      Guard([&] { format_.columns = CsvColumns(rest, true); });
    } else if (keyword == "date-format") {
      std::string why;
      if (!CheckDateFormat(rest, &why)) Fail(why);
      format_.date_format = std::string(rest);
    } else if (keyword == "decimal-mark") {
      if (rest != "." && rest != ",") Fail("the decimal mark is \".\" or \",\"");
      format_.decimal_mark = rest[0];
    } else if (keyword == "encoding") {
      std::optional<TextEncoding> encoding = EncodingNamed(rest);
      if (!encoding) Fail("the encoding is utf-8, latin1 or cp1252");
      format_.encoding = *encoding;
    } else if (keyword == "description" || keyword == "amount" || keyword == "date" ||
               keyword == "amount-in" || keyword == "amount-out" || keyword == "code") {
      // Refused rather than passed over, since ignoring a rule that sets an entry's own data would
      // change the result unnoticed.
      Fail("\"" + keyword + "\" is given by a column: name it in the fields");
    } else if (!UnusedAssignment(keyword)) {
      Fail("unknown rule \"" + keyword + "\"");
    }
  }

  void Separator(std::string_view text) {
    Guard([&] { format_.delimiter = CsvDelimiter(text); });
  }

  // Runs `step`, naming this line in the error it raises.
  template <typename Step>
  void Guard(const Step& step) {
    try {
      step();
    } catch (const ImportError& e) {
      Fail(e.what());
    }
  }

  void Pattern(std::string_view text) {
    // "&" adds the pattern to the alternative before it, and without it a new alternative starts.
    // The lines "COFFEE", "& SHOP" and "TEA" give two: COFFEE and SHOP together, or TEA.
    bool also = text[0] == '&';
    if (also) text = Trimmed(text.substr(1));
    if (!text.empty() && text[0] == '%') {
      std::size_t blank = text.find_first_of(" \t");
      std::string_view field =
          text.substr(1, blank == std::string_view::npos ? text.npos : blank - 1);
      if (field != "description" && field != "payee")
        Fail("a pattern is matched against the payee only, not %" + std::string(field));
      // Drops the field name and keeps what follows, so "%payee tea" leaves "tea". With nothing
      // after the name the text is empty, and the next test refuses it.
      text = blank == std::string_view::npos ? std::string_view() : Trimmed(text.substr(blank));
    }
    if (text.empty()) Fail("an empty pattern");
    if (text.size() > kMostPatternText)
      Fail("a pattern of more than " + std::to_string(kMostPatternText) + " characters");
    std::regex pattern;
    try {
      // Compiled here once, ignoring case, so a malformed pattern is reported with its line before
      // any record is read.
      pattern = std::regex(std::string(text), std::regex::ECMAScript | std::regex::icase);
    } catch (const std::regex_error&) {
      Fail("not a pattern: " + std::string(text));
    }
    if (also && block_->alternatives.empty()) Fail("\"&\" needs a pattern before it");
    if (!also) block_->alternatives.emplace_back();
    block_->alternatives.back().push_back(std::move(pattern));
  }

  void Assignment(std::string_view text) {
    if (block_->alternatives.empty()) Fail("an if block needs a pattern");
    // Set for unused assignments too, so any accepted assignment ends the list of patterns.
    assigned_ = true;
    std::size_t blank = text.find_first_of(" \t");
    std::string name(text.substr(0, blank));
    std::string_view value =
        blank == std::string_view::npos ? std::string_view() : Trimmed(text.substr(blank));
    if (name == "group") {
      std::optional<int> group = WholeNumber(value, 99);
      if (!group) Fail("group takes a purchase group number 0-99");
      // A second group line in the same block replaces the first.
      block_group_ = *group;
    } else if (!UnusedAssignment(name)) {
      Fail("an if block here sets only the group, not \"" + name + "\"");
    }
  }

  void EndBlock() {
    if (block_ && block_->alternatives.empty()) Fail("an if block needs a pattern");
    // A block that sets no group is dropped. The others are added in file order, which decides
    // which rule wins when several match.
    if (block_ && block_group_) {
      block_->group = *block_group_;
      format_.rules.push_back(std::move(*block_));
    }
    // All three are reset together, also when no block was open, so the next block starts without
    // a group or flag from this one.
    block_.reset();
    block_group_.reset();
    assigned_ = false;
  }

  const std::string& file_;
  CsvFormat& format_;
  int line_ = 0;
  std::optional<GroupRule> block_;  // the if block being read
  std::optional<int> block_group_;
  bool assigned_ = false;  // the block has reached its assignments
};

}  // namespace

void ReadCsvRules(std::string_view text, const std::string& file, CsvFormat& format) {
  RulesReader(file, format).Read(text);
}

}  // namespace tw

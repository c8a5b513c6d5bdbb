/*
 * Turns hledger rules text into the settings and rules of a CsvFormat. Each line is taken by what
 * is open at that point: a row of a table, a pattern or rule of an if block, or else a top-level
 * directive. An include reads its file by the same path into the same format. Faults are gathered
 * with their file and line and raised together at the end, so the format is to be used only when
 * the call returns without an error.
 */
#include "import/CsvRules.h"

#include <re2/re2.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "import/DateFormat.h"
#include "import/PlainText.h"
#include "import/Statement.h"

namespace tw {
namespace {

// Files including files: deeper than this is taken for a loop the paths
// do not show (links).
constexpr std::size_t kMostIncludeDepth = 16;
// The lines a refusal lists; a file of another kind would give thousands.
constexpr std::size_t kMostListedFaults = 40;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  return TrimmedOf(text, " \t\r");
}

// Needs text that is not empty; Line tests for that first.
bool IsComment(std::string_view trimmed) {
  return trimmed[0] == '#' || trimmed[0] == ';' || trimmed[0] == '*';
}

std::string Lower(std::string_view text) {
  return LowerAscii(text);
}

std::optional<int> WholeNumber(std::string_view text, int max) {
  // At most seven digits, so that the sum below cannot overflow an int.
  if (text.empty() || text.size() > 7) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > max) return std::nullopt;
  return value;
}

// The first word of a line and the rest after its blanks.
struct Words {
  std::string first;
  std::string_view rest;
};

// The rest is a view into the line and lives only as long as the text it was cut from.
Words Split(std::string_view trimmed) {
  std::size_t blank = trimmed.find_first_of(" \t");
  if (blank == std::string_view::npos) return {std::string(trimmed), {}};
  return {std::string(trimmed.substr(0, blank)), Trimmed(trimmed.substr(blank))};
}

// hledger's GNU word boundaries \< and \> as RE2's \b.
std::string WithWordBoundaries(std::string_view pattern) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '\\' && i + 1 < pattern.size()) {
      // An escaped pair is taken whole, so in \\< the second backslash is not read as the start of
      // \<.
      char next = pattern[++i];
      out += next == '<' || next == '>' ? std::string("\\b") : std::string{'\\', next};
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::vector<std::string_view> SplitBy(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    // Without a further separator the count is so large that substr takes all that is left; an
    // empty text gives one empty part.
    parts.push_back(text.substr(start, at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// A conditional table being read: its separator and the fields of its
// columns (nullopt for those that mean nothing here).
struct Table {
  char separator;
  std::vector<std::optional<LineField>> fields;
};

class RulesReader {
 public:
  RulesReader(CsvFormat& format, RulesFiles& files) : format_(format), files_(files) {}

  void ReadFile(std::string_view bytes, const std::string& file) {
    reading_.push_back(file);
    State outer = std::move(state_);
    state_ = State{};
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    // A rules file is UTF-8; one that is not was written in cp1252.
    std::optional<std::string> utf8 = ToUtf8(bytes, TextEncoding::kUtf8);
    if (!utf8) utf8 = ToUtf8(bytes, TextEncoding::kCp1252);
    std::string_view text = *utf8;
    std::size_t start = 0;
    // The test is <= so that text without a final line end, or with one, is read to its end; the
    // empty last line this may give does no harm to the count of rules.
    while (start <= text.size() && !TooManyFaults()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      ++state_.line;
      Line(text.substr(start, end - start));
      start = end + 1;
    }
    // A block may run to the end of the file with no blank line after it. It must be closed before
    // the state is put back, for it and its fault belong to this file.
    EndBlock();
    state_ = std::move(outer);
    reading_.pop_back();
  }

  // Raises the faults found, if any. A file with a fields list describes
  // a layout: its rules need a date and an amount.
  void Finish(const std::string& file) {
    // The fault is put together by hand: no file is being read any more, and Fault needs the last
    // one in reading_.
    if (fields_line_ > 0)
      if (std::string lack = WhatRulesLack(format_.rules); !lack.empty())
        faults_.push_back(file + ":" + std::to_string(fields_line_) + ": " + lack);
    if (faults_.empty()) return;
    std::string text;
    for (std::size_t i = 0; i < faults_.size() && i < kMostListedFaults; ++i)
      text += (i > 0 ? "\n" : "") + faults_[i];
    if (faults_.size() > kMostListedFaults)
      text += "\n... and " + std::to_string(faults_.size() - kMostListedFaults) + " more";
    throw ImportError(text);
  }

 private:
  // What is open while a file is read: its line, the if block and the
  // table.
  struct State {
    int line = 0;
    std::optional<RuleBlock> block;
    int block_line = 0;
    // Set even for a refused pattern, so that one mistake does not also give the fault of a
    // missing pattern.
    bool pattern_written = false;  // right or wrong
    bool assigned = false;         // the block has reached its rules
    std::optional<Table> table;
  };

  // One more than is listed: the 41st fault stops the reading, and the message ends with at least
  // "... and 1 more".
  bool TooManyFaults() const { return faults_.size() > kMostListedFaults; }

  void Fault(const std::string& why, int line = 0) {
    faults_.push_back(reading_.back() + ":" + std::to_string(line > 0 ? line : state_.line) + ": " +
                      why);
  }

  void Line(std::string_view raw) {
    std::string_view trimmed = Trimmed(raw);
    // An open table comes before all else: until a blank line ends it, even a line that begins
    // with "if" is a row.
    if (state_.table) {
      if (trimmed.empty()) {
        state_.table.reset();
      } else if (!IsComment(trimmed)) {
        TableRow(trimmed);
      }
      return;
    }
    if (trimmed.empty()) return EndBlock();
    if (IsComment(trimmed)) return;
    bool indented = IsBlank(raw.front());
    // The order of these tests is the grammar of a block. An indented line is a rule; one not
    // indented is a further pattern until the first rule, and after that it closes the block and
    // is read as a directive of its own. So a new "if" may follow a block's rules without a blank
    // line.
    if (state_.block && indented) return BlockRule(trimmed);
    if (state_.block && !state_.assigned) return Pattern(trimmed);
    EndBlock();
    if (indented) return Fault("an indented line belongs to an if block");
    TopLevel(raw, trimmed);
  }

  void TopLevel(std::string_view raw, std::string_view trimmed) {
    Words words = Split(trimmed);
    const std::string& keyword = words.first;
    std::string_view rest = words.rest;
    if (keyword == "if") {
      state_.block.emplace();
      state_.block_line = state_.line;
      if (!rest.empty()) Pattern(rest);
    } else if (keyword.size() > 2 && keyword.compare(0, 2, "if") == 0 &&
               !std::isalnum(static_cast<unsigned char>(keyword[2]))) {
      // In "if,account2,comment" the character after "if" is the separator and the rest names the
      // columns. They are cut from the whole line, not from the keyword, since blanks may follow a
      // separator.
      StartTable(trimmed[2], trimmed.substr(3));
    } else if (keyword == "include") {
      Include(rest);
    } else if (keyword == "skip") {
      if (std::optional<int> skip = Skip(rest)) format_.skip = *skip;
    } else if (keyword == "separator") {
      // A tab may be the separator itself, which trimming would lose.
      std::string_view after = raw.substr(raw.find("separator") + 9);
      // For "separator", a space and a tab, the rest is already trimmed to nothing, so the tab is
      // looked for in the raw line.
      Separator(after.size() >= 2 && after[0] == ' ' && after[1] == '\t' ? "\t" : rest);
    } else if (keyword == "fields") {
      fields_line_ = state_.line;
      Guard([&] { SetColumns(rest, false, format_.rules); });
    } else if (keyword == "date-format") {
      std::string why;
      if (!CheckDateFormat(rest, &why)) return Fault(why);
      format_.date_format = std::string(rest);
    } else if (keyword == "decimal-mark") {
      if (rest != "." && rest != ",") return Fault("the decimal mark is \".\" or \",\"");
      format_.decimal_mark = rest[0];
    } else if (keyword == "encoding") {
      std::optional<TextEncoding> encoding = EncodingNamed(rest);
      if (!encoding) return Fault("the encoding is utf-8, latin1 or cp1252");
      format_.encoding = *encoding;
    } else if (keyword == "newest-first") {
      format_.newest_first = true;
    } else if (keyword == "intra-day-reversed") {
      format_.intra_day_reversed = true;
    } else if (keyword == "timezone" || keyword == "balance-type") {
      // Read and not used: a day is taken as the file writes it.
    } else if (std::optional<RuleAssignment> assignment = Assignment(keyword, rest)) {
      format_.rules.top.push_back(std::move(*assignment));
    }
  }

  // The assignment of `name`; nullopt for one read and not used, or (with
  // a fault) for one hledger does not know either.
  std::optional<RuleAssignment> Assignment(const std::string& name, std::string_view value) {
    // Tells a name that is known but has no field here, passed over in silence, from an unknown
    // one, which is a fault.
    bool known = false;
    std::optional<LineField> field = LineFieldNamed(name, &known);
    if (!known) {
      Fault("unknown rule \"" + name + "\"");
      return std::nullopt;
    }
    if (!field) return std::nullopt;
    // Checked here because the reader of the records turns the group into a number with atoi,
    // which reports no error.
    if (*field == LineField::kGroup && !WholeNumber(value, 99)) {
      Fault("group takes a purchase group number 0-99");
      return std::nullopt;
    }
    return RuleAssignment{*field, std::string(value), false};
  }

  std::optional<int> Skip(std::string_view count) {
    // A bare "skip" means one; "skip 0" is a count of its own.
    std::optional<int> skip = count.empty() ? 1 : WholeNumber(count, 1000000);
    if (!skip) Fault("skip takes a number of lines");
    return skip;
  }

  void Separator(std::string_view text) {
    Guard([&] { format_.delimiter = CsvDelimiter(text); });
  }

  // Runs `step`, naming this line in the fault it raises.
  template <typename Step>
  void Guard(const Step& step) {
    try {
      step();
    } catch (const ImportError& e) {
      Fault(e.what());
    }
  }

  void Include(std::string_view name) {
    if (name.empty()) return Fault("include names no file");
    // Refers to an element of reading_, which ReadFile adds to and may move, so it must not be
    // used after that call.
    const std::string& including = reading_.back();
    std::string path = IncludedPath(including, std::string(name));
    // Only files still open count: a file may be included twice in a row, but a including b
    // including a is a loop.
    if (std::find(reading_.begin(), reading_.end(), path) != reading_.end())
      return Fault("include " + path + " makes a loop: " + path + " includes " + including);
    if (reading_.size() >= kMostIncludeDepth)
      return Fault("includes nest deeper than " + std::to_string(kMostIncludeDepth) + " files");
    std::string text;
    try {
      // Only the reading of the file is guarded; faults in its lines are recorded by ReadFile
      // under its own name.
      text = files_.Read(path);
    } catch (const ImportError& e) {
      return Fault(std::string("include: ") + e.what());
    }
    ReadFile(text, path);
  }

  // A pattern of the if block being read; nullopt (with a fault) for one
  // that cannot be used.
  std::optional<RulePattern> ReadPattern(std::string_view text) {
    RulePattern pattern;
    // A leading % names the field to match: "%Description shop" gives the field "description" and
    // the pattern "shop". With nothing after the name the pattern is empty and refused.
    if (!text.empty() && text[0] == '%') {
      Words words = Split(text);
      pattern.field = Lower(std::string_view(words.first).substr(1));
      text = words.rest;
    }
    if (text.empty()) {
      Fault("an empty pattern");
      return std::nullopt;
    }
    RE2::Options options;
    options.set_case_sensitive(false);
    // A bad pattern is reported as a fault below, so RE2 need not log it as well.
    options.set_log_errors(false);
    auto regex = std::make_shared<RE2>(WithWordBoundaries(text), options);
    if (!regex->ok()) {
      Fault("not a pattern: " + std::string(text));
      return std::nullopt;
    }
    pattern.regex = std::move(regex);
    return pattern;
  }

  void Pattern(std::string_view text) {
    // Needs text that is not empty, as both callers give it. A lone "&" leaves nothing after it
    // and is refused as an empty pattern.
    bool also = text[0] == '&';
    if (also) text = Trimmed(text.substr(1));
    if (also && !state_.pattern_written) Fault("\"&\" needs a pattern before it");
    state_.pattern_written = true;
    std::optional<RulePattern> pattern = ReadPattern(text);
    if (!pattern) return;
    // Joined only to a pattern that was kept; when the one before was refused and none is left,
    // this one stands first.
    pattern->and_previous = also && !state_.block->patterns.empty();
    state_.block->patterns.push_back(std::move(*pattern));
  }

  void BlockRule(std::string_view text) {
    // Once the first rule has set assigned, the later rules of the same block do not repeat this
    // fault.
    if (!state_.pattern_written && !state_.assigned) Fault("an if block needs a pattern");
    state_.assigned = true;
    Words words = Split(text);
    if (words.first == "skip") {
      state_.block->skip = Skip(words.rest);
    } else if (words.first == "end") {
      state_.block->end = true;
    } else if (std::optional<RuleAssignment> assignment = Assignment(words.first, words.rest)) {
      state_.block->assignments.push_back(std::move(*assignment));
    }
  }

  // Closes the open block, if there is one, and keeps it only when it has rules and a usable
  // pattern. A block whose patterns were all refused is dropped without a new fault, as each has
  // its own already. Does nothing when no block is open, so callers need not ask.
  void EndBlock() {
    if (!state_.block) return;
    if (!state_.pattern_written && !state_.assigned)
      Fault("an if block needs a pattern", state_.block_line);
    else if (!state_.assigned)
      Fault("an if block needs its rules, indented, below its patterns", state_.block_line);
    else if (!state_.block->patterns.empty())
      format_.rules.blocks.push_back(std::move(*state_.block));
    state_.block.reset();
    state_.pattern_written = false;
    state_.assigned = false;
  }

  void StartTable(char separator, std::string_view names) {
    Table table{separator, {}};
    for (std::string_view name : SplitBy(names, separator)) {
      std::string field = Lower(Trimmed(name));
      bool known = false;
      // A column without a field is kept as nullopt, so that the others stay in step with the
      // values of a row.
      table.fields.push_back(LineFieldNamed(field, &known));
      if (!known) Fault("the table names no field \"" + field + "\"");
    }
    state_.table = std::move(table);
  }

  void TableRow(std::string_view row) {
    const Table& table = *state_.table;
    std::vector<std::string_view> parts = SplitBy(row, table.separator);
    // The pattern comes before the values: a table of two fields needs three parts. The separator
    // has no escape, so in a table separated by "|" a pattern cannot hold "|".
    if (parts.size() != table.fields.size() + 1)
      return Fault("the row has " + std::to_string(parts.size() - 1) + " values; the table has " +
                   std::to_string(table.fields.size()) + " fields");
    std::optional<RulePattern> pattern = ReadPattern(Trimmed(parts[0]));
    if (!pattern) return;
    RuleBlock block;
    block.patterns.push_back(std::move(*pattern));
    // Each row becomes an if block of one pattern. An empty value is assigned as empty text, not
    // left out.
    for (std::size_t i = 0; i < table.fields.size(); ++i)
      if (table.fields[i])
        block.assignments.push_back({*table.fields[i], std::string(Trimmed(parts[i + 1])), false});
    format_.rules.blocks.push_back(std::move(block));
  }

  CsvFormat& format_;
  RulesFiles& files_;
  std::vector<std::string> reading_;  // the files being read, the including first
  State state_;
  // Kept outside State, so that a fields list in an included file counts for the whole reading.
  int fields_line_ = 0;
  std::vector<std::string> faults_;
};

}  // namespace

// Settings are written to format as their lines are read, so after an ImportError it may hold some
// of them.
void ReadCsvRules(std::string_view text, const std::string& file, CsvFormat& format,
                  RulesFiles& files) {
  RulesReader reader(format, files);
  reader.ReadFile(text, file);
  reader.Finish(file);
}

void ReadCsvRules(std::string_view text, const std::string& file, CsvFormat& format) {
  DiskRulesFiles files;
  ReadCsvRules(text, file, format, files);
}

}  // namespace tw

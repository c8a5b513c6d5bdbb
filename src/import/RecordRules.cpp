/*
 * Works out what a CSV record becomes under the rules. The constructor indexes the field names and
 * notes which fields the values refer to; Apply then collects one value for each line field, top
 * level first and matching blocks over it, and fills in the references only at the end, so
 * overwritten values are never interpolated. FieldIndex resolves references for the constructor,
 * the patterns and the values alike. Apply changes no member, so records can be taken in any
 * order.
 */
#include "import/RecordRules.h"

#include <re2/re2.h>

#include <algorithm>
#include <cctype>

#include "import/PlainText.h"

namespace tw {
namespace {

// More fields than a record of a statement has.
constexpr std::size_t kMostFields = 1000;

// A "-" belongs to the name, so "%2-x" refers to "2-x" and not to field 2.
bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

std::string Lower(std::string_view text) {
  return LowerAscii(text);
}

std::string_view Trimmed(std::string_view text) {
  return TrimmedOf(text, " \t\r\n");
}

// The record as a pattern without a field sees it: its fields joined by
// commas, whatever the file's separator.
std::string RecordText(const std::vector<std::string>& fields) {
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += ',';
    text += fields[i];
  }
  return text;
}

}  // namespace

// Only a reference to `rules` is kept, so the caller's object must outlive this one. References in
// values are lowered before the lookup, so a name has to be in lower case to be found by them.
RecordRules::RecordRules(const CsvRules& rules) : rules_(rules) {
  for (std::size_t i = 0; i < rules.names.size(); ++i)
    if (!rules.names[i].empty()) named_.try_emplace(rules.names[i], i);
  auto note_uses = [&](const RuleAssignment& assignment) {
    const std::string& value = assignment.value;
    for (std::size_t at = value.find('%'); at != std::string::npos; at = value.find('%', at + 1)) {
      std::size_t end = at + 1;
      while (end < value.size() && IsNameCharacter(value[end])) ++end;
      if (std::optional<std::size_t> index =
              FieldIndex(Lower(value.substr(at + 1, end - at - 1)), kMostFields)) {
        // kMostFields keeps a reference such as "%99999" from growing this list: only indexes
        // below 1000 arrive here.
        if (used_.size() <= *index) used_.resize(*index + 1);
        used_[*index] = true;
      }
    }
  };
  for (const RuleAssignment& assignment : rules.top) note_uses(assignment);
  for (const RuleBlock& block : rules.blocks)
    for (const RuleAssignment& assignment : block.assignments) note_uses(assignment);
}

bool RecordRules::Uses(std::size_t index) const {
  return index < used_.size() && used_[index];
}

RuleOutcome RecordRules::Apply(const std::vector<std::string>& fields) const {
  RuleOutcome outcome;
  std::array<const std::string*, kLineFields> chosen{};
  for (const RuleAssignment& assignment : rules_.top)
    chosen[static_cast<std::size_t>(assignment.field)] = &assignment.value;
  const std::string record = RecordText(fields);
  for (const RuleBlock& block : rules_.blocks) {
    if (!Matches(block, fields, record)) continue;
    if (block.end && outcome.skip == 0 && !outcome.end) outcome.end = true;
    // A skip of 0 is taken as 1, as 0 in the outcome means that nothing is skipped.
    if (block.skip && outcome.skip == 0 && !outcome.end) outcome.skip = std::max(1, *block.skip);
    for (const RuleAssignment& assignment : block.assignments)
      chosen[static_cast<std::size_t>(assignment.field)] = &assignment.value;
  }
  if (outcome.end || outcome.skip > 0) return outcome;
  for (std::size_t f = 0; f < kLineFields; ++f)
    if (chosen[f]) outcome.values[f] = Interpolated(*chosen[f], fields);
  return outcome;
}

std::optional<std::size_t> RecordRules::FieldIndex(const std::string& reference,
                                                   std::size_t fields) const {
  std::optional<std::size_t> at;
  if (reference.empty()) return std::nullopt;
  if (std::all_of(reference.begin(), reference.end(),
                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    // Six digits or more become 0 and so name no field, which keeps stoul within its range; "2"
    // gives index 1.
    std::size_t number = reference.size() < 6 ? std::stoul(reference) : 0;
    if (number >= 1) at = number - 1;
  } else if (auto named = named_.find(reference); named != named_.end()) {
    at = named->second;
  }
  if (at && *at >= fields) return std::nullopt;
  return at;
}

bool RecordRules::Matches(const RuleBlock& block, const std::vector<std::string>& fields,
                          const std::string& record) const {
  // Alternatives, each a pattern and those joined to it by "&".
  bool any = false, all = false;
  for (const RulePattern& pattern : block.patterns) {
    if (!pattern.and_previous) {
      // A new alternative starts while the one before still holds, so that one matched in full.
      // Patterns A, &B, C mean (A and B) or C.
      if (all) return true;
      all = true;
      any = true;
    }
    // Once a pattern has failed, those joined to it are passed over up to the next alternative.
    if (!all) continue;
    const std::string* searched = &record;
    if (!pattern.field.empty()) {
      std::optional<std::size_t> at = FieldIndex(pattern.field, fields.size());
      // A field the record does not have matches nothing, not even a pattern that fits empty text.
      searched = at ? &fields[*at] : nullptr;
    }
    all = searched && RE2::PartialMatch(*searched, *pattern.regex);
  }
  return any && all;
}

std::string RecordRules::Interpolated(const std::string& value,
                                      const std::vector<std::string>& fields) const {
  // As hledger reads it, a value with a "%" that starts no reference is
  // text as it stands, references and all.
  for (std::size_t at = value.find('%'); at != std::string::npos; at = value.find('%', at + 1))
    if (at + 1 >= value.size() || !IsNameCharacter(value[at + 1])) return value;
  std::string text;
  for (std::size_t i = 0; i < value.size();) {
    if (value[i] != '%') {
      text += value[i++];
      continue;
    }
    std::size_t end = i + 1;
    while (end < value.size() && IsNameCharacter(value[end])) ++end;
    // A reference to no field of the record stays as it is written.
    std::optional<std::size_t> at =
        FieldIndex(Lower(value.substr(i + 1, end - i - 1)), fields.size());
    if (at) {
      // Put in without another search for references, so a "%" within the field's own text stays
      // text.
      text += Trimmed(fields[*at]);
    } else {
      text += value.substr(i, end - i);
    }
    i = end;
  }
  return text;
}

}  // namespace tw

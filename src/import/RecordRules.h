#pragma once
// The rules applied to one CSV record as hledger applies them: the if
// blocks whose patterns match it, then each field's value, the last of the
// matching blocks' assignments to it, else the last of the top level's, with
// the record's fields put in for their references.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "import/CsvFormat.h"

namespace tw {

struct RuleOutcome {
  int skip = 0;      // the records skipped from this one on; 0 for none
  bool end = false;  // the reading ends before this record
  std::array<std::optional<std::string>, kLineFields> values;  // nullopt: not assigned
};

class RecordRules {
 public:
  explicit RecordRules(const CsvRules& rules);

  // `fields` are the record's fields in UTF-8. Of the matching blocks, the
  // first that ends the reading wins, else the first that skips.
  RuleOutcome Apply(const std::vector<std::string>& fields) const;

  // Whether an assignment names the field at `index` (from 0).
  bool Uses(std::size_t index) const;

 private:
  bool Matches(const RuleBlock& block, const std::vector<std::string>& fields,
               const std::string& record) const;
  // The field a reference ("2", "payee", lower case) names in a record of
  // `fields` fields; nullopt when it names none there.
  std::optional<std::size_t> FieldIndex(const std::string& reference, std::size_t fields) const;
  std::string Interpolated(const std::string& value, const std::vector<std::string>& fields) const;

  const CsvRules& rules_;
  std::map<std::string, std::size_t> named_;  // a name's field, the first of that name
  std::vector<bool> used_;                    // by field index
};

}  // namespace tw

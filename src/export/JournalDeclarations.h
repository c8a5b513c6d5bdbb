#pragma once
// The declarations at the head of a journal file: the commodity of its
// amounts, every tag and every account the transactions added use, so that
// `hledger check --strict` and `ledger --pedantic` read it. (hledger checks
// the transactions of each file, and those its periodic rules make, against
// the declarations of that file: the bills file declares its own.)

#include <set>
#include <string>
#include <vector>

#include "export/JournalText.h"

namespace tw {

class JournalDeclarations {
 public:
  void Add(const std::vector<JournalTransaction>& transactions);
  // The declaration lines, then a blank line.
  std::string Text() const;

 private:
  std::set<std::string> accounts_;
  std::set<std::string> tags_;
};

}  // namespace tw

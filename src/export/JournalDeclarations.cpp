#include "export/JournalDeclarations.h"

#include "export/JournalAmount.h"

namespace tw {

void JournalDeclarations::Add(const std::vector<JournalTransaction>& transactions) {
  for (const JournalTransaction& transaction : transactions) {
    for (const Posting& posting : transaction.postings) accounts_.insert(posting.account);
    // A tag line is "tax-deductible: yes".
    for (const std::string& tag : transaction.tags) tags_.insert(tag.substr(0, tag.find(':')));
  }
}

std::string JournalDeclarations::Text() const {
  // The commodity alone, without a format, leaves the tools showing each
  // amount with the decimals it is written with.
  std::string text = "commodity " + std::string(kJournalCommodity) + "\n";
  for (const std::string& tag : tags_) text += "tag " + tag + "\n";
  for (const std::string& account : accounts_) text += "account " + account + "\n";
  return text + "\n";
}

}  // namespace tw

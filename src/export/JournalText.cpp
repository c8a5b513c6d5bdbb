#include "export/JournalText.h"

#include "export/JournalAmount.h"
#include "records/LedgerNames.h"

namespace tw {
namespace {

// The amounts line up after the account names.
constexpr std::size_t kAmountColumn = 52;

}  // namespace

std::string JournalDescription(std::string_view cp437, const std::string& fallback) {
  std::string description = CleanText(cp437);
  return description.empty() ? fallback : description;
}

std::string TransactionText(const JournalTransaction& transaction) {
  // A periodic rule's period ends at two blanks.
  std::string text = transaction.head + (transaction.head.starts_with("~") ? "  " : " ");
  if (transaction.cleared) text += "* ";
  // Without a code, a description that begins with "(" would be read as one,
  // and one that begins with "*" or "!" as a status: an empty code keeps it whole.
  const std::string& description = transaction.description;
  bool looks_marked =
      !description.empty() && std::string_view("(*!").find(description[0]) != std::string::npos;
  if (!transaction.code.empty() || looks_marked) text += "(" + transaction.code + ") ";
  text += description;
  if (!transaction.comment.empty()) text += "  ; " + transaction.comment;
  text += "\n";
  for (const std::string& tag : transaction.tags) text += "    ; " + tag + "\n";
  for (const Posting& posting : transaction.postings) {
    std::string amount = JournalAmount(posting.amount);
    std::string line = "    " + posting.account + "  ";
    if (line.size() + amount.size() < kAmountColumn)
      line.append(kAmountColumn - line.size() - amount.size(), ' ');
    text += line + amount + "\n";
  }
  return text + "\n";
}

std::string CommentLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line.empty() ? ";\n" : "; " + line + "\n";
  return text;
}

}  // namespace tw

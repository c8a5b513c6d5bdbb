#include "export/JournalFiles.h"

#include "export/JournalDeclarations.h"
#include "records/DataSet.h"

namespace tw {
namespace {

void ListLeftOut(const std::vector<LeftOutEntry>& left_out, bool bills,
                 std::vector<std::string>& lines) {
  std::vector<std::string> listed;
  for (const LeftOutEntry& entry : left_out)
    if (!bills || entry.file == kUnpaidFile || entry.file == kIncomeFile)
      listed.push_back("  " + DescribeLeftOut(entry));
  if (listed.empty()) return;
  lines.push_back("");
  lines.push_back("Left out (" + std::to_string(listed.size()) + "):");
  lines.insert(lines.end(), listed.begin(), listed.end());
}

// A command that shows the bills falling due, over the years of their due
// dates and the next one.
std::string ForecastCommand(const JournalEntries& entries, const JournalNames& names) {
  std::string period = "FROM..TO";
  if (entries.first_due_year != 0)
    period =
        std::to_string(entries.first_due_year) + ".." + std::to_string(entries.last_due_year + 2);
  return "hledger -f " + names.journal + " -f " + names.bills + " --forecast=" + period +
         " register Assets:Checking";
}

}  // namespace

std::string JournalFileText(const JournalEntries& entries, const std::vector<std::string>& notes,
                            const JournalNames& names) {
  std::vector<std::string> lines = {
      "The Tallywix data in " + names.data_dir + ", as a journal for hledger and ledger.",
      "Two-digit years 69-99 are 1969-1999, 00-68 are 2000-2068. Cleared (*): found",
      "on a bank statement; each statement reconciled is a comment on its date. The",
      "unpaid bills are periodic rules in " + names.bills + ":",
      "  " + ForecastCommand(entries, names)};
  ListLeftOut(entries.left_out, false, lines);
  if (!notes.empty()) {
    lines.push_back("");
    lines.push_back("About the files:");
    for (const std::string& note : notes) lines.push_back("  " + note);
  }
  // The accounts of the bill rules too, which the journal read alone lists.
  JournalDeclarations declarations;
  declarations.Add(entries.transactions);
  declarations.Add(entries.bill_rules);
  std::string text = CommentLines(lines) + "\n" + declarations.Text();
  // Each statement after the transactions of its day.
  auto note = entries.statements.begin();
  for (const JournalTransaction& transaction : entries.transactions) {
    for (; note != entries.statements.end() && note->date < transaction.head; ++note)
      text += CommentLines({note->text}) + "\n";
    text += TransactionText(transaction);
  }
  for (; note != entries.statements.end(); ++note) text += CommentLines({note->text}) + "\n";
  return text;
}

std::string BillsFileText(const JournalEntries& entries, const JournalNames& names) {
  std::vector<std::string> lines = {
      "The unpaid bills and the expected income of the Tallywix data in " + names.data_dir + ",",
      "as hledger periodic rules, read with the journal beside this file:",
      "  " + ForecastCommand(entries, names),
      "Each falls on the days the program's forecast places it: its due date, then",
      "a month or a year on, a day the month lacks on the month's last day. (The",
      "forecast's end date is not in the forecast.)"};
  ListLeftOut(entries.left_out, true, lines);
  JournalDeclarations declarations;
  declarations.Add(entries.bill_rules);
  std::string text = CommentLines(lines) + "\n" + declarations.Text();
  for (const JournalTransaction& rule : entries.bill_rules) text += TransactionText(rule);
  return text;
}

}  // namespace tw

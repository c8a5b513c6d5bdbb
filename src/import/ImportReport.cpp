/*
 * Builds the lines of text that describe an import plan: its heading, its entries, its counts and
 * its balance. The functions only read the plan and return strings, and amounts go through Money
 * so that they look alike everywhere.
 */
#include "import/ImportReport.h"

#include <cmath>
#include <cstdio>

#include "records/DataSet.h"
#include "text/Cp437.h"

namespace tw {
namespace {

std::string Money(double amount) {
  char text[32];
  // Rounds to whole cents first, halves away from zero: 0.125 gives 13 cents and "0.13", where
  // "%.2f" alone would print "0.12". Going through an integer also keeps "-0.00" from appearing.
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(std::llround(amount * 100)) / 100);
  return text;
}

std::string Plural(std::size_t count, const char* one, const char* more) {
  return std::to_string(count) + " " + (count == 1 ? one : more);
}

}  // namespace

std::string HeadingLine(const ImportPlan& plan) {
  return plan.statement.file + " into account " + std::to_string(plan.account) + " (" +
         CheckFileName(plan.account) + ")";
}

std::string EntryLine(const EntryRecord& entry) {
  // Left empty for other types; the "%4s" below then pads with blanks and the columns stay in
  // line.
  std::string number = entry.type == 'C' ? std::to_string(entry.check_number) : "";
  char text[64];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d  %c %4s %10s  ", entry.month, entry.day,
                entry.year, entry.type, number.c_str(), Money(entry.amount).c_str());
  std::string payee = Cp437ToUtf8(entry.remarks);
  // For a payee of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so
  // everything is erased.
  payee.erase(payee.find_last_not_of(' ') + 1);
  std::string line = text + payee;
  if (entry.type != 'D') line += "  group " + std::to_string(entry.group_number);
  return line;
}

std::string CountsLine(const ImportPlan& plan, bool saved) {
  std::string text = std::to_string(plan.added.size()) + (saved ? " added, " : " to add, ") +
                     std::to_string(plan.already_there.size()) + " skipped as already there, " +
                     std::to_string(plan.statement.bad.size()) + " refused";
  if (plan.statement.zero_amounts > 0)
    text += " (" +
            Plural(static_cast<std::size_t>(plan.statement.zero_amounts), "zero amount",
                   "zero amounts") +
            " skipped)";
  return text;
}

std::string BalanceLine(const ImportPlan& plan, bool saved) {
  std::string text =
      (saved ? "New balance " : "Balance after the import ") + Money(plan.balance_after);
  // The statement's balance is held in cents: 93161 prints as 931.61. Without one, the remark is
  // left out.
  if (plan.statement.ending_balance)
    text += " (the statement's ending balance: " +
            Money(static_cast<double>(*plan.statement.ending_balance) / 100) + ")";
  return text;
}

}  // namespace tw

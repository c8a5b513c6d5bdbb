/*
 * Turns an ImportPlan into the text a user reads before and after the save, changing nothing in
 * the plan. Each line grows by layers: EntryLine gives the common part, AddedLine and NewLine add
 * notes for new entries, and ThereLine and PossibleLine add the filed entry through FiledText.
 * ReviewLines gathers these lines into headed lists. The plan's lists run in parallel, so one
 * index must mean the same entry in each. BalanceLine prints the stored balance, so Refigure must
 * follow a change to what is added.
 */
#include "import/ImportReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "records/DataSet.h"
#include "records/EntryTypes.h"
#include "text/Cp437.h"

namespace tw {
namespace {

// Rounds to whole cents before printing, halves away from zero, so that a tiny negative such as
// -0.004 becomes 0 cents and prints "0.00", not "-0.00".
std::string Money(double amount) {
  char text[32];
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
  // Only a check shows its number: ToEntry gives other entries the header's last check number,
  // which would look like their own. The empty text still fills its four columns.
  std::string number = entry.type == 'C' ? std::to_string(entry.check_number) : "";
  char text[64];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d  %c %4s %10s  ", entry.month, entry.day,
                entry.year, entry.type, number.c_str(), Money(entry.amount).c_str());
  std::string payee = Cp437ToUtf8(entry.remarks);
  // For a payee of blanks only, find_last_not_of returns npos, and npos + 1 wraps to 0, so the
  // whole text is erased.
  payee.erase(payee.find_last_not_of(' ') + 1);
  std::string line = text + payee;
  if (entry.type == 'C' || entry.type == 'W')
    line += "  group " + std::to_string(entry.group_number);
  return line;
}

std::string AddedLine(const ImportPlan& plan, std::size_t i) {
  std::string line = EntryLine(plan.added[i]);
  if (i < plan.ungrouped.size() && !plan.ungrouped[i].empty())
    line += " (" + plan.ungrouped[i] + " names no group)";
  return line;
}

namespace {

// "record 5 01/03/24 Payee" of an entry of the file.
std::string FiledText(const FiledMatch& match) {
  char date[40];
  std::snprintf(date, sizeof date, "%02d/%02d/%02d", match.entry.month, match.entry.day,
                match.entry.year);
  std::string payee = Cp437ToUtf8(match.entry.remarks);
  payee.erase(payee.find_last_not_of(' ') + 1);
  return "record " + std::to_string(match.record) + " " + date + " " + payee;
}

// Calls `line` with 0 to count - 1 before returning, so the callbacks may hold references to the
// caller's plan.
void AddList(std::vector<std::string>& lines, const char* title, std::size_t count,
             const std::function<std::string(std::size_t)>& line) {
  if (count == 0) return;
  lines.push_back(std::string(title) + " (" + std::to_string(count) + "):");
  for (std::size_t i = 0; i < count; ++i) lines.push_back("  " + line(i));
}

std::size_t BillsPaidCount(const ImportPlan& plan) {
  return static_cast<std::size_t>(std::count_if(plan.pays_bill.begin(), plan.pays_bill.end(),
                                                [](int bill) { return bill != 0; }));
}

}  // namespace

std::string NewLine(const ImportPlan& plan, std::size_t i) {
  std::string line = AddedLine(plan, i);
  const EntryRecord& entry = plan.added[i];
  // A learned group comes first, so "unassigned" is left for money out that is still in group 0
  // and was learned from no record.
  if (i < plan.learned_from.size() && plan.learned_from[i] != 0)
    line += "  learned from record " + std::to_string(plan.learned_from[i]);
  else if (FlowOf(entry.type) == MoneyFlow::kOut && entry.group_number == 0)
    line += "  unassigned";
  if (i < plan.pays_bill.size() && plan.pays_bill[i] != 0)
    line += "  pays bill " + std::to_string(plan.pays_bill[i]);
  return line;
}

// Needs `i` within both `already_there` and `matched`, as neither is checked here.
std::string ThereLine(const ImportPlan& plan, std::size_t i) {
  return EntryLine(plan.already_there[i]) + "  = " + FiledText(plan.matched[i]);
}

std::string PossibleLine(const ImportPlan& plan, std::size_t i) {
  return EntryLine(plan.possible[i]) + "  like " + FiledText(plan.like[i]) +
         (plan.add_possible[i] ? "  added" : "");
}

std::vector<std::string> ReviewLines(const ImportPlan& plan, bool with_file) {
  std::vector<std::string> lines;
  AddList(lines, "New", plan.added.size(), [&](std::size_t i) { return NewLine(plan, i); });
  AddList(lines, "Already there", plan.already_there.size(),
          [&](std::size_t i) { return ThereLine(plan, i); });
  AddList(lines, "Possible duplicates", plan.possible.size(),
          [&](std::size_t i) { return PossibleLine(plan, i); });
  AddList(lines, "Refused", plan.statement.bad.size(), [&](std::size_t i) {
    const BadLine& bad = plan.statement.bad[i];
    return with_file ? Describe(plan.statement, bad) : DescribeInFile(bad);
  });
  return lines;
}

std::vector<std::string> UngroupedLines(const ImportPlan& plan) {
  // The map puts accounts in name order and the set keeps each group once, ascending: entries in
  // groups 2, 0 and 2 read "3 entries in groups 0, 2".
  std::map<std::string, std::pair<std::size_t, std::set<int>>> accounts;
  for (std::size_t i = 0; i < plan.added.size() && i < plan.ungrouped.size(); ++i) {
    if (plan.ungrouped[i].empty()) continue;
    // The first entry of an account creates its pair with a count of 0 and no groups.
    auto& [count, groups] = accounts[plan.ungrouped[i]];
    ++count;
    groups.insert(plan.added[i].group_number);
  }
  std::vector<std::string> lines;
  for (const auto& [account, found] : accounts) {
    std::string groups;
    for (int group : found.second) groups += (groups.empty() ? "" : ", ") + std::to_string(group);
    lines.push_back(account +
                    " names no purchase group: " + Plural(found.first, "entry", "entries") +
                    (found.second.size() == 1 ? " in group " : " in groups ") + groups);
  }
  return lines;
}

std::string CountsLine(const ImportPlan& plan, bool saved) {
  // EntriesToAdd includes the possible duplicates the user accepted, and the rest are counted
  // below: with 5 new entries and 1 of 3 duplicates accepted, the line says 6 to add and 2 not
  // added.
  std::string text = std::to_string(EntriesToAdd(plan).size()) +
                     (saved ? " added, " : " to add, ") +
                     std::to_string(plan.already_there.size()) + " skipped as already there, " +
                     std::to_string(plan.statement.bad.size()) + " refused";
  if (plan.statement.zero_amounts > 0)
    text += " (" +
            Plural(static_cast<std::size_t>(plan.statement.zero_amounts), "zero amount",
                   "zero amounts") +
            " skipped)";
  const std::size_t left = static_cast<std::size_t>(
      std::count(plan.add_possible.begin(), plan.add_possible.end(), false));
  if (left > 0)
    text += ", " + Plural(left, "possible duplicate", "possible duplicates") + " not added";
  if (std::size_t unassigned = UnassignedCount(plan); unassigned > 0)
    text += ", " + std::to_string(unassigned) + " unassigned";
  if (std::size_t bills = BillsPaidCount(plan); bills > 0)
    text += ", " + Plural(bills, "bill", "bills") + (saved ? " paid" : " to pay");
  return text;
}

std::string BalanceLine(const ImportPlan& plan, bool saved) {
  std::string text =
      (saved ? "New balance " : "Balance after the import ") + Money(plan.balance_after);
  // The statement's balance is in cents, so 93161 prints as 931.61. It is shown only when the
  // statement has one, and is not compared with the new balance.
  if (plan.statement.ending_balance)
    text += " (the statement's ending balance: " +
            Money(static_cast<double>(*plan.statement.ending_balance) / 100) + ")";
  return text;
}

}  // namespace tw

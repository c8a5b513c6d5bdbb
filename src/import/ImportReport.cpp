#include "import/ImportReport.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "records/DataSet.h"
#include "text/Cp437.h"

namespace tw {
namespace {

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
  std::string number = entry.type == 'C' ? std::to_string(entry.check_number) : "";
  char text[64];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d  %c %4s %10s  ", entry.month, entry.day,
                entry.year, entry.type, number.c_str(), Money(entry.amount).c_str());
  std::string payee = Cp437ToUtf8(entry.remarks);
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

std::vector<std::string> UngroupedLines(const ImportPlan& plan) {
  std::map<std::string, std::pair<std::size_t, std::set<int>>> accounts;
  for (std::size_t i = 0; i < plan.added.size() && i < plan.ungrouped.size(); ++i) {
    if (plan.ungrouped[i].empty()) continue;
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
  if (plan.statement.ending_balance)
    text += " (the statement's ending balance: " +
            Money(static_cast<double>(*plan.statement.ending_balance) / 100) + ")";
  return text;
}

}  // namespace tw

#include "companion/GraphCatalog.h"

#include "companion/GraphBuild.h"
#include "companion/GraphForm.h"
#include "companion/GraphScreen.h"
#include "companion/LedgerFiles.h"
#include "records/DataSet.h"

namespace tw {
namespace {

Graph Balance(Session& s, int account, const ReportPeriod& period) {
  return BalanceGraph(ReadEntryFile(s, CheckFileName(account)), period);
}

Graph Spending(Session& s, int account, const ReportPeriod& period) {
  return SpendingGraph(ReadEntryFile(s, CheckFileName(account)),
                       ReadNamesFile(s, GroupFileName(account)), period);
}

Graph Income(Session& s, int account, const ReportPeriod& period) {
  return IncomeGraph(ReadEntryFile(s, CheckFileName(account)), period);
}

Graph Invested(Session& s, int, const ReportPeriod& period) {
  return InvestedGraph(ReadEntryFile(s, kInvestFile), ReadNamesFile(s, kInvestNamesFile), period);
}

// The heading, and for one account its number and name.
std::string TitleOf(const Session& s, const GraphKind& kind, int account) {
  std::string title(kind.heading);
  if (!kind.per_account) return title;
  title += " " + std::to_string(account);
  std::string name = s.account_names[account];
  name.erase(name.find_last_not_of(' ') + 1);
  return name.empty() ? title : title + ": " + name;
}

}  // namespace

const std::vector<GraphKind>& GraphKinds() {
  static const std::vector<GraphKind> kKinds = {
      {"1. Checking Balance by Month", "BALANCE OF CHECKING ACCOUNT", "balance", true, Balance},
      {"2. Spending by Purchase Group", "SPENDING BY GROUP, ACCOUNT", "spending", true, Spending},
      {"3. Income and Spending by Month", "INCOME AND SPENDING, ACCOUNT", "income", true, Income},
      {"4. Invested Balance by Account", "INVESTED BALANCE BY INVESTMENT ACCOUNT", "invested",
       false, Invested},
  };
  return kKinds;
}

void RunGraph(Session& s, const GraphKind& kind) {
  while (AskGraphForm(s, kind)) {
    int account = s.companion.account;
    Graph graph = kind.build(s, account, s.report.period);
    graph.title = TitleOf(s, kind, account);
    graph.file_stem = std::string(kind.stem) + (kind.per_account ? std::to_string(account) : "");
    RunGraphScreen(s, graph);
  }
}

}  // namespace tw

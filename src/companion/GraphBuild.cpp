#include "companion/GraphBuild.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "records/EntryTypes.h"
#include "text/DateKey.h"

namespace tw {
namespace {

// Which entries of a file a graph can place.
struct PlaceRule {
  std::string_view types;          // the type letters of the file
  std::string_view grouped_types;  // types whose group number must name a name
  int names = 0;                   // the numbers 1..names do
};

constexpr PlaceRule kCheckingRule{"CDIPW", "", 0};
constexpr const char* kSpendingLegend = "Spending";

bool Has(std::string_view letters, char type) {
  return letters.find(type) != std::string_view::npos;
}

bool CanPlace(const EntryRecord& e, const PlaceRule& rule) {
  if (e.month < 1 || e.month > 12 || e.day < 1 || e.day > 31 || e.year < 1 || e.year > 99)
    return false;
  if (!Has(rule.types, e.type) || !(e.amount > 0)) return false;
  return !Has(rule.grouped_types, e.type) || (e.group_number >= 1 && e.group_number <= rule.names);
}

struct Placed {
  std::vector<EntryRecord> entries;  // placeable, in file order
  int left_out = 0;
};

Placed Place(const EntryFile& file, const PlaceRule& rule) {
  Placed placed;
  for (const EntryRecord& e : file.entries) {
    if (e.type == entry_type::kDeleted) continue;
    if (CanPlace(e, rule))
      placed.entries.push_back(e);
    else
      ++placed.left_out;
  }
  return placed;
}

void NoteLeftOut(Graph& graph, const std::string& file, const FileShortfall& shortfall,
                 int entries) {
  LeftOut left_out{file, shortfall.missing, shortfall.header_past_end, entries};
  if (left_out.any()) graph.left_out.push_back(left_out);
}

int KeyOf(const EntryRecord& e) {
  return DateKey(e.month, e.day, e.year);
}
int StartKey(const ReportPeriod& p) {
  return DateKey(p.from_month, p.from_day, p.from_year);
}
int EndKey(const ReportPeriod& p) {
  return DateKey(p.to_month, p.to_day, p.to_year);
}
bool InPeriod(const EntryRecord& e, const ReportPeriod& p) {
  return KeyOf(e) >= StartKey(p) && KeyOf(e) <= EndKey(p);
}

// Months counted from year 0, so that consecutive months differ by one.
int MonthIndex(int month, int year) {
  return year * 12 + month - 1;
}
int MonthIndex(const EntryRecord& e) {
  return MonthIndex(e.month, e.year);
}
MonthValues MonthOf(int index) {
  return {index % 12 + 1, index / 12, {}};
}

// The months from the first to the last one in which an entry of the
// period falls; none when no entry does.
std::vector<MonthValues> MonthsOfEntries(const std::vector<EntryRecord>& entries,
                                         const ReportPeriod& period) {
  int first = 0, last = -1;
  for (const EntryRecord& e : entries) {
    if (!InPeriod(e, period)) continue;
    if (last < first) first = last = MonthIndex(e);  // the first one found
    first = std::min(first, MonthIndex(e));
    last = std::max(last, MonthIndex(e));
  }
  std::vector<MonthValues> months;
  for (int index = first; index <= last; ++index) months.push_back(MonthOf(index));
  return months;
}

double CheckingEffect(const EntryRecord& e) {
  return BalanceChange(e);
}

double InvestedEffect(const EntryRecord& e) {
  if (e.type == 'P' || e.type == 'R') return e.amount;
  if (e.type == 'S') return -e.amount;
  return 0;
}

Graph MonthGraph(const ReportPeriod& period, std::vector<Series> series) {
  Graph graph;
  graph.period = period;
  graph.series = std::move(series);
  graph.by_month = true;
  return graph;
}

// One bar per number that has an entry of the period, summing `effect`.
template <typename Effect>
std::vector<BarValue> BarsByNumber(const std::vector<EntryRecord>& entries, const NamesFile& names,
                                   const ReportPeriod& period, std::string_view counted_types,
                                   Effect effect) {
  std::map<int, double> sums;
  for (const EntryRecord& e : entries)
    if (InPeriod(e, period) && Has(counted_types, e.type)) sums[e.group_number] += effect(e);
  std::vector<BarValue> bars;
  for (const auto& [number, sum] : sums) bars.push_back({number, names.names[number - 1], sum});
  return bars;
}

}  // namespace

Graph BalanceGraph(const EntryFile& checks, const ReportPeriod& period) {
  Placed placed = Place(checks, kCheckingRule);
  Graph graph = MonthGraph(period, {{"Balance", series_color::kBalance}});
  graph.months = MonthsOfEntries(placed.entries, period);
  std::vector<EntryRecord> by_date = placed.entries;
  std::stable_sort(by_date.begin(), by_date.end(),
                   [](const EntryRecord& a, const EntryRecord& b) { return KeyOf(a) < KeyOf(b); });
  double balance = 0;
  std::size_t next = 0;
  for (MonthValues& month : graph.months) {
    int cutoff = std::min(DateKey(month.month, 31, month.year), EndKey(period));
    for (; next < by_date.size() && KeyOf(by_date[next]) <= cutoff; ++next)
      balance += CheckingEffect(by_date[next]);
    month.values[0] = balance;
  }
  NoteLeftOut(graph, checks.name, checks.shortfall, placed.left_out);
  return graph;
}

Graph IncomeGraph(const EntryFile& checks, const ReportPeriod& period) {
  Placed placed = Place(checks, kCheckingRule);
  Graph graph = MonthGraph(
      period, {{"Income", series_color::kIncome}, {kSpendingLegend, series_color::kSpending}});
  graph.months = MonthsOfEntries(placed.entries, period);
  for (const EntryRecord& e : placed.entries) {
    if (!InPeriod(e, period)) continue;
    const MonthValues& first = graph.months.front();
    MonthValues& month = graph.months[MonthIndex(e) - MonthIndex(first.month, first.year)];
    bool income = FlowOf(e.type) == MoneyFlow::kIn;
    month.values[income ? 0 : 1] += e.amount;  // else a check, withdrawal or cash purchase
  }
  NoteLeftOut(graph, checks.name, checks.shortfall, placed.left_out);
  return graph;
}

Graph SpendingGraph(const EntryFile& checks, const NamesFile& groups, const ReportPeriod& period) {
  constexpr std::string_view kSpendingTypes = "CPW";
  PlaceRule rule{kCheckingRule.types, kSpendingTypes, static_cast<int>(groups.names.size())};
  Placed placed = Place(checks, rule);
  Graph graph;
  graph.period = period;
  graph.series = {{kSpendingLegend, series_color::kGroups}};
  graph.by_month = false;
  graph.bars = BarsByNumber(placed.entries, groups, period, kSpendingTypes,
                            [](const EntryRecord& e) { return e.amount; });
  NoteLeftOut(graph, checks.name, checks.shortfall, placed.left_out);
  NoteLeftOut(graph, groups.name, groups.shortfall, 0);
  return graph;
}

Graph InvestedGraph(const EntryFile& invest, const NamesFile& accounts,
                    const ReportPeriod& period) {
  constexpr std::string_view kInvestTypes = "FIPRS";
  PlaceRule rule{kInvestTypes, kInvestTypes, static_cast<int>(accounts.names.size())};
  Placed placed = Place(invest, rule);
  Graph graph;
  graph.period = period;
  graph.series = {{"Invested", series_color::kInvested}};
  graph.by_month = false;
  graph.bars = BarsByNumber(placed.entries, accounts, period, kInvestTypes, InvestedEffect);
  NoteLeftOut(graph, invest.name, invest.shortfall, placed.left_out);
  NoteLeftOut(graph, accounts.name, accounts.shortfall, 0);
  return graph;
}

}  // namespace tw

// The table of `make bench`: whole-process figures of the real binary,
// headless, on generated data sets, each the median of several runs with
// their spread and the peak memory, beside the targets; and ledger's
// register of the same transactions for scale.
//
//   bench_table [--runs N]
//
// The binary is the tallywix beside this program, or $TALLYWIX_BINARY.

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>

#include "BenchData.h"
#include "BenchDir.h"
#include "BenchHistory.h"
#include "BenchRun.h"
#include "records/DataSet.h"
#include "text/ExitStatus.h"

namespace {

using bench::fs::path;

constexpr int kEntries = 32000;
constexpr int kStatementLines = 1000;
constexpr int kBills = 100;
constexpr int kUnverified = 5000;
constexpr double kReadTargetMs = 10, kSortTargetMs = 30, kStartUpTimesTrue = 3;
constexpr double kImportTargetMs = 20;
// A full history: its limit of saves, each changing this many entries.
constexpr int kHistorySaves = 1000, kEntriesASave = 60;
constexpr double kHistoryTimesOff = 1.25;
constexpr long kPeakTargetKb = 8 * 1024;

// The ways through the program, each ending at the exit screen's Y.
constexpr const char* kToExit = "{Esc}Y{Enter}";  // from the main menu
const std::string kStartUp = std::string("{Enter}") + kToExit;
const std::string kPeriodToPrinter = "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}P{Enter}";
const std::string kRegister =
    "{Enter}1{Enter}6{Enter}1{Enter}" + kPeriodToPrinter + "{Home}" + kToExit;
const std::string kPurchases =
    "{Enter}1{Enter}6{Enter}3{Enter}" + kPeriodToPrinter + "{Home}" + kToExit;
const std::string kInvestReport =
    "{Enter}2{Enter}5{Enter}1{Enter}" + kPeriodToPrinter + "{Home}" + kToExit;
// The find from the change program's form: the entry stands in the change form.
const std::string kFind =
    "{Enter}1{Enter}3{Enter}CB{Tab}{Tab}{Tab}{Tab}{Tab}25{Enter}{Esc}{Esc}{Esc}" +
    std::string(kToExit);
// Every entry verified: from the statement straight to the result; back to the checking menu.
const std::string kBalancing =
    "{Enter}1{Enter}5{Enter}Y1000{Enter}2{Enter}{Esc}" + std::string(kToExit);
const std::string kSort = "{Enter}3{Enter}2{Enter}{Esc}" + std::string(kToExit);
const std::string kSaveOne =
    "{Enter}1{Enter}1{Enter}C{Enter}1234011586Bench payee              12.34    N1 "
    "1{Enter}{Esc}{Esc}" +
    std::string(kToExit);
const std::string kNewDataFiles = "{Enter}3{Enter}8{Enter}Y{Enter}{Esc}" + std::string(kToExit);
// plot510's reconcile of account 1 to a statement of the end of 1985: its
// first, the opening balance given as its ending balance, so that the list
// opens with a difference of 0 and is drawn. The keys run out there
// (plot510 left by Esc would hand back to tallywix in its place).
const std::string kReconcile =
    "4{Enter}1{Enter}{Enter}12/31/85"
    "1000{Tab}1000{Enter}";

enum class Target { kNone, kTimesTrue, kMilliseconds, kTimesRow };

struct Row {
  std::string name;
  std::vector<std::string> args;
  std::function<void()> before = [] {};  // untimed, before each run
  std::function<std::string()> check = [] {
    return std::string();
  };  // what is wrong, after the runs
  Target target = Target::kNone;
  double limit = 0;
  std::string relative_to = "";  // kTimesRow: the name of the row compared with
  bool history_off = false;      // runs with TALLYWIX_HISTORY=off
  bool ours = true;              // a tallywix run: the memory target holds
  int status = 0;                // the exit status of a run that ends as it should
  std::string skipped = "";      // why the row is not run
};

struct Figures {
  double median = 0, low = 0, high = 0;
  long peak_kb = 0;
  std::string failure;
};

std::string BinaryPath() {
  if (const char* set = std::getenv("TALLYWIX_BINARY")) return set;
  return (bench::fs::read_symlink("/proc/self/exe").parent_path() / "tallywix").string();
}

std::string Tail(const std::string& text) {
  return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
}

// Runs the rows of `group` in turn, `runs` times over, so that rows compared
// with each other see the machine alike.
std::vector<Figures> Measure(const std::vector<const Row*>& group, int runs, const path& out) {
  std::vector<Figures> figures(group.size());
  std::vector<std::vector<double>> times(group.size());
  for (int run = 0; run <= runs; ++run) {  // run 0, untimed, takes the memory and warms the caches
    for (std::size_t i = 0; i < group.size(); ++i) {
      const Row& row = *group[i];
      if (!figures[i].failure.empty()) continue;
      row.before();
      if (row.history_off)
        setenv("TALLYWIX_HISTORY", "off", 1);
      else
        unsetenv("TALLYWIX_HISTORY");
      const bench::RunResult result =
          run == 0 ? bench::MeasureMemory(row.args, out) : bench::RunProgram(row.args, out);
      if (result.status != row.status) {
        figures[i].failure =
            "exit status " + std::to_string(result.status) + "\n" + Tail(bench::ReadFile(out));
      } else if (run == 0) {
        figures[i].peak_kb = result.peak_kb;
      } else {
        times[i].push_back(result.ms);
      }
    }
  }
  for (std::size_t i = 0; i < group.size(); ++i) {
    if (!figures[i].failure.empty()) continue;
    std::sort(times[i].begin(), times[i].end());
    figures[i].median = times[i][times[i].size() / 2];
    figures[i].low = times[i].front();
    figures[i].high = times[i].back();
    figures[i].failure = group[i]->check();
  }
  return figures;
}

// A data directory holding a new data set made by the program itself.
path NewDataSet(const std::string& binary, const path& out) {
  path dir = MakeTempDir();
  const path keys = dir / "keys.txt";
  bench::WriteFile(keys, kNewDataFiles);
  bench::RunResult made =
      bench::RunProgram({binary, "--keys", keys.string(), dir.string()}, out.string());
  bench::fs::remove(keys);
  if (made.status != 0) throw std::runtime_error("new data files failed:\n" + bench::ReadFile(out));
  return dir;
}

// The data set's file `name` in `dir`, in whatever spelling it has there.
path FileIn(const path& dir, const std::string& name) {
  auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  for (const auto& file : bench::fs::directory_iterator(dir))
    if (lower(file.path().filename().string()) == lower(name)) return file.path();
  return dir / name;
}

std::string HeaderCheck(const path& file, int next_record) {
  const std::string bytes = bench::ReadFile(file);
  tw::EntryBytes header{};
  std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), header.size()), header.begin());
  const int got = tw::DecodeHeader(header, nullptr).next_record;
  if (got == next_record) return "";
  return file.filename().string() + ": NextRecord " + std::to_string(got) + ", not " +
         std::to_string(next_record);
}

std::string SortedCheck(const path& file) {
  const std::string bytes = bench::ReadFile(file);
  int last = 0;
  for (std::size_t at = tw::kEntryRecordLength; at + tw::kEntryRecordLength <= bytes.size();
       at += tw::kEntryRecordLength) {
    tw::EntryBytes entry;
    std::copy_n(bytes.begin() + at, entry.size(), entry.begin());
    const tw::EntryOrderFields e = tw::DecodeOrderFields(entry);
    const int day = e.year * 10000 + e.month * 100 + e.day;
    if (day < last) return "the check file is not sorted by day";
    last = day;
  }
  return "";
}

std::string PrintedCheck(const path& printer, int lines) {
  const std::string text = bench::ReadFile(printer);
  if (std::count(text.begin(), text.end(), '\n') >= lines) return "";
  return "the printer file holds fewer than " + std::to_string(lines) + " lines";
}

bool HasCommand(const std::string& binary, const path& out, const std::string& command) {
  bench::RunProgram({binary, "--help"}, out.string());
  return bench::ReadFile(out).find("tallywix " + command) != std::string::npos;
}

// The forecast printed: its heading and at least `lines` lines.
std::string ForecastCheck(const path& out, int lines) {
  const std::string text = bench::ReadFile(out);
  if (!text.starts_with("FORECAST OF CHECKING ACCOUNT 1")) return "no forecast printed";
  if (std::count(text.begin(), text.end(), '\n') < lines)
    return "the forecast holds fewer than " + std::to_string(lines) + " lines";
  return "";
}

// The time a row's target is measured against: /bin/true's, or that of
// the row it names.
double BaseOf(const Row& row, double true_ms, const std::map<std::string, double>& medians) {
  if (row.target == Target::kTimesTrue) return true_ms;
  if (row.target == Target::kTimesRow) {
    auto found = medians.find(row.relative_to);
    return found == medians.end() ? 0 : found->second;
  }
  return 1;
}

std::string TargetText(const Row& row, double base_ms) {
  char text[64] = "";
  if (row.target == Target::kTimesTrue)
    std::snprintf(text, sizeof text, "<= %.0fx true (%.2f)", row.limit, row.limit * base_ms);
  else if (row.target == Target::kTimesRow)
    std::snprintf(text, sizeof text, "<= %.2fx off (%.2f)", row.limit, row.limit * base_ms);
  else if (row.target == Target::kMilliseconds)
    std::snprintf(text, sizeof text, "<= %.0f ms", row.limit);
  return text;
}

void PrintRow(const Row& row, const Figures& f, double base_ms) {
  if (!row.skipped.empty()) {
    std::printf("%-44s %s\n", row.name.c_str(), row.skipped.c_str());
    return;
  }
  if (!f.failure.empty()) {
    std::printf("%-44s FAILED: %s\n", row.name.c_str(), f.failure.c_str());
    return;
  }
  const double limit = row.limit * base_ms;
  const char* met = row.target == Target::kNone ? "" : f.median <= limit ? "yes" : "NO";
  const char* memory = !row.ours ? "" : f.peak_kb < kPeakTargetKb ? "yes" : "NO";
  std::printf("%-44s %8.2f %7.2f-%-7.2f %7.1f  %-22s %-4s %s\n", row.name.c_str(), f.median, f.low,
              f.high, f.peak_kb / 1024.0, TargetText(row, base_ms).c_str(), met, memory);
}

int Main(int runs) {
  const std::string binary = BinaryPath();
  const path work = MakeTempDir();
  const path out = work / "stdout.txt";
  // The backups "Start New Data Files" takes go with the rest of the run,
  // not into the user's state folder.
  setenv("XDG_STATE_HOME", (work / "state").c_str(), 1);
  setenv("TALLYWIX_TODAY", "01-15-1986", 1);
  setenv("TALLYWIX_SOUND", "off", 1);

  // The reading data set: 32,000 checking entries, all verified, and 32,000
  // investment entries of account 1; named groups and investment accounts.
  const path reads = NewDataSet(binary, out);
  const std::string checks = bench::EntryFile(bench::CheckEntries(kEntries));
  bench::WriteFile(FileIn(reads, tw::CheckFileName(1)), checks);
  bench::WriteFile(FileIn(reads, tw::GroupFileName(1)),
                   bench::NamesFile(bench::NumberedNames("Group", 9)));
  bench::WriteFile(FileIn(reads, tw::kInvestFile),
                   bench::EntryFile(bench::InvestEntries(kEntries)));
  bench::WriteFile(FileIn(reads, tw::kInvestNamesFile),
                   bench::NamesFile(bench::NumberedNames("Fund", 3)));

  // The budgets of its nine groups for 1985, set as a script sets them.
  for (int group = 1; group <= 9; ++group)
    bench::RunProgram({binary, "budget", "set", "--account", "1", "--group", std::to_string(group),
                       "--amount", std::to_string(100 * group), "--rollover",
                       group % 2 ? "on" : "off", "--year", "1985", reads.string()},
                      out.string());

  auto keys = [&](const std::string& name, const std::string& script) {
    const path file = work / (name + ".keys");
    bench::WriteFile(file, script);
    return file.string();
  };
  auto headless = [&](const std::string& name, const std::string& script, const path& dir) {
    return std::vector<std::string>{binary, "--keys", keys(name, script), dir.string()};
  };
  // Each report prints to a file of its own, empty before each run: the
  // rows run by turns.
  auto printer_file = [=](const std::string& name) {
    const path printer = reads / (name + ".txt");
    return [=] {
      bench::fs::remove(printer);
      setenv("TALLYWIX_PRINTER", ("file:" + printer.string()).c_str(), 1);
    };
  };
  auto printed = [=](const std::string& name) {
    return [=] { return PrintedCheck(reads / (name + ".txt"), kEntries); };
  };

  // The sort's data set: the same entries shuffled, put back before each run.
  const path sorts = NewDataSet(binary, out);
  const std::string shuffled = bench::EntryFile(bench::ShuffledCheckEntries(kEntries));
  // The save's: the reading set's check file and a full history of saves
  // made on it, both put back before each run.
  const path saves = NewDataSet(binary, out);
  bench::WriteFile(FileIn(saves, tw::GroupFileName(1)),
                   bench::NamesFile(bench::NumberedNames("Group", 9)));
  bench::WriteFile(FileIn(saves, tw::CheckFileName(1)), checks);
  bench::FillHistory(saves, kHistorySaves, kEntriesASave);
  const std::string saved_checks = bench::ReadFile(FileIn(saves, tw::CheckFileName(1)));
  const std::string full_history = bench::ReadFile(FileIn(saves, tw::kHistoryFile));
  auto put_back_saves = [=] {
    bench::WriteFileToDisk(FileIn(saves, tw::CheckFileName(1)), saved_checks);
    bench::WriteFileToDisk(FileIn(saves, tw::kHistoryFile), full_history);
  };
  const path fresh = NewDataSet(binary, out);
  const path imports = NewDataSet(binary, out);
  const std::string empty_check_file = bench::ReadFile(FileIn(imports, tw::CheckFileName(1)));
  const path statement = work / "statement.csv";
  bench::WriteFile(statement, bench::StatementCsv(kStatementLines));
  // The imports into the reading data set's 32,000 entries, put back before
  // each run: half of each statement is there already (a check file holds
  // at most 32,765 entries), so the import reads them all, matches 1,000
  // and adds 500.
  const path full_imports = NewDataSet(binary, out);
  bench::WriteFile(FileIn(full_imports, tw::GroupFileName(1)),
                   bench::NamesFile(bench::NumberedNames("Group", 9)));
  const path bank_csv = work / "bank.csv";
  const path bank_rules = work / "bank.rules";
  const path bank_ofx = work / "bank.ofx";
  const std::vector<bench::Transaction> transactions =
      bench::StatementTransactions(kStatementLines, bench::CheckEntries(kEntries));
  bench::WriteFile(bank_csv, bench::StatementBankCsv(transactions));
  bench::WriteFile(bank_rules, bench::StatementRules());
  bench::WriteFile(bank_ofx, bench::StatementOfx(transactions));
  // The forecast's: the reading set's check file and 100 bills.
  const path forecasts = NewDataSet(binary, out);
  bench::WriteFile(FileIn(forecasts, tw::CheckFileName(1)), checks);
  bench::WriteFile(FileIn(forecasts, tw::kUnpaidFile),
                   bench::EntryFile(bench::UnpaidBills(kBills)));
  // The reconcile's: the reading set's entries, the last 5,000 not verified.
  const path reconciles = NewDataSet(binary, out);
  const std::vector<tw::EntryRecord> partly_verified =
      bench::PartlyVerifiedCheckEntries(kEntries, kUnverified);
  bench::WriteFile(FileIn(reconciles, tw::CheckFileName(1)), bench::EntryFile(partly_verified));
  // The OFX import again, its new payments to payees of the file's entries
  // and 100 of them paying bills.
  const path bill_imports = NewDataSet(binary, out);
  bench::WriteFile(FileIn(bill_imports, tw::GroupFileName(1)),
                   bench::NamesFile(bench::NumberedNames("Group", 9)));
  const bench::BilledStatement billed = bench::StatementWithBills(transactions, kBills);
  const path billed_ofx = work / "billed.ofx";
  bench::WriteFile(billed_ofx, bench::StatementOfx(billed.transactions));
  const std::string unpaid_bills = bench::EntryFile(billed.bills);
  const std::string company_checks = bench::EntryFile(bench::CheckEntriesOfCompanies(kEntries));
  const path journal = work / "checks.journal";
  bench::RunProgram({binary, "export", "--journal", journal.string(), "--csv",
                     (work / "csv").string(), reads.string()},
                    out.string());

  std::vector<Row> rows;
  rows.push_back({.name = "/bin/true", .args = {"/bin/true"}, .ours = false});
  rows.push_back({.name = "start-up to the main menu",
                  .args = headless("startup", kStartUp, reads),
                  .target = Target::kTimesTrue,
                  .limit = kStartUpTimesTrue});
  rows.push_back({.name = "register of 32,000 to the printer file",
                  .args = headless("register", kRegister, reads),
                  .before = printer_file("register"),
                  .check = printed("register"),
                  .target = Target::kMilliseconds,
                  .limit = kReadTargetMs});
  rows.push_back({.name = "summary of purchases, 32,000",
                  .args = headless("purchases", kPurchases, reads),
                  .before = printer_file("purchases"),
                  .target = Target::kMilliseconds,
                  .limit = kReadTargetMs});
  rows.push_back({.name = "investment account report, 32,000",
                  .args = headless("invest", kInvestReport, reads),
                  .before = printer_file("invest"),
                  .check = printed("invest"),
                  .target = Target::kMilliseconds,
                  .limit = kReadTargetMs});
  rows.push_back({.name = "find by amount backwards, 32,000",
                  .args = headless("find", kFind, reads),
                  .target = Target::kMilliseconds,
                  .limit = kReadTargetMs});
  rows.push_back({.name = "balancing, 32,000 all verified",
                  .args = headless("balancing", kBalancing, reads),
                  .target = Target::kMilliseconds,
                  .limit = kReadTargetMs});
  // The budgets of a month and of a year as the screens show them, printed
  // by the command; checked by one more run, as the runs take turns at `out`.
  auto budget_view = [&](const std::string& name, const std::vector<std::string>& options,
                         const std::string& title) {
    std::vector<std::string> args = {binary, "budget"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(reads.string());
    return Row{.name = name,
               .args = args,
               .check =
                   [=] {
                     bench::RunProgram(args, out.string());
                     const bool shown = bench::ReadFile(out).find(title) != std::string::npos;
                     return shown ? std::string() : "no " + title + " printed";
                   },
               .target = Target::kMilliseconds,
               .limit = kReadTargetMs};
  };
  rows.push_back(budget_view("budget for a month of 32,000", {"--month", "6", "--year", "1985"},
                             "BUDGET FOR JUNE 1985, ACCOUNT 1"));
  rows.push_back(budget_view("budget for a year of 32,000", {"--year", "1985"},
                             "BUDGET YEAR 1985, ACCOUNT 1"));
  rows.push_back(
      {.name = "sort of 32,000 shuffled, flushed",
       .args = headless("sort", kSort, sorts),
       .before = [=] { bench::WriteFileToDisk(FileIn(sorts, tw::CheckFileName(1)), shuffled); },
       .check = [=] { return SortedCheck(FileIn(sorts, tw::CheckFileName(1))); },
       .target = Target::kMilliseconds,
       .limit = kSortTargetMs});
  const std::string save_without = "save of one entry, TALLYWIX_HISTORY=off";
  rows.push_back(
      {.name = "save of one entry (on 32,000), flushed",
       .args = headless("save", kSaveOne, saves),
       .before = put_back_saves,
       .check = [=] { return HeaderCheck(FileIn(saves, tw::CheckFileName(1)), kEntries + 3); },
       .target = Target::kTimesRow,
       .limit = kHistoryTimesOff,
       .relative_to = save_without});
  rows.push_back(
      {.name = save_without,
       .args = headless("save", kSaveOne, saves),
       .before = put_back_saves,
       .check = [=] { return HeaderCheck(FileIn(saves, tw::CheckFileName(1)), kEntries + 3); },
       .history_off = true});
  // Among the reads, which run before the saves change the history.
  rows.push_back({.name = "history --limit 50, a full history",
                  .args = {binary, "history", "--limit", "50", saves.string()},
                  .target = Target::kMilliseconds,
                  .limit = kReadTargetMs});
  rows.push_back({.name = "new data files, flushed",
                  .args = headless("new", kNewDataFiles, fresh),
                  .before = [] { sync(); },
                  .check = [=] { return HeaderCheck(FileIn(fresh, tw::CheckFileName(1)), 2); }});
  Row import{
      .name = "import of 1,000 statement lines, flushed",
      .args = {binary, "import", "--account", "1", "--csv-columns", "date,payee,amount",
               statement.string(), imports.string()},
      .before =
          [=] { bench::WriteFileToDisk(FileIn(imports, tw::CheckFileName(1)), empty_check_file); },
      .check =
          [=] { return HeaderCheck(FileIn(imports, tw::CheckFileName(1)), kStatementLines + 2); }};
  if (!HasCommand(binary, out, "import")) import.skipped = "n/a (no import command)";
  rows.push_back(import);
  auto import_into_full = [&](const std::string& name, std::vector<std::string> file_args) {
    std::vector<std::string> args = {binary, "import", "--account", "1"};
    args.insert(args.end(), file_args.begin(), file_args.end());
    args.push_back(full_imports.string());
    Row row{.name = name,
            .args = args,
            .before =
                [=] { bench::WriteFileToDisk(FileIn(full_imports, tw::CheckFileName(1)), checks); },
            .check =
                [=] {
                  return HeaderCheck(FileIn(full_imports, tw::CheckFileName(1)),
                                     kEntries + 2 + kStatementLines / 2);
                },
            .target = Target::kMilliseconds,
            .limit = kImportTargetMs};
    if (!HasCommand(binary, out, "import")) row.skipped = "n/a (no import command)";
    rows.push_back(row);
  };
  import_into_full("import of 1,000 CSV lines by rules into 32,000",
                   {"--rules", bank_rules.string(), bank_csv.string()});
  import_into_full("import of 1,000 OFX transactions into 32,000", {bank_ofx.string()});
  // The forecast of account 1 beside its 32,000 entries, with 100 bills:
  // some 600 payments in the year ahead. Checked on a run of its own,
  // as the timed runs share their output file.
  const std::vector<std::string> forecast_args = {binary,   "forecast", "--account",       "1",
                                                  "--days", "366",      forecasts.string()};
  const path forecast_out = work / "forecast.txt";
  Row forecast{.name = "forecast of one account, 366 days, 100 bills",
               .args = forecast_args,
               .check =
                   [=] {
                     bench::RunProgram(forecast_args, forecast_out.string());
                     return ForecastCheck(forecast_out, 600);
                   },
               .target = Target::kMilliseconds,
               .limit = kReadTargetMs};
  if (!HasCommand(binary, out, "forecast")) forecast.skipped = "n/a (no forecast command)";
  rows.push_back(forecast);
  const path plot510 = path(binary).parent_path() / "plot510";
  const std::vector<std::string> reconcile_run = {
      plot510.string(), "--keys", keys("reconcile", kReconcile), reconciles.string()};
  Row reconcile{.name = "reconcile of 32,000, 5,000 unverified, drawn",
                .args = reconcile_run,
                // A run of its own shows the list drawn; the runs wrote nothing.
                .check =
                    [=] {
                      const path shown = work / "reconcile.txt";
                      bench::RunProgram(reconcile_run, shown.string());
                      const std::string page = bench::ReadFile(shown);
                      if (page.find("Marked 0 of 5000 entries") == std::string::npos ||
                          page.find("DIFFERENCE 0.00") == std::string::npos)
                        return "the list is not drawn:\n" + page;
                      if (bench::fs::exists(FileIn(reconciles, tw::kStatementsFile)))
                        return std::string("the reconcile wrote the statements file");
                      return std::string();
                    },
                .target = Target::kMilliseconds,
                .limit = kReadTargetMs,
                .status = tw::exit_status::kKeysOut};
  if (!bench::fs::exists(plot510)) reconcile.skipped = "n/a (no plot510 beside tallywix)";
  rows.push_back(reconcile);
  Row bills{
      .name = "import of 1,000 learning groups, paying 100 bills",
      .args = {binary, "import", "--account", "1", billed_ofx.string(), bill_imports.string()},
      .before =
          [=] {
            bench::WriteFileToDisk(FileIn(bill_imports, tw::CheckFileName(1)), company_checks);
            bench::WriteFileToDisk(FileIn(bill_imports, tw::kUnpaidFile), unpaid_bills);
          },
      .check =
          [=] {
            std::string wrong = HeaderCheck(FileIn(bill_imports, tw::CheckFileName(1)),
                                            kEntries + 2 + kStatementLines / 2);
            if (wrong.empty() &&
                bench::ReadFile(FileIn(bill_imports, tw::kUnpaidFile)) == unpaid_bills)
              wrong = "no bill was paid";
            return wrong;
          },
      .target = Target::kMilliseconds,
      .limit = kImportTargetMs};
  if (!HasCommand(binary, out, "import")) bills.skipped = "n/a (no import command)";
  rows.push_back(bills);
  Row ledger{.name = "ledger reg Assets:Checking, 32,000 (scale)",
             .args = {"ledger", "-f", journal.string(), "reg", "Assets:Checking"},
             .ours = false};
  if (bench::RunProgram({"ledger", "--version"}, out.string()).status != 0)
    ledger.skipped = "n/a (ledger is not installed)";
  rows.push_back(ledger);

  std::printf("Whole processes of %s, headless; milliseconds, median of %d runs and min-max\n",
              binary.c_str(), runs);
  std::printf("%-44s %8s %-15s %7s  %-22s %-4s %s\n", "", "median", "   spread", "peak MB",
              "target", "met", "< 8 MB");
  // /bin/true and the start-up, compared, run by turns; then the reads by
  // turns, and the runs that flush by turns, so that a spell of a busy
  // machine slows a run of each rather than most runs of one (and no read
  // follows a flush); ledger, seconds a run, alone at the end.
  auto reads_only = [](const Row& row) {
    return row.target == Target::kMilliseconds && row.limit == kReadTargetMs;
  };
  std::vector<std::vector<const Row*>> groups = {{&rows[0], &rows[1]}, {}, {}};
  for (const Row& row : rows) {
    if (!row.skipped.empty() || &row == &rows[0] || &row == &rows[1]) continue;
    if (!row.ours)
      groups.push_back({&row});
    else
      groups[reads_only(row) ? 1 : 2].push_back(&row);
  }
  std::map<const Row*, Figures> figures;
  for (const auto& group : groups) {
    const std::vector<Figures> measured = Measure(group, runs, out);
    for (std::size_t i = 0; i < group.size(); ++i) figures[group[i]] = measured[i];
  }
  const double true_ms = figures[&rows[0]].median;
  std::map<std::string, double> medians;
  for (const Row& row : rows) medians[row.name] = figures[&row].median;
  for (const Row& row : rows) PrintRow(row, figures[&row], BaseOf(row, true_ms, medians));
  for (const path& dir : {work, reads, sorts, saves, fresh, imports, full_imports, forecasts,
                          reconciles, bill_imports})
    bench::fs::remove_all(dir);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 15;
  if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) runs = std::max(1, std::atoi(argv[2]));
  return Main(runs);
}

#include "cli/IncomeCommand.h"

#include "cli/DataSetCommand.h"
#include "cli/ForecastOptions.h"
#include "forecast/ForecastReport.h"
#include "forecast/IncomeFile.h"
#include "text/Cp437.h"
#include "text/ExitStatus.h"

namespace tw {
namespace {

// The options' fields over `income`.
IncomeRecord WithOptions(IncomeRecord income, const IncomeOptions& options) {
  if (options.account) income.account = static_cast<std::int16_t>(*options.account);
  if (options.payee) income.payee = *options.payee + std::string(25 - options.payee->size(), ' ');
  if (options.amount) income.amount = *options.amount;
  if (options.date) {
    income.month = static_cast<std::int16_t>(options.date->month);
    income.day = static_cast<std::int16_t>(options.date->day);
    income.year = static_cast<std::int16_t>(options.date->year);
  }
  if (options.repeat) income.repeat = *options.repeat;
  return income;
}

void PrintIncome(const StoredIncome& income, std::ostream& out) {
  PrintLines({{kIncomeColumns}, {IncomeLine(income)}}, out);
}

int List(IncomeFile& file, std::ostream& out) {
  std::vector<ReportLine> lines = {{kIncomeColumns}};
  for (const StoredIncome& income : file.ReadAll())
    if (!income.income.deleted) lines.push_back({IncomeLine(income)});
  if (lines.size() == 1) {
    out << "No expected income.\n";
    return exit_status::kEnded;
  }
  PrintLines(lines, out);
  return exit_status::kEnded;
}

int Apply(IncomeFile& file, const IncomeOptions& options, std::ostream& out) {
  if (options.action == "list") return List(file, out);
  if (options.action == "add") {
    const IncomeRecord income = WithOptions(IncomeRecord{}, options);
    const int number = file.Add(income);
    out << "Added income " << number << ":\n";
    PrintIncome({number, income}, out);
    return exit_status::kEnded;
  }
  if (options.action == "delete") {
    file.Delete(options.number);
    out << "Deleted income " << options.number << ".\n";
    return exit_status::kEnded;
  }
  const std::vector<StoredIncome> all = file.ReadAll();
  const bool there = options.number <= static_cast<int>(all.size());
  const IncomeRecord income =
      WithOptions(there ? all[options.number - 1].income : IncomeRecord{}, options);
  file.Change(options.number, income);
  out << "Changed income " << options.number << ":\n";
  PrintIncome({options.number, income}, out);
  return exit_status::kEnded;
}

}  // namespace

int RunIncome(const std::vector<std::string>& args, const Settings& settings,
              const std::filesystem::path& start_dir, std::ostream& out, std::ostream& err) {
  IncomeOptions options;
  if (std::optional<int> status = ParseIncomeOptions(args, options, out, err)) return *status;
  return RunOnDataSet("income", options.dir, settings, start_dir, out, err, [&](Session& s, int) {
    IncomeFile file(s.files);
    return Apply(file, options, out);
  });
}

}  // namespace tw

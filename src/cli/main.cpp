// The command line of tallywix: interactive on the terminal, headless with
// --keys, the dump of data files, the export of a data directory, the import
// of bank statements, their reconcile, the list of its backups, its bills
// ahead, forecast and expected income, its budgets, and its history of saves
// with the undo.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/BackupsList.h"
#include "cli/BillsCommand.h"
#include "cli/BudgetCommand.h"
#include "cli/ExportCommand.h"
#include "cli/HistoryCommand.h"
#include "cli/ImportCommand.h"
#include "cli/IncomeCommand.h"
#include "cli/Launch.h"
#include "cli/ReconcileCommand.h"
#include "cli/Settings.h"
#include "shell/Menus.h"
#include "store/Dump.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "dump")
    return tw::RunDump({args.begin() + 1, args.end()}, std::cout, std::cerr);
  if (!args.empty() && (args[0] == "export" || args[0] == "backups")) {
    std::error_code ec;
    const auto run = args[0] == "export" ? tw::RunExport : tw::RunBackupsList;
    return run({args.begin() + 1, args.end()}, tw::ReadSettings(),
               std::filesystem::current_path(ec), std::cout, std::cerr);
  }
  if (!args.empty() && (args[0] == "history" || args[0] == "undo")) {
    std::error_code ec;
    const auto run = args[0] == "history" ? tw::RunHistory : tw::RunUndo;
    return run({args.begin() + 1, args.end()}, tw::ReadSettings(),
               std::filesystem::current_path(ec), std::cout, std::cerr);
  }
  if (!args.empty() && args[0] == "budget") {
    std::error_code ec;
    return tw::RunBudget({args.begin() + 1, args.end()}, tw::ReadSettings(),
                         std::filesystem::current_path(ec), std::cout, std::cerr);
  }
  if (!args.empty() && (args[0] == "bills" || args[0] == "forecast" || args[0] == "income")) {
    std::error_code ec;
    const auto run = args[0] == "bills"      ? tw::RunBills
                     : args[0] == "forecast" ? tw::RunForecast
                                             : tw::RunIncome;
    return run({args.begin() + 1, args.end()}, tw::ReadSettings(),
               std::filesystem::current_path(ec), std::cout, std::cerr);
  }
  if (!args.empty() && args[0] == "import") {
    std::error_code ec;
    return tw::RunImport({args.begin() + 1, args.end()}, tw::ReadSettings(),
                         std::filesystem::current_path(ec), std::cout, std::cerr);
  }
  if (!args.empty() && args[0] == "reconcile") {
    std::error_code ec;
    return tw::RunReconcile({args.begin() + 1, args.end()}, tw::ReadSettings(),
                            std::filesystem::current_path(ec), std::cout, std::cerr);
  }
  const tw::ProgramKind tallywix{
      tw::kTallywixCommand,
      [](const tw::Settings& settings) {
        return tw::Successor{settings.companion, "plot510"};
      },
      [](tw::Session& s) {
        tw::RunProgram(s);
        return tw::ProgramEnd{};
      },
  };
  return tw::Launch(tallywix, args, argv[0]);
}

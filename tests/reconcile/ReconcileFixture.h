#pragma once
// A data set of checking account 1 for the reconcile's tests: entries typed
// in, statements reconciled in turn, and the files looked into after.

#include <sstream>
#include <string>
#include <vector>

#include "cli/ImportCommand.h"
#include "cli/ReconcileCommand.h"
#include "reconcile/Money.h"
#include "reconcile/Reconcile.h"
#include "support/Scenario.h"

namespace tw::test {

inline std::string ReconcileFixtureFile(const std::string& name) {
  return (std::filesystem::path(__FILE__).parent_path() / "fixtures" / name).string();
}

inline EntryRecord Verified(EntryRecord entry) {
  entry.verified_flag = 'Y';
  return entry;
}

struct CommandRun {
  int status = -1;
  std::string out, err;
};

struct ReconcileData {
  static constexpr const char* kToday = "04-03-2024";

  // `calls` are the disk's system calls (the real ones when null).
  explicit ReconcileData(std::shared_ptr<SystemCalls> calls = nullptr) : sc({}, kToday, calls) {
    StartDataFiles(sc.dir.path());
    AddNames(sc.File("GROUP1.dat"), {"Food", "Rent"});
  }

  // Appends entries to account 1; the stored balance is the program's
  // business, not the reconcile's.
  void Add(const std::vector<EntryRecord>& entries) {
    AddEntries(sc.File("check1.dat"), entries, 0, 400);
    sc.s.files.CloseAll();
    sc.s.files.SetAccountFiles(1);
  }

  Reconcile Open(StoredDay date, std::int64_t ending,
                 std::optional<std::int64_t> opening = std::nullopt) {
    return OpenReconcile(sc.s.files, ReadKeptStatements(sc.s.files), {1, date, ending, opening});
  }

  // Opens the statement, marks the entries whose payees begin as `payees`
  // do, and finishes it.
  void Reconciled(StoredDay date, std::int64_t ending, const std::vector<std::string>& payees,
                  std::optional<std::int64_t> opening = std::nullopt) {
    Reconcile r = Open(date, ending, opening);
    for (ListedEntry& listed : r.listed)
      for (const std::string& payee : payees)
        if (listed.entry.remarks.starts_with(payee)) listed.marked = true;
    FinishReconcile(sc.s.files, r, kToday);
  }

  // `tallywix reconcile ARGS DIR` run in this process.
  CommandRun Command(std::vector<std::string> args) {
    args.push_back(sc.dir.path().string());
    Settings settings;
    settings.today = kToday;
    std::ostringstream out, err;
    CommandRun run;
    run.status = RunReconcile(args, settings, sc.dir.path(), out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  CommandRun Import(const std::string& fixture) {
    Settings settings;
    settings.today = kToday;
    std::ostringstream out, err;
    CommandRun run;
    run.status =
        RunImport({"--account", "1", ReconcileFixtureFile(fixture), sc.dir.path().string()},
                  settings, sc.dir.path(), out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  Scenario sc;
};

// The day of a statement: "03/31/24" as the reconcile keeps it.
inline StoredDay Day(int month, int day, int year) {
  return {static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
          static_cast<std::int16_t>(year)};
}

}  // namespace tw::test

/*
 * Puts arbitrary bytes in place of the statements file beside a small valid account, then takes
 * them through reading, verifying, reconciling and dumping. The reconcile steps share one
 * Reconcile, marked from the draft and the import before the search and the new draft. A
 * ReconcileError means the file was unreadable and must still hold the same bytes; a DeviceError
 * is accepted without that check.
 */
#include "fuzz/FuzzStatements.h"

#include <fstream>
#include <sstream>

#include "fuzz/FuzzEntries.h"
#include "reconcile/ReconcileText.h"
#include "reconcile/Suggestion.h"
#include "records/DataSet.h"
#include "store/Dump.h"
#include "support/Scenario.h"
#include "text/ErrorCode.h"

namespace tw::fuzz {

void Statements(const std::uint8_t* data, std::size_t size) {
  test::TempDir dir;
  test::StartDataFiles(dir.path());
  test::AddEntries(dir / CheckFileName(1), {test::MakeEntry('C', 3, 1, 24, 800, "Rent", 0, 301),
                                            test::MakeEntry('D', 3, 15, 24, 1250, "Payroll"),
                                            test::MakeEntry('W', 4, 2, 24, 40, "Cash")});
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  dir.Write(kStatementsFile, bytes);
  Disk disk(Drives{dir.path(), {}});
  DataFiles files(disk);
  bool readable = true;
  try {
    const KeptStatements kept = ReadKeptStatements(files);
    VerifyLines(VerifyStatements(files));
    Reconcile r = OpenReconcile(files, kept, {1, {3, 31, 24}, 45000, std::nullopt});
    if (const StatementBlock* draft = kept.DraftOf(1)) MarkFromDraft(r, *draft);
    MarkFromImport(r, kept);
    int steps = 0;
    // Counting steps instead of watching a clock makes the same bytes give the same run; the
    // callback turns true at call 100,001.
    SuggestionLine(r, Suggest(r, [&steps] { return ++steps > 100000; }));
    KeepDraft(files, r);
  } catch (const ReconcileError&) {
    readable = false;
  } catch (const DeviceError&) {
    // A value no file can hold, or a disk's refusal, is the program's answer.
  }
  if (!readable)
    Check(dir.Read(kStatementsFile) == bytes, "a damaged statements file is left as it is");
  std::ostringstream out, err;
  RunDump({(dir / kStatementsFile).string()}, out, err);
}

}  // namespace tw::fuzz

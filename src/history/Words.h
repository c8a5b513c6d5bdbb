#pragma once
// The history of saves in words a user reads: what each save did, record
// by record, decoded with the codecs of the records ("check 104 RENT:
// 800.00 → 850.00", "deposit 1/5/27 PAYROLL 1,961.54 deleted", "group 3
// name: DINING → RESTAURANTS", "bill 7 RENT moved 1/1/27 → 2/1/27"), and
// every field of a record before and after.

#include <cstdint>
#include <string>
#include <vector>

#include "records/HistoryRecord.h"

namespace tw {

// "01-15-2027 14:03", in local time.
std::string TimeText(std::int64_t when);

// The program and the kind of save: "change", "undo of 12, 11", "sort of
// check1.dat".
std::string ProgramText(const HistorySave& save);

// What a utility replaced whole: its file, or "the data set".
std::string ReplacedText(const HistorySave& save);

// A line for each change of the save; a save of a utility that replaced
// files whole says so and names its backup.
std::vector<std::string> ChangeLines(const HistorySave& save);

// The record as a user knows it ("check 104 RENT", "group 3", "bill 7
// RENT"), from its bytes after the save or, when it has none, before.
std::string RecordText(const FileChange& file, const RecordChange& change);

// Every field of every record the save changed, before and after, a line
// each, under a line naming the file and record.
std::vector<std::string> FieldLines(const HistorySave& save);

// Whether the save changed a file of checking account `account` (its
// check file, its group names, its name, or a bill of it).
bool TouchesAccount(const HistorySave& save, int account);

}  // namespace tw

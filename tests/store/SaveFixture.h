#pragma once
// A small data set and the kinds of save the programs make on it.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "reconcile/Reconcile.h"
#include "records/DataSet.h"
#include "records/Records.h"
#include "store/DataFiles.h"
#include "store/RecordFile.h"
#include "store/Save.h"
#include "support/DirContent.h"
#include "support/ScriptedCalls.h"
#include "support/TempDir.h"

namespace tw::testing {

inline std::string Bytes(const auto& record) {
  return std::string(record.begin(), record.end());
}

inline EntryRecord MakeRecord(char type, double amount, std::int16_t group = 1) {
  EntryRecord entry;
  entry.type = type;
  entry.month = 3;
  entry.day = 14;
  entry.year = 91;
  entry.tax_flag = 'N';
  entry.verified_flag = 'N';
  entry.check_number = 7;
  entry.group_number = group;
  entry.amount = amount;
  entry.remarks = "Payee                    ";
  return entry;
}

// Account 1 with a deposit of 100 and a check of 40 (balance 60), a group
// name, one monthly bill of account 1, empty files of expected income and of
// statements, and an empty history of saves.
inline void WriteDataSet(const TempDir& dir) {
  AccountHeader header;
  header.next_record = 4;
  header.balance = 60;
  dir.Write("check1.dat", Bytes(EncodeHeader(header, 7)) +
                              Bytes(EncodeEntry(MakeRecord('D', 100))) +
                              Bytes(EncodeEntry(MakeRecord('C', 40))));
  dir.Write("GROUP1.dat", Bytes(EncodeNamesHeader(4)) + std::string(20, ' ') + std::string("Food") +
                              std::string(16, ' '));
  AccountHeader unpaid;
  unpaid.next_record = 3;
  EntryRecord bill = MakeRecord('U', 25);
  bill.tax_flag = 'M';
  dir.Write("unpaid.dat", Bytes(EncodeHeader(unpaid, 0)) + Bytes(EncodeEntry(bill)));
  dir.Write(kIncomeFile, "");  // files beside the checkbook, made by their first use
  dir.Write(kStatementsFile, "");
  dir.Write(kHistoryFile, "");  // as a new data set begins it
}

// One kind of save: what it runs inside SaveWhole once the account's files
// are open.
struct SaveKind {
  const char* name;
  std::function<void(DataFiles&)> writes;
};

inline std::vector<SaveKind> SaveKinds() {
  return {
      {"new entry",
       [](DataFiles& f) {
         f.current_entry = MakeRecord('C', 12.5);
         f.AppendEntry();
         f.ApplyToBalance();
       }},
      {"change",
       [](DataFiles& f) {
         f.ReadEntry(3);
         f.current_entry.amount = 45;
         f.WriteEntry(3);
         f.ApplyToBalance();
         f.current_entry.amount = -40;
         f.ApplyToBalance();
       }},
      {"delete",
       [](DataFiles& f) {
         f.ReadEntry(2);
         f.current_entry.type = 'Z';
         f.WriteEntry(2);
         f.current_entry.type = 'D';
         f.current_entry.amount = -f.current_entry.amount;
         f.ApplyToBalance();
       }},
      {"bill paid and moved on",
       [](DataFiles& f) {
         f.current_entry = MakeRecord('C', 25);
         f.AppendEntry();
         f.ApplyToBalance();
         f.OpenUnpaidFile();
         f.ReadEntry(2);
         ++f.current_entry.month;
         f.WriteEntry(2);
         f.OpenAccountFiles();
       }},
      {"name added",
       [](DataFiles& f) {
         f.WriteName(f.next_name_record, "Rent");
         ++f.next_name_record;
         f.WriteNextNameRecord();
       }},
      {"entry and a record of a file beside the checkbook",
       [](DataFiles& f) {
         RecordFile income(f, kIncomeFile, 16);
         income.Write(2, std::vector<std::uint8_t>(16, 'i'));
         f.current_entry = MakeRecord('D', 7);
         f.AppendEntry();
         f.ApplyToBalance();
         income.Write(1, std::vector<std::uint8_t>(16, 'h'));
       }},
      {"statement reconciled: entries verified, header and statements file",
       [](DataFiles& f) {
         Reconcile r = OpenReconcile(f, ReadKeptStatements(f), {1, {3, 31, 91}, 6000, {}});
         for (ListedEntry& listed : r.listed) listed.marked = true;
         FinishReconcile(f, r, "04-01-1991");
       }},
  };
}

// The time of every save, so that the history of saves one run keeps
// is that of another byte for byte.
inline std::int64_t FixedSaveTime() {
  return 1800000000;
}

// A data directory on scripted system calls, its account files open.
struct SaveBench {
  SaveBench() : calls(std::make_shared<ScriptedCalls>()), disk(Drives{dir.path(), {}}, calls) {
    WriteDataSet(dir);
    files = std::make_unique<DataFiles>(disk);
    files->history.now = FixedSaveTime;
    files->OpenAccountFiles();
  }
  // A later start of the program on the directory: a fresh DataFiles on
  // system calls without a plan, which recovers the drive when it opens the
  // files.
  struct Fresh {
    explicit Fresh(SaveBench& bench)
        : disk(Drives{bench.dir.path(), {}}, std::make_shared<ScriptedCalls>()), files(disk) {
      files.history.now = FixedSaveTime;
      files.OpenAccountFiles();
    }
    Disk disk;
    DataFiles files;
  };
  // The state such a start finds.
  DirContent Restarted() {
    Fresh fresh(*this);
    return ContentOf(dir.path());
  }

  TempDir dir;
  std::shared_ptr<ScriptedCalls> calls;
  Disk disk;
  std::unique_ptr<DataFiles> files;
};

// The directory after the save runs without a fault.
inline DirContent ContentAfter(const SaveKind& kind) {
  SaveBench bench;
  SaveWhole(*bench.files, [&] { kind.writes(*bench.files); });
  return ContentOf(bench.dir.path());
}

// The changing system calls the save makes when nothing fails.
inline int CallsOf(const SaveKind& kind) {
  SaveBench bench;
  bench.calls->Restart();
  SaveWhole(*bench.files, [&] { kind.writes(*bench.files); });
  return bench.calls->count();
}

}  // namespace tw::testing

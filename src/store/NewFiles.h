#pragma once
// Starting a new data set on the data drive: each file of the new set holds
// only its header, the history of saves (HISTORY.DAT) is empty, and every
// data file and settings file of the old set goes. Every operation works on the data drive of
// `files` and raises the error code of a failing disk operation.

#include <string>
#include <vector>

#include "store/DataFiles.h"

namespace tw {

// The new set is made in a folder beside the old one, flushed, marked ready
// by renaming the folder, and then put in place of the old set. A failure
// while it is made leaves the old set as it was; a kill or a power loss
// leaves the old set or, once recovery has run (Recovery.h), the new one.
// The files open in the slots are closed first. The folders are the
// program's work names (WorkNames.h): anything of another kind at their
// names stops the new set with ForeignName before anything is changed.
void StartNewDataSet(DataFiles& files);

// The folders of a new set on its way: still being made, and ready.
inline constexpr const char* kNewSetFolder = "newset.part";
inline constexpr const char* kNewSetReady = "newset.ready";

// Puts a ready new set on `drive` in place: its files replace those of the
// same names, the old set's other data and settings files and any rollback
// file of the old set go, then the folder. Run again after a kill, it goes
// on from where it stopped. A folder that holds anything but files is not
// the program's: ForeignName, and nothing is changed.
void PutNewSetInPlace(Disk& disk, const std::string& drive);

// A file of a data set and the length of its records.
struct DataSetFile {
  std::string name;
  int record_length;
};

// The 23 files of a data set.
std::vector<DataSetFile> DataSetFiles();
std::vector<std::string> DataSetNames();

// The single files of a new set, written straight to the data drive (the
// scenario tests make their data sets with them).
// Account k's group file without names and check file without entries.
void StartAccountFiles(DataFiles& files, int k);
// INVCAT.DAT without names and INVEST.DAT without entries.
void StartInvestFiles(DataFiles& files);
// unpaid.dat without bills.
void StartUnpaidFile(DataFiles& files);
// HISTORY.DAT without saves.
void StartHistoryFile(DataFiles& files);

}  // namespace tw

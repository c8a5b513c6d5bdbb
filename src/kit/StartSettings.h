#pragma once
// The settings both programs start from: the nine items of config.tw and the
// data drive handed over in CHAIN.tw. Failures go to the error handler at
// the config and hand-over places, which treat missing files as normal.

#include <string>

#include "Session.h"

namespace tw {

struct StartSettings {
  std::string drive;  // the data-drive candidate
  std::string account = "1";
  Colors colors;
};

// The nine items of config.tw, taken together or not at all: a missing
// file (or one that is no regular file), fewer than nine items, a NUL byte
// in one (a damaged file) or a colour that is not a code 0-15 leave every
// default standing.
void ReadConfig(Session& s, StartSettings& settings);

// CHAIN.tw's one item replaces the data drive. Returns whether the file is
// there; it is left in place (a missing one sets the cold-start flag).
bool ReadChain(Session& s, StartSettings& settings);

// A data-drive candidate as DataDrive: "A:".."D:" when it is exactly one of
// them and the letter has a directory; "" (the current drive) otherwise.
std::string ValidDataDrive(Session& s, const std::string& candidate);

// Puts the valid form of the candidate in force, with its DriveLabel, and
// holds its directory for this program (Disk::HoldDrive; another program
// holding it raises DirectoryInUse).
void TakeDataDrive(Session& s, const std::string& candidate);

// The account text as an account number; outside 1-10 it means account 1.
int AccountNumber(const std::string& text);

}  // namespace tw

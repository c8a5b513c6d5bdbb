#pragma once
// `tallywix dump FILE...`: the records of data files as CSV, for looking into
// files without the program. It opens files read-only and never creates or
// changes one. Each file is read between two saves of its directory
// (SaveLock.h).

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "store/SaveLock.h"
#include "store/SystemCalls.h"

namespace tw {

// `args` are the words after "dump". Returns the exit status (ExitStatus.h):
// kEnded, kFileUnread when a file could not be read (the others are still
// printed), kUsage on a usage error. `wait` is how long a save in progress
// is waited for (empty: kLockWaitSeconds).
int RunDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const LockWait& wait = {});

// The dump of the file `name` to `out`, and what a reader should know about
// it (records not read, a last record cut short) in `notes`.
// `record_length` 0: by the file's name. Raises the error of a file that
// cannot be read; takes no lock.
void DumpDataFile(const std::shared_ptr<SystemCalls>& calls, const std::string& name,
                  int record_length, std::ostream& out, std::vector<std::string>& notes);

// The note on a file longer than any data file: what is past kLastRecord.
std::string RestNotRead();

}  // namespace tw

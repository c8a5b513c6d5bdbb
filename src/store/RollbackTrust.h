#pragma once
// What a rollback file must be before it is replayed. A save of the program
// writes one that names only files of the data set, each by its record
// length, with lengths and records within what the file can hold. One that
// decodes whole (its checksum is no secret) and says anything else was not
// written by a save: replaying it could write outside the data directory or
// grow a file without bound.

#include <cstdint>
#include <functional>
#include <string>

#include "store/Rollback.h"

namespace tw {

enum class Distrust {
  kNone,
  kOutsideTheSet,      // a name that is no file of the data set
  kWrongRecordLength,  // a file of the set by a record length it does not have
  kBeyondCapacity,     // a record or a length past what the file can hold
};

// The first thing wrong with `rollback`; kNone when it may be replayed.
// `size_now` gives the size a file of the set has now: a length it has
// already is always one to cut back to.
Distrust DistrustOf(const Rollback& rollback,
                    const std::function<std::int64_t(const OldFile&)>& size_now);

// What is wrong with a file of a rollback or of the history, `name` by
// `record_length`; kNone for a file of the data set.
Distrust DistrustOfFile(const std::string& name, int record_length);

// "names a file outside the data set".
std::string DistrustWords(Distrust distrust);

}  // namespace tw

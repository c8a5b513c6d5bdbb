#pragma once
// The fuzzers' entry of the statements file (FuzzEntries.h): STATEMNT.DAT,
// whatever its bytes.

#include <cstddef>
#include <cstdint>

namespace tw::fuzz {

// The bytes as STATEMNT.DAT beside a checking account: read, listed,
// re-checked, a reconcile opened with the marks of the import and the
// draft, its suggestion searched, a draft kept, and the dump. A file that
// cannot be read whole is left as it is.
void Statements(const std::uint8_t* data, std::size_t size);

}  // namespace tw::fuzz

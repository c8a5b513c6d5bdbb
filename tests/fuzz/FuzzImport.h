#pragma once
// The fuzzers' entries of the import's readers (FuzzEntries.h): bank
// statements in CSV and in OFX and rules files, whatever their bytes.

#include <cstddef>
#include <cstdint>

namespace tw::fuzz {

// The first byte chooses one of a few layouts (columns on the command line,
// day-first with a decimal comma in latin1, a rules file with groups); the
// rest is the CSV file.
void CsvStatement(const std::uint8_t* data, std::size_t size);

// The bytes as a rules file and the files it includes (each after a line
// "==> NAME"), read from memory, and then a statement by those rules.
void RulesFiles(const std::uint8_t* data, std::size_t size);

// The bytes as an OFX or QFX file.
void OfxStatement(const std::uint8_t* data, std::size_t size);

}  // namespace tw::fuzz

#pragma once
// The 46-byte entry and header records and the 20-byte name records, with
// their byte layouts.

#include <array>
#include <cstdint>
#include <string>

namespace tw {

struct EntryRecord {
  char type = ' ';  // EntryType
  std::int16_t month = 0;
  std::int16_t day = 0;
  std::int16_t year = 0;
  char tax_flag = ' ';
  char verified_flag = ' ';
  std::int16_t check_number = 0;
  std::int16_t group_number = 0;
  double amount = 0;
  std::string remarks = std::string(25, ' ');  // always 25 characters
};

struct AccountHeader {
  std::int16_t next_record = 0;
  std::int16_t minimum_balance = 0;
  std::string date_last_balanced = std::string(8, '\0');  // 8 characters
  double balance = 0;
};

inline constexpr std::int16_t kHeaderMarker = 278;

using EntryBytes = std::array<std::uint8_t, 46>;

EntryBytes EncodeEntry(const EntryRecord& entry);
EntryRecord DecodeEntry(const EntryBytes& bytes);
// The same into `entry`, reusing its storage: a scan of every entry of a
// file allocates nothing.
void DecodeEntry(const EntryBytes& bytes, EntryRecord& entry);

// The fields that order entries by day, read without decoding the rest:
// the sort reads them from every entry of a file.
struct EntryOrderFields {
  char type;
  std::int16_t month, day, year, check_number;
};
EntryOrderFields DecodeOrderFields(const EntryBytes& bytes);
// The header as WriteHeader stores it: NextRecord, the last check number,
// MinimumBalance, the marker, DateLastBalanced, Balance and 17 blanks.
EntryBytes EncodeHeader(const AccountHeader& header, std::int16_t last_check_number);
AccountHeader DecodeHeader(const EntryBytes& bytes, std::int16_t* last_check_number);

}  // namespace tw

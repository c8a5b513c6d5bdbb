#pragma once
// The 46-byte entry and header records and the 20-byte name records, with
// their byte layouts.

#include <array>
#include <cstdint>
#include <string>

namespace tw {

inline constexpr int kEntryRecordLength = 46;
inline constexpr int kNameRecordLength = 20;

using EntryBytes = std::array<std::uint8_t, kEntryRecordLength>;
using NameBytes = std::array<std::uint8_t, kNameRecordLength>;

// Record 1 of every data file is its header. Entries follow from record 2;
// names from record 3 (record 2 of a group file holds the owner's name).
inline constexpr int kHeaderRecord = 1;
inline constexpr int kFirstEntryRecord = 2;
inline constexpr int kFirstNameRecord = 3;
// The last record a data file can hold: NextRecord is a 16-bit integer.
inline constexpr int kLastRecord = 32767;

// The type of a deleted entry, in checking and investment files alike.
inline constexpr char kDeletedType = 'Z';

// Byte offsets of the entry record's fields.
namespace entry_field {
inline constexpr int kType = 0, kMonth = 1, kDay = 3, kYear = 5, kTax = 7, kVerified = 8,
                     kCheck = 9, kGroup = 11, kAmount = 13, kRemarks = 21, kRemarksWidth = 25;
}  // namespace entry_field

// Byte offsets of the header record's fields; the bytes not named are not
// used and written as zeros.
namespace header_field {
inline constexpr int kNextRecord = 1, kLastCheck = 3, kMinimumBalance = 5, kMarker = 9, kDate = 13,
                     kDateWidth = 8, kBalance = 21, kTrailingBlanks = 29;
}  // namespace header_field

// Byte offset of NextNameRecord in record 1 of a names file; blanks follow.
namespace names_header_field {
inline constexpr int kNextNameRecord = 0;
}  // namespace names_header_field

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
  std::string remarks = std::string(entry_field::kRemarksWidth, ' ');  // always this wide
};

struct AccountHeader {
  std::int16_t next_record = 0;
  std::int16_t minimum_balance = 0;
  std::string date_last_balanced = std::string(header_field::kDateWidth, '\0');
  double balance = 0;
};

inline constexpr std::int16_t kHeaderMarker = 278;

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

NameBytes EncodeNamesHeader(std::int16_t next_name_record);
std::int16_t DecodeNamesHeader(const NameBytes& bytes);

}  // namespace tw

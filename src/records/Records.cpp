#include "records/Records.h"

#include <algorithm>
#include <cstring>

#include "records/Int16.h"
#include "records/Mbf.h"

namespace tw {
namespace {

// Left-justified, blank-filled to `width`; longer texts are cut.
void PutText(EntryBytes& bytes, int offset, int width, const std::string& text) {
  for (int i = 0; i < width; ++i)
    bytes[offset + i] =
        i < static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[i]) : ' ';
}

std::string GetText(const EntryBytes& bytes, int offset, int width) {
  return std::string(bytes.begin() + offset, bytes.begin() + offset + width);
}

// Out of line, so that the decoding of an entry whose remarks have their
// width saves no registers for it.
[[gnu::noinline]] void AssignRemarks(std::string& remarks, const char* bytes) {
  remarks.assign(bytes, entry_field::kRemarksWidth);
}

void PutAmount(EntryBytes& bytes, int offset, double amount) {
  auto mbf = ToMbf(amount);
  std::copy(mbf.begin(), mbf.end(), bytes.begin() + offset);
}

}  // namespace

EntryBytes EncodeEntry(const EntryRecord& entry) {
  EntryBytes bytes{};
  bytes[entry_field::kType] = static_cast<std::uint8_t>(entry.type);
  PutInt16(&bytes[entry_field::kMonth], entry.month);
  PutInt16(&bytes[entry_field::kDay], entry.day);
  PutInt16(&bytes[entry_field::kYear], entry.year);
  bytes[entry_field::kTax] = static_cast<std::uint8_t>(entry.tax_flag);
  bytes[entry_field::kVerified] = static_cast<std::uint8_t>(entry.verified_flag);
  PutInt16(&bytes[entry_field::kCheck], entry.check_number);
  PutInt16(&bytes[entry_field::kGroup], entry.group_number);
  PutAmount(bytes, entry_field::kAmount, entry.amount);
  PutText(bytes, entry_field::kRemarks, entry_field::kRemarksWidth, entry.remarks);
  return bytes;
}

EntryRecord DecodeEntry(const EntryBytes& bytes) {
  EntryRecord entry;
  DecodeEntry(bytes, entry);
  return entry;
}

void DecodeEntry(const EntryBytes& bytes, EntryRecord& entry) {
  entry.type = static_cast<char>(bytes[entry_field::kType]);
  entry.month = GetInt16(&bytes[entry_field::kMonth]);
  entry.day = GetInt16(&bytes[entry_field::kDay]);
  entry.year = GetInt16(&bytes[entry_field::kYear]);
  entry.tax_flag = static_cast<char>(bytes[entry_field::kTax]);
  entry.verified_flag = static_cast<char>(bytes[entry_field::kVerified]);
  entry.check_number = GetInt16(&bytes[entry_field::kCheck]);
  entry.group_number = GetInt16(&bytes[entry_field::kGroup]);
  entry.amount = FromMbf(bytes.data() + entry_field::kAmount);
  // Into the storage the entry already has: a scan allocates nothing, and
  // remarks of their full width, as every decoded entry has, take a plain
  // copy of a known length.
  const char* remarks = reinterpret_cast<const char*>(bytes.data() + entry_field::kRemarks);
  if (entry.remarks.size() == entry_field::kRemarksWidth) [[likely]]
    std::memcpy(entry.remarks.data(), remarks, entry_field::kRemarksWidth);
  else
    AssignRemarks(entry.remarks, remarks);
}

EntryOrderFields DecodeOrderFields(const EntryBytes& bytes) {
  return {static_cast<char>(bytes[entry_field::kType]), GetInt16(&bytes[entry_field::kMonth]),
          GetInt16(&bytes[entry_field::kDay]), GetInt16(&bytes[entry_field::kYear]),
          GetInt16(&bytes[entry_field::kCheck])};
}

EntryBytes EncodeHeader(const AccountHeader& header, std::int16_t last_check_number) {
  EntryBytes bytes{};
  PutInt16(&bytes[header_field::kNextRecord], header.next_record);
  PutInt16(&bytes[header_field::kLastCheck], last_check_number);
  PutInt16(&bytes[header_field::kMinimumBalance], header.minimum_balance);
  PutInt16(&bytes[header_field::kMarker], kHeaderMarker);
  PutText(bytes, header_field::kDate, header_field::kDateWidth, header.date_last_balanced);
  PutAmount(bytes, header_field::kBalance, header.balance);
  std::fill(bytes.begin() + header_field::kTrailingBlanks, bytes.end(), ' ');
  return bytes;
}

AccountHeader DecodeHeader(const EntryBytes& bytes, std::int16_t* last_check_number) {
  AccountHeader header;
  header.next_record = GetInt16(&bytes[header_field::kNextRecord]);
  header.minimum_balance = GetInt16(&bytes[header_field::kMinimumBalance]);
  header.date_last_balanced = GetText(bytes, header_field::kDate, header_field::kDateWidth);
  header.balance = FromMbf(bytes.data() + header_field::kBalance);
  if (last_check_number) *last_check_number = GetInt16(&bytes[header_field::kLastCheck]);
  return header;
}

NameBytes EncodeNamesHeader(std::int16_t next_name_record) {
  NameBytes bytes;
  bytes.fill(' ');
  PutInt16(&bytes[names_header_field::kNextNameRecord], next_name_record);
  return bytes;
}

std::int16_t DecodeNamesHeader(const NameBytes& bytes) {
  return GetInt16(&bytes[names_header_field::kNextNameRecord]);
}

}  // namespace tw

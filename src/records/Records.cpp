#include "records/Records.h"

#include <algorithm>

#include "records/Mbf.h"

namespace tw {
namespace {

// Entry record offsets.
constexpr int kType = 0, kMonth = 1, kDay = 3, kYear = 5, kTax = 7, kVerified = 8, kCheck = 9,
              kGroup = 11, kAmount = 13, kRemarks = 21, kRemarksWidth = 25;
// Header record offsets; the bytes not named are not used and written as zeros.
constexpr int kNextRecord = 1, kLastCheck = 3, kMinimumBalance = 5, kMarker = 9, kDate = 13,
              kDateWidth = 8, kBalance = 21, kTrailingBlanks = 29;

void PutInteger(EntryBytes& bytes, int offset, std::int16_t value) {
  auto bits = static_cast<std::uint16_t>(value);
  bytes[offset] = static_cast<std::uint8_t>(bits & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(bits >> 8);
}

std::int16_t GetInteger(const EntryBytes& bytes, int offset) {
  return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// Left-justified, blank-filled to `width`; longer texts are cut.
void PutText(EntryBytes& bytes, int offset, int width, const std::string& text) {
  for (int i = 0; i < width; ++i)
    bytes[offset + i] =
        i < static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[i]) : ' ';
}

std::string GetText(const EntryBytes& bytes, int offset, int width) {
  return std::string(bytes.begin() + offset, bytes.begin() + offset + width);
}

void PutAmount(EntryBytes& bytes, int offset, double amount) {
  auto mbf = ToMbf(amount);
  std::copy(mbf.begin(), mbf.end(), bytes.begin() + offset);
}

}  // namespace

EntryBytes EncodeEntry(const EntryRecord& entry) {
  EntryBytes bytes{};
  bytes[kType] = static_cast<std::uint8_t>(entry.type);
  PutInteger(bytes, kMonth, entry.month);
  PutInteger(bytes, kDay, entry.day);
  PutInteger(bytes, kYear, entry.year);
  bytes[kTax] = static_cast<std::uint8_t>(entry.tax_flag);
  bytes[kVerified] = static_cast<std::uint8_t>(entry.verified_flag);
  PutInteger(bytes, kCheck, entry.check_number);
  PutInteger(bytes, kGroup, entry.group_number);
  PutAmount(bytes, kAmount, entry.amount);
  PutText(bytes, kRemarks, kRemarksWidth, entry.remarks);
  return bytes;
}

EntryRecord DecodeEntry(const EntryBytes& bytes) {
  EntryRecord entry;
  DecodeEntry(bytes, entry);
  return entry;
}

void DecodeEntry(const EntryBytes& bytes, EntryRecord& entry) {
  entry.type = static_cast<char>(bytes[kType]);
  entry.month = GetInteger(bytes, kMonth);
  entry.day = GetInteger(bytes, kDay);
  entry.year = GetInteger(bytes, kYear);
  entry.tax_flag = static_cast<char>(bytes[kTax]);
  entry.verified_flag = static_cast<char>(bytes[kVerified]);
  entry.check_number = GetInteger(bytes, kCheck);
  entry.group_number = GetInteger(bytes, kGroup);
  entry.amount = FromMbf(bytes.data() + kAmount);
  entry.remarks.assign(reinterpret_cast<const char*>(bytes.data() + kRemarks), kRemarksWidth);
}

EntryOrderFields DecodeOrderFields(const EntryBytes& bytes) {
  return {static_cast<char>(bytes[kType]), GetInteger(bytes, kMonth), GetInteger(bytes, kDay),
          GetInteger(bytes, kYear), GetInteger(bytes, kCheck)};
}

EntryBytes EncodeHeader(const AccountHeader& header, std::int16_t last_check_number) {
  EntryBytes bytes{};
  PutInteger(bytes, kNextRecord, header.next_record);
  PutInteger(bytes, kLastCheck, last_check_number);
  PutInteger(bytes, kMinimumBalance, header.minimum_balance);
  PutInteger(bytes, kMarker, kHeaderMarker);
  PutText(bytes, kDate, kDateWidth, header.date_last_balanced);
  PutAmount(bytes, kBalance, header.balance);
  std::fill(bytes.begin() + kTrailingBlanks, bytes.end(), ' ');
  return bytes;
}

AccountHeader DecodeHeader(const EntryBytes& bytes, std::int16_t* last_check_number) {
  AccountHeader header;
  header.next_record = GetInteger(bytes, kNextRecord);
  header.minimum_balance = GetInteger(bytes, kMinimumBalance);
  header.date_last_balanced = GetText(bytes, kDate, kDateWidth);
  header.balance = FromMbf(bytes.data() + kBalance);
  if (last_check_number) *last_check_number = GetInteger(bytes, kLastCheck);
  return header;
}

}  // namespace tw

#include "records/HistoryRecord.h"

#include "records/ByteCodec.h"

namespace tw {
namespace {

constexpr std::string_view kHeaderMagic = "TWHIST01";
constexpr std::string_view kHeadMagic = "TWSV";
// Bytes of a number that cannot be present, for the optional texts and
// record bytes: a length of all ones.
constexpr std::uint64_t kAbsent = 0xFFFFFFFF;
// The ring of a history holds at most this many records: 8 MB, the
// largest history the program keeps.
constexpr std::uint64_t kLargestRing = 8 * 1024 * 1024 / kHistoryRecordLength;
// The fewest bytes a record change and a file change take, which bound
// what a count read from the bytes may claim.
constexpr std::uint64_t kLeastRecordChange = 12, kLeastFileChange = 34;

void PutOptional(std::string& out, const std::optional<std::string>& bytes) {
  if (bytes)
    PutBytes(out, *bytes, 4);
  else
    PutNumber(out, kAbsent, 4);
}

std::optional<std::string> ReadOptional(ByteReader& in) {
  const std::uint64_t length = in.Number(4);
  if (length == kAbsent) return std::nullopt;
  return std::string(in.Bytes(length));
}

void PutFile(std::string& out, const FileChange& file) {
  PutBytes(out, file.name, 2);
  PutNumber(out, static_cast<std::uint64_t>(file.record_length), 4);
  PutNumber(out, static_cast<std::uint64_t>(file.length_before), 8);
  PutNumber(out, static_cast<std::uint64_t>(file.length_after), 8);
  PutNumber(out, file.records.size(), 4);
  for (const RecordChange& change : file.records) {
    PutNumber(out, static_cast<std::uint64_t>(change.record), 4);
    PutOptional(out, change.before);
    PutOptional(out, change.after);
  }
  PutOptional(out, file.text_before);
  PutOptional(out, file.text_after);
}

bool ReadFile(ByteReader& in, FileChange& file) {
  file.name = std::string(in.Counted(2));
  file.record_length = static_cast<int>(in.Number(4));
  file.length_before = static_cast<std::int64_t>(in.Number(8));
  file.length_after = static_cast<std::int64_t>(in.Number(8));
  const std::uint64_t records = in.Number(4);
  // No count can exceed the bytes that would describe it.
  if (!in.ok() || records > in.left() / kLeastRecordChange) return false;
  file.records.resize(records);
  for (RecordChange& change : file.records) {
    change.record = static_cast<int>(in.Number(4));
    change.before = ReadOptional(in);
    change.after = ReadOptional(in);
    if (!in.ok()) return false;
    for (const auto& bytes : {change.before, change.after})
      if (bytes && static_cast<int>(bytes->size()) != file.record_length) return false;
  }
  file.text_before = ReadOptional(in);
  file.text_after = ReadOptional(in);
  return in.ok() && file.length_before >= 0 && file.length_after >= 0;
}

}  // namespace

std::string EncodeHistoryHeader(const HistoryHeader& header) {
  std::string out(kHeaderMagic);
  for (int value :
       {header.capacity, header.saves, header.used, header.oldest, header.newest, header.next})
    PutNumber(out, static_cast<std::uint32_t>(value), 4);
  PutNumber(out, header.next_id, 4);
  PutNumber(out, Checksum(out), 8);
  out.resize(kHistoryRecordLength, '\0');
  return out;
}

std::optional<HistoryHeader> DecodeHistoryHeader(std::string_view bytes) {
  constexpr std::size_t kBody = kHeaderMagic.size() + 7 * 4;
  if (bytes.size() < kBody + 8 || bytes.substr(0, kHeaderMagic.size()) != kHeaderMagic)
    return std::nullopt;
  ByteReader in(bytes.substr(kHeaderMagic.size()));
  HistoryHeader header;
  for (int* value : {&header.capacity, &header.saves, &header.used, &header.oldest, &header.newest,
                     &header.next})
    *value = static_cast<int>(in.Number(4));
  header.next_id = static_cast<std::uint32_t>(in.Number(4));
  if (in.Number(8) != Checksum(bytes.substr(0, kBody))) return std::nullopt;
  const auto within = [&](int position) { return position >= 0 && position < header.capacity; };
  if (header.capacity < 1 || static_cast<std::uint64_t>(header.capacity) > kLargestRing ||
      header.saves < 0 || header.used < header.saves || header.used > header.capacity ||
      !within(header.oldest) || !within(header.newest) || !within(header.next) ||
      (header.saves == 0 && header.used != 0) ||
      ((header.next - header.oldest) % header.capacity + header.capacity) % header.capacity !=
          header.used % header.capacity)
    return std::nullopt;
  return header;
}

std::string EncodeSaveHead(const SaveHead& head) {
  std::string out(kHeadMagic);
  PutNumber(out, head.id, 4);
  PutNumber(out, static_cast<std::uint32_t>(head.records), 4);
  PutNumber(out, head.length, 4);
  PutNumber(out, head.checksum, 8);
  PutNumber(out, static_cast<std::uint32_t>(head.previous), 4);
  PutNumber(out, 0, 4);
  return out;
}

std::optional<SaveHead> DecodeSaveHead(std::string_view bytes) {
  if (bytes.size() < kSaveHeadLength || bytes.substr(0, kHeadMagic.size()) != kHeadMagic)
    return std::nullopt;
  ByteReader in(bytes.substr(kHeadMagic.size(), kSaveHeadLength - kHeadMagic.size()));
  SaveHead head;
  head.id = static_cast<std::uint32_t>(in.Number(4));
  head.records = static_cast<int>(in.Number(4));
  head.length = static_cast<std::uint32_t>(in.Number(4));
  head.checksum = in.Number(8);
  head.previous = static_cast<int>(static_cast<std::int32_t>(in.Number(4)));
  if (head.records < 1 || head.records != RecordsForSave(head.length)) return std::nullopt;
  return head;
}

int RecordsForSave(std::size_t length) {
  return static_cast<int>((kSaveHeadLength + length + kHistoryRecordLength - 1) /
                          kHistoryRecordLength);
}

std::string EncodeHistorySave(const HistorySave& save) {
  std::string out;
  PutNumber(out, static_cast<std::uint64_t>(save.when), 8);
  PutBytes(out, save.program, 2);
  PutNumber(out, static_cast<std::uint8_t>(save.kind), 1);
  PutBytes(out, save.replaced, 2);
  PutBytes(out, save.backup, 2);
  PutNumber(out, save.undoes.size(), 4);
  for (std::uint32_t id : save.undoes) PutNumber(out, id, 4);
  PutNumber(out, save.files.size(), 4);
  for (const FileChange& file : save.files) PutFile(out, file);
  return out;
}

std::optional<HistorySave> DecodeHistorySave(std::string_view bytes) {
  ByteReader in(bytes);
  HistorySave save;
  save.when = static_cast<std::int64_t>(in.Number(8));
  save.program = std::string(in.Counted(2));
  const std::uint64_t kind = in.Number(1);
  if (kind > static_cast<std::uint8_t>(SaveKindCode::kTooLarge)) return std::nullopt;
  save.kind = static_cast<SaveKindCode>(kind);
  save.replaced = std::string(in.Counted(2));
  save.backup = std::string(in.Counted(2));
  const std::uint64_t undoes = in.Number(4);
  if (!in.ok() || undoes > in.left() / 4) return std::nullopt;
  for (std::uint64_t i = 0; i < undoes; ++i)
    save.undoes.push_back(static_cast<std::uint32_t>(in.Number(4)));
  const std::uint64_t files = in.Number(4);
  if (!in.ok() || files > in.left() / kLeastFileChange) return std::nullopt;
  save.files.resize(files);
  for (FileChange& file : save.files)
    if (!ReadFile(in, file)) return std::nullopt;
  if (!in.at_end()) return std::nullopt;
  return save;
}

}  // namespace tw

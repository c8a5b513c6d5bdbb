/*
 * Turns the old state of a save's files into checksummed bytes, reads such bytes back, and writes
 * the old state into the files again. Decoding yields a rollback only when the checksum matches
 * and the fields use up the body exactly. Encoding, decoding and putting back all ask WasThere
 * whether a record has old bytes, so the three must agree on it.
 */
#include "store/Rollback.h"

#include "records/ByteCodec.h"

namespace tw {
namespace {

constexpr std::string_view kMagic = "TWROLLB2";
// The files of earlier versions, which hold bytes for appended records too.
constexpr std::string_view kMagicWithAppended = "TWROLLB1";
constexpr int kChecksumSize = 8;

}  // namespace

std::string EncodeRollback(const Rollback& rollback) {
  std::string out(kMagic);
  PutNumber(out, rollback.size(), 4);
  for (const OldFile& file : rollback) {
    PutNumber(out, file.name.size(), 2);
    out += file.name;
    PutNumber(out, static_cast<std::uint64_t>(file.record_length), 4);
    PutNumber(out, static_cast<std::uint64_t>(file.length), 8);
    PutNumber(out, file.records.size(), 4);
    for (const OldRecord& record : file.records) {
      PutNumber(out, static_cast<std::uint64_t>(record.record), 4);
      // With 100-byte records and an old length of 250, record 3 starts at 200 and keeps its
      // bytes; record 4 starts at 300 and gets only its number.
      if (WasThere(file, record.record)) out.append(record.bytes.begin(), record.bytes.end());
    }
  }
  PutNumber(out, Checksum(out), kChecksumSize);
  return out;
}

std::optional<Rollback> DecodeRollback(std::string_view bytes) {
  // Also keeps the subtraction of the checksum's size below from wrapping round.
  if (bytes.size() < kMagic.size() + kChecksumSize) return std::nullopt;
  const std::string_view magic = bytes.substr(0, kMagic.size());
  if (magic != kMagic && magic != kMagicWithAppended) return std::nullopt;
  const bool with_appended = magic == kMagicWithAppended;
  std::string_view body = bytes.substr(0, bytes.size() - kChecksumSize);
  ByteReader checksum(bytes.substr(body.size()));
  if (checksum.Number(kChecksumSize) != Checksum(body)) return std::nullopt;

  ByteReader in(body.substr(kMagic.size()));
  // No count can exceed the bytes that would describe it.
  const std::uint64_t files = in.Number(4);
  if (files > body.size()) return std::nullopt;
  Rollback rollback(files);
  for (OldFile& file : rollback) {
    if (!in.ok()) return std::nullopt;
    file.name = std::string(in.Bytes(in.Number(2)));
    file.record_length = static_cast<int>(in.Number(4));
    file.length = static_cast<std::int64_t>(in.Number(8));
    const std::uint64_t records = in.Number(4);
    // Bounds the resize below, so a wild count cannot ask for huge memory.
    if (records > body.size()) return std::nullopt;
    file.records.resize(records);
    for (OldRecord& record : file.records) {
      if (!in.ok()) return std::nullopt;
      record.record = static_cast<int>(in.Number(4));
      const bool was_there = WasThere(file, record.record);
      // The older layout has bytes here for an appended record: they must be read past to reach
      // the next record, and are then dropped.
      if (!was_there && !with_appended) continue;
      std::string_view old = in.Bytes(static_cast<std::size_t>(file.record_length));
      if (was_there) record.bytes.assign(old.begin(), old.end());
    }
  }
  if (!in.ok() || !in.at_end()) return std::nullopt;
  return rollback;
}

void PutBack(const Rollback& rollback, const std::function<RandomFile&(const OldFile&)>& file_of) {
  for (const OldFile& old : rollback) {
    RandomFile& file = file_of(old);
    for (const OldRecord& record : old.records)
      if (WasThere(old, record.record)) file.Write(record.record, record.bytes.data());
    // The cut comes after the writes, since a record the old end fell inside is written whole,
    // zeros included: record 3 above reaches byte 300 and is cut back to 250.
    file.Truncate(old.length);
    file.Sync();
  }
}

}  // namespace tw

#pragma once
// Disk services: drive letters, case-insensitive file names, fixed-length
// random files, text files, deletion and renaming. Every failing operation
// raises its error code (ErrorCode.h) through one mapping from system errors.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Where the current drive and the letters A: to D: are.
struct Drives {
  std::filesystem::path current = ".";
  std::optional<std::filesystem::path> letters[4];  // A, B, C, D

  // Letters from TALLYWIX_DRIVE_A.._D, relative ones resolved against `base`.
  static Drives FromEnvironment(const std::filesystem::path& current,
                                const std::filesystem::path& base);
};

// One random-access file of fixed-length records. Record n lies at byte
// (n - 1) x length; reading past the end yields zero bytes.
class RandomFile {
 public:
  virtual ~RandomFile() = default;
  virtual void Read(int record, std::uint8_t* bytes) = 0;
  virtual void Write(int record, const std::uint8_t* bytes) = 0;
  virtual int record_length() const = 0;
};

// A sequential text file opened for reading. Items and lines past the end
// raise error 62 (input past end).
class TextReader {
 public:
  virtual ~TextReader() = default;
  // One item: leading blanks skipped; a quoted item runs to its closing
  // quote (a doubled quote inside stands for one); otherwise up to the next
  // comma or line end.
  virtual std::string ReadItem() = 0;
  // One whole line, without its line end (CR LF, LF or CR).
  virtual std::string ReadLine() = 0;
  virtual bool AtEnd() const = 0;
};

class Disk {
 public:
  explicit Disk(Drives drives);
  virtual ~Disk();

  const Drives& drives() const { return drives_; }
  // True when the letter (A-D, either case) has a directory set.
  bool HasDrive(char letter) const;

  // `name` may start with a drive ("B:check1.dat"). A letter without a
  // directory raises 68; one whose directory is missing raises 71.
  std::unique_ptr<RandomFile> OpenRandom(std::string_view name, int record_length);
  std::unique_ptr<TextReader> OpenText(std::string_view name);  // missing: 53
  // Writes a whole text file, each line ended by CR LF.
  void WriteText(std::string_view name, const std::vector<std::string>& lines);
  void Delete(std::string_view name);           // missing: 53
  void DeletePattern(std::string_view pattern);  // "*.dat" etc, case-insensitive
  void Rename(std::string_view from, std::string_view to);  // atomic over `to`
  bool Exists(std::string_view name);
  // The path a name stands for, whatever the case of the file on disk.
  std::filesystem::path Resolve(std::string_view name);

 private:
  Drives drives_;
};

}  // namespace tw

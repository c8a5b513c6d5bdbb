// Every failing disk operation raises the error code that names its
// condition: through injected system-call failures for each errno, and
// through the real conditions this machine can produce.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include "store/Disk.h"
#include "store/ErrnoMapping.h"
#include "store/ErrorOf.h"
#include "support/FaultySystemCalls.h"
#include "support/TempDir.h"

namespace tw {
namespace {

using testing::Call;
using testing::ErrorOf;
using testing::FaultySystemCalls;
using testing::TempDir;

TEST(ErrorMapping, EachErrnoNamesItsCondition) {
  struct Row {
    int errno_value;
    int code;
  };
  const Row rows[] = {
      {ENOENT, err::kFileNotFound},      {ENOSPC, err::kDiskFull},
      {EDQUOT, err::kDiskFull},          {EFBIG, err::kDiskFull},
      {EROFS, err::kWriteProtected},     {EACCES, err::kWriteProtected},
      {EPERM, err::kWriteProtected},     {EMFILE, err::kTooManyFiles},
      {ENFILE, err::kTooManyFiles},      {EIO, err::kDeviceIo},
      {ENAMETOOLONG, err::kBadFileName}, {ENOTDIR, err::kBadFileName},
      {ELOOP, err::kBadFileName},        {EISDIR, err::kBadFileName},
      {EEXIST, err::kFileExists},        {EBADF, err::kBadFileNumber},
      {ENOMEM, err::kOutOfMemory},       {ENXIO, err::kDiskNotReady},
      {ENOMEDIUM, err::kDiskNotReady},   {ENODEV, err::kDeviceUnavailable},
      {EXDEV, err::kDeviceIo},           {EAGAIN, err::kDeviceIo},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(ErrorCodeForErrno(row.errno_value), row.code) << std::strerror(row.errno_value);
    // The same mapping reaches the callers of the disk: inject it into an open.
    TempDir dir;
    auto calls = std::make_shared<FaultySystemCalls>();
    Disk disk(Drives{dir.path(), {}}, calls);
    calls->FailNext(Call::kOpen, row.errno_value);
    EXPECT_EQ(ErrorOf([&] { disk.OpenRandom("check1.dat", 46); }), row.code)
        << std::strerror(row.errno_value);
  }
}

// Each kind of disk operation reports the failure of each system call it makes.
TEST(ErrorMapping, EveryOperationRaisesTheErrorOfItsFailingCall) {
  struct Case {
    const char* what;
    Call call;
    std::function<void(Disk&)> operation;
  };
  auto read_record = [](Disk& disk) {
    std::uint8_t bytes[46];
    disk.OpenRandom("check1.dat", 46)->Read(1, bytes);
  };
  auto write_record = [](Disk& disk) {
    std::uint8_t bytes[46] = {};
    disk.OpenRandom("check1.dat", 46)->Write(1, bytes);
  };
  const Case cases[] = {
      {"open", Call::kOpen, [](Disk& d) { d.OpenRandom("new.dat", 46); }},
      {"drive check", Call::kStat, [](Disk& d) { d.OpenRandom("new.dat", 46); }},
      {"name lookup", Call::kList, [](Disk& d) { d.OpenRandom("CHECK1.DAT", 46); }},
      {"read", Call::kPRead, read_record},
      {"write", Call::kPWrite, write_record},
      {"size", Call::kFStat, [](Disk& d) { d.OpenRandom("check1.dat", 46)->record_count(); }},
      {"text read", Call::kPRead, [](Disk& d) { d.OpenText("account.tw")->ReadLine(); }},
      {"text kind", Call::kFStat, [](Disk& d) { d.OpenText("account.tw"); }},
      {"text write", Call::kPWrite, [](Disk& d) { d.WriteText("account.tw", {"x"}); }},
      {"text close", Call::kClose, [](Disk& d) { d.WriteText("account.tw", {"x"}); }},
      {"text replace", Call::kRename, [](Disk& d) { d.WriteText("account.tw", {"x"}); }},
      {"delete", Call::kUnlink, [](Disk& d) { d.Delete("check1.dat"); }},
      {"pattern", Call::kList, [](Disk& d) { d.DeletePattern("*.dat"); }},
      {"pattern delete", Call::kUnlink, [](Disk& d) { d.DeletePattern("*.dat"); }},
      {"rename", Call::kRename, [](Disk& d) { d.Rename("check1.dat", "sort.dat"); }},
  };
  for (const auto& c : cases) {
    for (int errno_value : {EIO, ENOSPC, EROFS}) {
      TempDir dir;
      dir.Write("check1.dat", std::string(46, 'x'));
      dir.Write("account.tw", "old\r\n");
      auto calls = std::make_shared<FaultySystemCalls>();
      Disk disk(Drives{dir.path(), {}}, calls);
      calls->FailNext(c.call, errno_value);
      EXPECT_EQ(ErrorOf([&] { c.operation(disk); }), ErrorCodeForErrno(errno_value))
          << c.what << ": " << std::strerror(errno_value);
      // Nothing that was saved is lost by a failure.
      EXPECT_EQ(dir.Read("check1.dat"), std::string(46, 'x')) << c.what;
      EXPECT_EQ(dir.Read("account.tw"), "old\r\n") << c.what;
      EXPECT_EQ(dir.Names(), (std::set<std::string>{"account.tw", "check1.dat"})) << c.what;
    }
  }
}

// Runs `step` in a child process and returns the error code it raised (0 for
// none), or -1 when the child could not set itself up.
int ErrorInChild(const std::function<bool()>& setup, const std::function<void()>& step) {
  pid_t child = fork();
  if (child == 0) {
    if (!setup()) _exit(255);
    _exit(ErrorOf(step));
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
  return WEXITSTATUS(status);
}

TEST(ErrorMapping, AFileThatCannotGrowRaisesDiskFullOnTheWrite) {
  TempDir dir;
  Disk disk(Drives{dir.path(), {}});
  auto file = disk.OpenRandom("check1.dat", 46);
  std::uint8_t bytes[46] = {};
  file->Write(1, bytes);
  int code = ErrorInChild(
      [&] {
        // The file may hold one record: writing the second fails as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{46, 46};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
      },
      [&] { file->Write(2, bytes); });
  ASSERT_NE(code, -1) << "could not lower the file-size limit";
  EXPECT_EQ(code, err::kDiskFull);
  EXPECT_EQ(std::filesystem::file_size(dir / "check1.dat"), 46u);
}

TEST(ErrorMapping, TooManyOpenFilesIsTooManyFiles) {
  TempDir dir;
  Disk disk(Drives{dir.path(), {}});
  int code = ErrorInChild(
      [&] {
        // A file opened and closed and an error raised once before the limit,
        // so that the checks the sanitizers make on first use (they need a
        // descriptor) are done while descriptors are left.
        disk.OpenRandom("warm-up", 46).reset();
        ErrorOf([] { RaiseError(err::kTooManyFiles); });
        rlimit limit{16, 16};
        return setrlimit(RLIMIT_NOFILE, &limit) == 0;
      },
      [&] {
        std::vector<std::unique_ptr<RandomFile>> files;
        for (int i = 0; i < 32; ++i) files.push_back(disk.OpenRandom("f" + std::to_string(i), 46));
      });
  ASSERT_NE(code, -1) << "could not lower the open-files limit";
  EXPECT_EQ(code, err::kTooManyFiles);
}

TEST(ErrorMapping, AReadOnlyDirectoryIsWriteProtected) {
  TempDir dir;
  std::filesystem::permissions(
      dir.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                      std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                      std::filesystem::perms::others_exec);
  dir.Write("check1.dat", std::string(46, 'x'));
  std::filesystem::permissions(dir / "check1.dat", std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::group_read |
                                                       std::filesystem::perms::others_read);
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  Disk disk(Drives{dir.path(), {}});
  // Root ignores permissions: the child gives up its privileges first.
  auto unprivileged = [] {
    if (geteuid() != 0) return true;
    return setgid(65534) == 0 && setuid(65534) == 0;
  };
  int create = ErrorInChild(unprivileged, [&] { disk.OpenRandom("new.dat", 46); });
  if (create == -1) GTEST_SKIP() << "cannot run a process without privileges";
  EXPECT_EQ(create, err::kWriteProtected);
  EXPECT_EQ(ErrorInChild(unprivileged, [&] { disk.OpenRandom("check1.dat", 46); }),
            err::kWriteProtected);
  EXPECT_EQ(ErrorInChild(unprivileged, [&] { disk.WriteText("account.tw", {"x"}); }),
            err::kWriteProtected);
  EXPECT_EQ(ErrorInChild(unprivileged, [&] { disk.Delete("check1.dat"); }), err::kWriteProtected);
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"check1.dat"}));
}

}  // namespace
}  // namespace tw

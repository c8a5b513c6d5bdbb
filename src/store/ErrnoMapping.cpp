#include "store/ErrnoMapping.h"

#include <cerrno>
#include <cstring>

#include "text/ErrorCode.h"

namespace tw {

int ErrorCodeForErrno(int errno_value) {
  switch (errno_value) {
    case ENOENT:
      return err::kFileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // the file cannot grow: as full as the disk can be for it
      return err::kDiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
    case ETXTBSY:
      return err::kWriteProtected;
    case EMFILE:
    case ENFILE:
      return err::kTooManyFiles;
    case ENAMETOOLONG:
    case ENOTDIR:
    case ELOOP:
    case EISDIR:  // the name is taken by a directory: it cannot name a data file
    case EINVAL:  // a file system refusing the characters of a name
      return err::kBadFileName;
    case EEXIST:
      return err::kFileExists;
    case EBADF:
      return err::kBadFileNumber;
    case ENOMEM:
      return err::kOutOfMemory;
    case ENODEV:
      return err::kDeviceUnavailable;
    case ENXIO:
    case ENOMEDIUM:
      return err::kDiskNotReady;
    case EIO:
    default:
      return err::kDeviceIo;
  }
}

void RaiseSystemError(int errno_value, const std::string& doing) {
  RaiseError(ErrorCodeForErrno(errno_value), doing + ": " + std::strerror(errno_value));
}

}  // namespace tw

#include "client/platform/base/last_error.h"

#include "client/platform/base/win_constants.h"

#include <cerrno>

namespace corvane {

std::uint32_t last_error() {
    return static_cast<std::uint32_t>(errno);
}

void set_last_error(std::uint32_t code) {
    errno = static_cast<int>(code);
}

std::uint32_t error_from_errno(int errno_value) {
    switch (errno_value) {
    case 0: return win::kErrorSuccess;
    case ENOENT: return win::kErrorFileNotFound;
    case ENOTDIR: return win::kErrorPathNotFound;
    case EMFILE:
    case ENFILE: return win::kErrorTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR: return win::kErrorAccessDenied;
    case EBADF: return win::kErrorInvalidHandle;
    case ENOMEM: return win::kErrorNotEnoughMemory;
    case EROFS: return win::kErrorWriteProtect;
    case EBUSY:
    case ETXTBSY: return win::kErrorSharingViolation;
    case EINVAL: return win::kErrorInvalidParameter;
    case ENOSPC: return win::kErrorDiskFull;
    case ENOTEMPTY: return win::kErrorDirNotEmpty;
    case EEXIST: return win::kErrorAlreadyExists;
    case ENAMETOOLONG: return win::kErrorFilenameExcedRange;
    case EIO: return win::kErrorIoDevice;
    case ELOOP: return win::kErrorCantResolveFilename;
    default: return win::kErrorGenFailure;
    }
}

}  // namespace corvane

#include "client/platform/base/folder_handle.h"

#include "client/platform/base/last_error.h"
#include "client/platform/base/win_constants.h"

#include <QString>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace corvane {

namespace {

QString fold(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toCaseFolded();
}

// '*' and '?' over UTF-16 units, greedy with one back-track point: linear
// enough for file names.
bool fits(QStringView name, QStringView pattern) {
    qsizetype n = 0;
    qsizetype p = 0;
    qsizetype star = -1;
    qsizetype star_n = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            star_n = n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++star_n;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') {
        ++p;
    }
    return p == pattern.size();
}

bool plain_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

void fail_with_errno(int error) {
    set_last_error(error_from_errno(error));
}

// The name's UTF-16 units, each upper-cased on its own: the key NTFS sorts by.
std::u16string upper_units(std::string_view name) {
    auto text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toStdU16String();
    for (auto& unit : text) {
        unit = static_cast<char16_t>(QChar::toUpper(static_cast<char32_t>(unit)));
    }
    return text;
}

// Calls visit with each name of the folder (not "." or "..") until it
// returns true. Takes over the descriptor's position, not the descriptor.
// 0, or the errno of a failed read.
template <typename Visit>
int read_names(int folder, Visit visit) {
    const int fd = ::dup(folder);
    DIR* stream = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!stream) {
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        return error;
    }
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* record = ::readdir(stream);
        if (!record) {
            error = errno;
            break;
        }
        const std::string_view name(record->d_name);
        if (name != "." && name != ".." && visit(record->d_name)) {
            break;
        }
    }
    ::closedir(stream);
    return error;
}

}  // namespace

bool name_fits_pattern(std::string_view name, std::string_view pattern) {
    return fits(fold(name), fold(pattern));
}

bool same_file_name(std::string_view a, std::string_view b) {
    return a == b || fold(a) == fold(b);
}

FolderHandle::Listing::Listing(int folder, std::string_view pattern) {
    // A descriptor of its own for the same folder: the listing stays valid
    // after the handle it came from is gone.
    fd_ = folder < 0 ? -1 : ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        set_last_error(folder < 0 ? win::kErrorInvalidHandle : error_from_errno(errno));
        return;
    }
    const QString folded_pattern = fold(pattern);
    std::vector<std::pair<std::u16string, std::string>> found;
    const int error = read_names(fd_, [&](const char* name) {
        QString folded = fold(name);
        if (fits(folded, folded_pattern)) {
            found.emplace_back(upper_units(name), name);
        }
        return false;
    });
    if (error != 0) {
        ::close(std::exchange(fd_, -1));
        fail_with_errno(error);
        return;
    }
    std::sort(found.begin(), found.end());
    names_.reserve(found.size());
    for (auto& [key, name] : found) {
        names_.push_back(std::move(name));
    }
}

FolderHandle::Listing::Listing(Listing&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), names_(std::move(other.names_)), next_(other.next_) {}

FolderHandle::Listing::~Listing() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool FolderHandle::Listing::next(Entry& entry) {
    if (fd_ < 0) {
        set_last_error(win::kErrorInvalidHandle);
        return false;
    }
    while (next_ < names_.size()) {
        const auto& name = names_[next_++];
        struct stat status {};
        if (::fstatat(fd_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) {
                continue;  // removed since it was listed
            }
            fail_with_errno(errno);
            return false;
        }
        entry.name = name;
        entry.directory = S_ISDIR(status.st_mode);
        entry.size = static_cast<std::uint64_t>(status.st_size);
        return true;
    }
    set_last_error(win::kErrorNoMoreFiles);
    return false;
}

FolderHandle::FolderHandle(std::filesystem::path path) : path_(std::move(path)) {
    fd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ >= 0) {
        return;
    }
    const int error = errno;
    struct stat status {};
    if (error == ENOENT) {
        set_last_error(win::kErrorPathNotFound);
    } else if (error == ENOTDIR && ::lstat(path_.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        // O_DIRECTORY reports a link as "not a folder": it is a link we do not follow.
        set_last_error(win::kErrorCantResolveFilename);
    } else {
        fail_with_errno(error);
    }
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {}

FolderHandle::~FolderHandle() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

FolderHandle::Listing FolderHandle::list(std::string_view pattern) const {
    return Listing(fd_, pattern);
}

std::optional<std::string> FolderHandle::resolve(std::string_view name) const {
    if (!plain_name(name)) {
        set_last_error(win::kErrorInvalidName);
        return std::nullopt;
    }
    if (fd_ < 0) {
        set_last_error(win::kErrorInvalidHandle);
        return std::nullopt;
    }
    const std::string exact(name);
    struct stat status {};
    if (::fstatat(fd_, exact.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        return exact;
    }
    if (errno != ENOENT) {
        fail_with_errno(errno);
        return std::nullopt;
    }
    const int scan = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (scan < 0) {
        fail_with_errno(errno);
        return std::nullopt;
    }
    const QString wanted = fold(name);
    std::optional<std::string> found;
    const int error = read_names(scan, [&](const char* entry) {
        if (fold(entry) == wanted) {
            found.emplace(entry);
            return true;
        }
        return false;
    });
    ::close(scan);
    if (!found) {
        if (error != 0) {
            fail_with_errno(error);
        } else {
            set_last_error(win::kErrorFileNotFound);
        }
    }
    return found;
}

bool FolderHandle::exists(std::string_view name) const {
    return resolve(name).has_value();
}

int FolderHandle::open_regular_file(std::string_view name) const {
    const auto entry = resolve(name);
    if (!entry) {
        return -1;
    }
    // Look first, so that a device or socket is never opened; then check
    // what was opened, in case the entry was replaced in between.
    struct stat status {};
    if (::fstatat(fd_, entry->c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        fail_with_errno(errno);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        set_last_error(win::kErrorAccessDenied);
        return -1;
    }
    const int file = ::openat(fd_, entry->c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) {
        fail_with_errno(errno == ELOOP ? EACCES : errno);
        return -1;
    }
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(file);
        set_last_error(win::kErrorAccessDenied);
        return -1;
    }
    // Reads of a regular file never block; the flag only kept the open from waiting.
    ::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK);
    return file;
}

bool FolderHandle::remove_file(std::string_view name) const {
    const auto entry = resolve(name);
    if (!entry) {
        return false;
    }
    if (::unlinkat(fd_, entry->c_str(), 0) != 0) {
        fail_with_errno(errno);
        return false;
    }
    return true;
}

}  // namespace corvane

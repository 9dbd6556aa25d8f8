#include "client/platform/process/named_mutex.h"

#include "client/platform/base/last_error.h"
#include "client/platform/base/wide_text.h"
#include "client/platform/base/win_constants.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace corvane {

namespace {

// The abstract socket name of a mutex; long names are shortened with a hash
// of the whole name so that they stay distinct.
std::string abstract_name(const std::wstring& name) {
    std::string text = "corvane.mutex." + to_utf8(name);
    constexpr std::size_t kMax = sizeof(sockaddr_un::sun_path) - 1;
    if (text.size() > kMax) {
        std::uint64_t hash = 14695981039346656037ull;
        for (unsigned char c : text) {
            hash = (hash ^ c) * 1099511628211ull;
        }
        char suffix[18];
        std::snprintf(suffix, sizeof suffix, ".%016llx", static_cast<unsigned long long>(hash));
        text.resize(kMax - std::strlen(suffix));
        text += suffix;
    }
    return text;
}

}  // namespace

NamedMutex::NamedMutex(const std::wstring& name) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const auto text = abstract_name(name);
    std::memcpy(address.sun_path + 1, text.data(), text.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + text.size());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        handle_ = fd;
        acquired_ = true;
        return;
    }
    if (errno == EADDRINUSE) {
        // Like a handle to an existing mutex: kept, but not owned.
        handle_ = fd;
        set_last_error(win::kErrorAlreadyExists);
        return;
    }
    const auto error = last_error();
    ::close(fd);
    set_last_error(error);
}

NamedMutex::~NamedMutex() {
    if (handle_ == kInvalidHandle) {
        return;
    }
    acquired_ = false;
    ::close(handle_);
    handle_ = kInvalidHandle;
}

}  // namespace corvane

#include "client/platform/net/netlink_dump.h"

#include "client/platform/base/last_error.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace corvane {

bool netlink_dump(int protocol, const void* request, std::size_t size,
                  const std::function<void(const nlmsghdr&)>& on_message) {
    const int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, protocol);
    if (fd < 0) {
        set_last_error(static_cast<std::uint32_t>(errno));
        return false;
    }
    auto fail = [fd](int code) {
        ::close(fd);
        set_last_error(static_cast<std::uint32_t>(code));
        return false;
    };
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(fd, request, size, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) !=
        static_cast<ssize_t>(size)) {
        return fail(errno);
    }
    // Dump messages reach 32 KiB; a larger buffer never truncates one.
    std::vector<std::uint64_t> storage(65536 / sizeof(std::uint64_t));
    auto* buffer = reinterpret_cast<char*>(storage.data());
    for (;;) {
        const auto received = ::recv(fd, buffer, storage.size() * sizeof(std::uint64_t), 0);
        if (received < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(errno);
        }
        if (received == 0) {
            break;
        }
        auto length = static_cast<unsigned int>(received);
        for (auto* header = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(header, length);
             header = NLMSG_NEXT(header, length)) {
            if (header->nlmsg_type == NLMSG_DONE) {
                ::close(fd);
                return true;
            }
            if (header->nlmsg_type == NLMSG_ERROR) {
                const auto* error = static_cast<const nlmsgerr*>(NLMSG_DATA(header));
                return fail(error->error < 0 ? -error->error : EIO);
            }
            on_message(*header);
        }
    }
    ::close(fd);
    return true;
}

}  // namespace corvane

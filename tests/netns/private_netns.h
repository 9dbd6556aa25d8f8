#pragma once
// Moves the whole process into a network namespace of its own, as
// scripts/run puts the demo in one: as root a new network namespace; as
// another user a new user namespace too, in which the process is root
// (what `unshare -Urn` makes), so that it may add firewall chains and links
// there. Call it from main before any thread starts: the programs it runs
// afterwards inherit both namespaces. Loopback is brought up.
//
// Where the machine refuses (no user namespaces for unprivileged users),
// `entered()` is false and `why()` says so.

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace corvane_test {

class PrivateNetns {
public:
    PrivateNetns() {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        const bool root = ::geteuid() == 0;
        if (::unshare(CLONE_NEWNET | (root ? 0 : CLONE_NEWUSER)) != 0) {
            why_ = std::string(root ? "no network namespace: " : "no user namespace for this user: ") +
                   std::strerror(errno);
            return;
        }
        if (!root && !(write("/proc/self/setgroups", "deny") &&
                       write("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
                       write("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))) {
            why_ = "the user namespace's identity maps could not be written";
            return;
        }
        const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ifreq request{};
        std::strcpy(request.ifr_name, "lo");
        const bool up = s >= 0 && ::ioctl(s, SIOCGIFFLAGS, &request) == 0 &&
                        (request.ifr_flags |= IFF_UP, ::ioctl(s, SIOCSIFFLAGS, &request) == 0);
        if (s >= 0) ::close(s);
        if (!up) {
            why_ = "loopback could not be brought up";
            return;
        }
        entered_ = true;
    }
    PrivateNetns(const PrivateNetns&) = delete;
    PrivateNetns& operator=(const PrivateNetns&) = delete;

    bool entered() const { return entered_; }
    const std::string& why() const { return why_; }

private:
    static bool write(const char* path, const std::string& text) {
        std::ofstream out(path);
        out << text;
        out.flush();
        return static_cast<bool>(out);
    }

    bool entered_ = false;
    std::string why_;
};

}  // namespace corvane_test

#pragma once
// Moves the calling thread into a fresh network namespace for one test and
// back afterwards. Sockets made inside keep the namespace after the switch
// back. Needs root; `entered()` is false where that is not allowed.

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

namespace corvane_test {

class ScopedNetns {
public:
    explicit ScopedNetns(bool loopback_up) {
        saved_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        if (saved_ < 0 || ::unshare(CLONE_NEWNET) != 0) {
            return;
        }
        entered_ = true;
        if (loopback_up) {
            const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            ifreq request{};
            std::strcpy(request.ifr_name, "lo");
            if (s >= 0 && ::ioctl(s, SIOCGIFFLAGS, &request) == 0) {
                request.ifr_flags |= IFF_UP;
                ::ioctl(s, SIOCSIFFLAGS, &request);
            }
            if (s >= 0) {
                ::close(s);
            }
        }
    }
    ~ScopedNetns() {
        if (entered_) {
            ::setns(saved_, CLONE_NEWNET);
        }
        if (saved_ >= 0) {
            ::close(saved_);
        }
    }
    ScopedNetns(const ScopedNetns&) = delete;
    ScopedNetns& operator=(const ScopedNetns&) = delete;

    bool entered() const { return entered_; }

    // Writes a per-namespace setting, e.g. "net/ipv4/ping_group_range".
    static bool set(const std::string& key, const std::string& value) {
        std::ofstream out("/proc/sys/" + key);
        out << value;
        out.flush();
        return static_cast<bool>(out);
    }

private:
    int saved_ = -1;
    bool entered_ = false;
};

}  // namespace corvane_test

// Entry of the resolver tests that use the system resolver for real: before
// any thread starts, the process moves into a network namespace of its own
// (only loopback, where the DNS stand-in listens on port 53) and a private
// mount namespace in which /etc/resolv.conf names that stand-in. Without
// root the tests skip.

#include <gtest/gtest.h>

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/client/divert/resolver_netns.h"
#include "tests/verdict/gtest_verdict.h"

namespace {

std::string g_skip_reason = "not set up";

bool bring_loopback_up() {
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0) {
        return false;
    }
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = ::ioctl(s, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags |= IFF_UP;
    ok = ok && ::ioctl(s, SIOCSIFFLAGS, &request) == 0;
    ::close(s);
    return ok;
}

bool enter_private_resolver() {
    if (::geteuid() != 0) {
        g_skip_reason = "needs root for namespaces";
        return false;
    }
    if (::unshare(CLONE_NEWNET) != 0) {
        g_skip_reason = std::string("unshare: ") + std::strerror(errno);
        return false;
    }
    if (!bring_loopback_up()) {
        g_skip_reason = "cannot bring loopback up";
        return false;
    }
    g_skip_reason = corvane::divert_test::use_private_resolver("127.0.0.1", "timeout:1 attempts:1");
    return g_skip_reason.empty();
}

}  // namespace

namespace corvane::divert_test {
const std::string& resolver_netns_skip_reason() {
    return g_skip_reason;
}
}  // namespace corvane::divert_test

int main(int argc, char** argv) {
    enter_private_resolver();
    ::testing::InitGoogleTest(&argc, argv);
    return corvane_tests::run_all_tests();
}

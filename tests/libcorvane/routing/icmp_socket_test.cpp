// Real ICMP echoes over loopback and inside namespaces this test makes.
// Needs root (raw sockets, namespaces); skips otherwise.

#include <gtest/gtest.h>

#include <unistd.h>

#include <boost/asio/io_context.hpp>

#include "libcorvane/api/errors.h"
#include "libcorvane/routing/icmp_pinger.h"
#include "libcorvane/routing/socket_icmp_transport.h"
#include "tests/netns/scoped_netns.h"

namespace libcorvane {
namespace {

using Mode = SocketIcmpTransport::Mode;
using namespace std::chrono_literals;

CORVANE_HOST_ADDRESS loopback(int family) {
    CORVANE_HOST_ADDRESS a{};
    a.family = static_cast<std::uint8_t>(family);
    if (family == 4) {
        a.ipv4 = 0x7F000001;
    } else {
        a.ipv6[15] = 1;
    }
    return a;
}

struct Result {
    int start = -1;
    int code = -1;
    Ping ping = -1;
    int calls = 0;
};

// Sockets are made on the calling thread (and so in its namespace).
Result echo(int family, Mode mode, std::chrono::milliseconds timeout = 1000ms) {
    boost::asio::io_context io;
    auto pinger = std::make_shared<IcmpPinger>(
        io, std::make_unique<SocketIcmpTransport>(io, mode), timeout);
    const auto target = loopback(family);
    Result r;
    r.start = pinger->start(pinger, std::make_shared<NetworkInterface>(), &target,
                            [&](int code, Ping ping) { r.code = code, r.ping = ping, ++r.calls; });
    pinger.reset();
    io.run_for(5s);
    return r;
}

class IcmpSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "needs root";
        }
    }
};

TEST_F(IcmpSocketTest, RawEchoToLoopbackAnswers) {
    for (const int family : {4, 6}) {
        SCOPED_TRACE(family);
        const auto r = echo(family, Mode::kRaw);
        ASSERT_EQ(r.start, kSuccess);
        EXPECT_EQ(r.calls, 1);
        EXPECT_EQ(r.code, kSuccess);
        EXPECT_GE(r.ping, 0);
        EXPECT_LT(r.ping, 1000);
    }
}

TEST_F(IcmpSocketTest, DatagramEchoWorksWhereTheGroupRangeAllowsIt) {
    corvane_test::ScopedNetns ns(/*loopback_up=*/true);
    if (!ns.entered()) {
        GTEST_SKIP() << "cannot create a network namespace";
    }
    ASSERT_TRUE(corvane_test::ScopedNetns::set("net/ipv4/ping_group_range", "0 2147483647"));
    for (const int family : {4, 6}) {
        SCOPED_TRACE(family);
        const auto r = echo(family, Mode::kDatagram);
        ASSERT_EQ(r.start, kSuccess);
        EXPECT_EQ(r.calls, 1);
        EXPECT_EQ(r.code, kSuccess);
    }
}

TEST_F(IcmpSocketTest, DatagramSocketRefusedByGroupRangeFailsToStart) {
    corvane_test::ScopedNetns ns(/*loopback_up=*/true);
    if (!ns.entered()) {
        GTEST_SKIP() << "cannot create a network namespace";
    }
    // Nobody may open ping sockets (the default of a fresh namespace).
    ASSERT_TRUE(corvane_test::ScopedNetns::set("net/ipv4/ping_group_range", "1 0"));
    const auto r = echo(4, Mode::kDatagram);
    EXPECT_EQ(r.start, kUnderlyingLibrary);
    EXPECT_EQ(r.calls, 0);
}

TEST_F(IcmpSocketTest, UnansweredEchoTimesOut) {
    corvane_test::ScopedNetns ns(/*loopback_up=*/true);
    if (!ns.entered()) {
        GTEST_SKIP() << "cannot create a network namespace";
    }
    ASSERT_TRUE(corvane_test::ScopedNetns::set("net/ipv4/icmp_echo_ignore_all", "1"));
    ASSERT_TRUE(corvane_test::ScopedNetns::set("net/ipv4/ping_group_range", "0 2147483647"));
    for (const auto mode : {Mode::kRaw, Mode::kDatagram}) {
        const auto r = echo(4, mode, 150ms);
        ASSERT_EQ(r.start, kSuccess);
        EXPECT_EQ(r.calls, 1);
        EXPECT_EQ(r.code, kTimeout);
        EXPECT_EQ(r.ping, 1000);
    }
}

TEST_F(IcmpSocketTest, NoRouteIsNetworkUnreachableAtStart) {
    // Loopback left down: not even 127.0.0.1 has a route. (IPv6 without
    // any address fails earlier, for want of a source address.)
    corvane_test::ScopedNetns ns(/*loopback_up=*/false);
    if (!ns.entered()) {
        GTEST_SKIP() << "cannot create a network namespace";
    }
    const auto r = echo(4, Mode::kRaw);
    EXPECT_EQ(r.start, kNetworkUnreachable);
    EXPECT_EQ(r.calls, 0);
}

}  // namespace
}  // namespace libcorvane

// Closing real connections needs CAP_NET_ADMIN (ctest label "root"). Only
// connections this test made are ever closed.
#include "child_process.h"
#include "client/platform/base/system_api.h"
#include "client/platform/net/tcp_connections.h"
#include "client/platform/process/processes.h"
#include "loopback_pair.h"
#include "platform_fixture.h"

#include <linux/capability.h>
#include <sys/socket.h>
#include <sys/syscall.h>

#include <cerrno>
#include <map>
#include <set>
#include <sstream>

using namespace corvane;

namespace {

bool may_destroy_sockets() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    ::syscall(SYS_capget, &header, data);
    return (data[0].effective & (1u << CAP_NET_ADMIN)) != 0;
}

class TcpCloseRootTest : public PlatformTest {
protected:
    void SetUp() override {
        if (!may_destroy_sockets()) {
            GTEST_SKIP() << "needs CAP_NET_ADMIN";
        }
        PlatformTest::SetUp();
    }
};

// "ports <p1> <p2> ... server <port>"
std::vector<std::uint16_t> client_ports(const std::string& line, std::uint16_t* server) {
    std::istringstream words(line);
    std::string word;
    std::vector<std::uint16_t> ports;
    words >> word;
    while (words >> word && word != "server") {
        ports.push_back(static_cast<std::uint16_t>(std::stoi(word)));
    }
    int port = 0;
    words >> port;
    *server = static_cast<std::uint16_t>(port);
    return ports;
}

TEST_F(TcpCloseRootTest, ClosesExactlyTheConnectionsThePredicatePicks) {
    ChildProcess child({helper_path(), "tcp", "3"});
    const auto line = child.read_line();
    ASSERT_TRUE(line && line->rfind("ports", 0) == 0);
    std::uint16_t server = 0;
    const auto ports = client_ports(*line, &server);
    ASSERT_EQ(ports.size(), 3u);
    const std::set<std::uint16_t> chosen{ports[0], ports[2]};

    const auto pid = static_cast<std::uint32_t>(child.pid());
    std::set<std::uint16_t> seen;
    EXPECT_TRUE(close_tcp_connections([&](const ConnectionInfo& info) -> TcpCloseDecision {
        if (info.pid != pid || info.conn.dst_port != server) return 0;
        seen.insert(info.conn.src_port);
        return chosen.count(info.conn.src_port) ? kTcpCloseConnection : 0;
    }));
    EXPECT_EQ(seen, std::set<std::uint16_t>(ports.begin(), ports.end()));
    EXPECT_TRUE(log().at(Log::Warning).empty());

    child.write_line("check");
    std::map<std::uint16_t, int> errors;
    for (auto reply = child.read_line(); reply && *reply != "done"; reply = child.read_line()) {
        std::istringstream words(*reply);
        int port = 0;
        int error = 0;
        words >> port >> error;
        errors[static_cast<std::uint16_t>(port)] = error;
    }
    EXPECT_EQ(errors, (std::map<std::uint16_t, int>{{ports[0], ECONNABORTED}, {ports[1], 0}, {ports[2], ECONNABORTED}}));
}

TEST_F(TcpCloseRootTest, TheStopFlagEndsEachPassAfterItsRow) {
    LoopbackPair v4(AF_INET);
    LoopbackPair v6(AF_INET6);
    ASSERT_TRUE(v4.ok());
    if (!v6.ok()) GTEST_SKIP() << "no IPv6 loopback";

    std::map<bool, int> rows_after_stop;  // per pass: IPv6?
    std::map<bool, bool> stopped;
    EXPECT_TRUE(close_tcp_connections([&](const ConnectionInfo& info) -> TcpCloseDecision {
        const bool ipv6 = info.conn.src_addr.is_v6();
        if (stopped[ipv6]) ++rows_after_stop[ipv6];
        const auto& pair = ipv6 ? v6 : v4;
        if (info.pid == current_process_id() && info.conn.src_port == pair.client_port()) {
            stopped[ipv6] = true;
            return kTcpCloseConnection | kTcpStopWalk;
        }
        return 0;
    }));
    EXPECT_TRUE(stopped[false]);
    EXPECT_TRUE(stopped[true]);
    EXPECT_EQ(rows_after_stop[false], 0);
    EXPECT_EQ(rows_after_stop[true], 0);
    EXPECT_EQ(v4.client_read_error(), ECONNABORTED);
    EXPECT_EQ(v6.client_read_error(), ECONNABORTED);
}

// A dual-stack IPv6 socket that talks IPv4 is seen and closed once, as the
// IPv4 connection it carries.
TEST_F(TcpCloseRootTest, ADualStackConnectionIsClosedAsTheIpv4ConnectionItCarries) {
    LoopbackPair dual(AF_INET, true);
    ASSERT_TRUE(dual.ok());
    std::vector<std::string> seen;
    EXPECT_TRUE(close_tcp_connections([&](const ConnectionInfo& info) -> TcpCloseDecision {
        if (info.pid != current_process_id() || info.conn.src_port != dual.client_port()) return 0;
        seen.push_back(info.conn.to_string());
        return kTcpCloseConnection;
    }));
    EXPECT_EQ(seen, std::vector<std::string>{"[TCP] 127.0.0.1:" + std::to_string(dual.client_port()) +
                                             " -> 127.0.0.1:" + std::to_string(dual.server_port())});
    EXPECT_TRUE(log().at(Log::Warning).empty());
    EXPECT_EQ(dual.client_read_error(), ECONNABORTED);
}

TEST_F(TcpCloseRootTest, WithoutTheIpv6EntryPointIpv6RowsStayOpen) {
    // The "not available" line is written once per process: run in a fresh one.
    const int code = run_in_child([this] {
        SystemApi table;
        table.NsiSetAllParameters = nullptr;
        SystemApi::override_for_tests(&table);
        LoopbackPair v4(AF_INET);
        LoopbackPair v6(AF_INET6);
        if (!v6.ok()) return 0;
        auto pick = [&](const ConnectionInfo& info) -> TcpCloseDecision {
            const auto& pair = info.conn.src_addr.is_v6() ? v6 : v4;
            return info.pid == current_process_id() && info.conn.src_port == pair.client_port() ? kTcpCloseConnection : 0;
        };
        if (!close_tcp_connections(pick) || !close_tcp_connections(pick)) return 1;
        const auto warnings = log().at(Log::Warning);
        const std::string failed = "Close TCP connection [TCP] ::1:" + std::to_string(v6.client_port()) + " -> ::1:" +
                                   std::to_string(v6.server_port()) + " failed";
        const std::vector<std::string> expected{"API to close TCPv6 connections not available", failed, failed};
        if (warnings != expected) return 2;
        if (v6.client_read_error() != EAGAIN) return 3;
        return v4.client_read_error() == ECONNABORTED ? 0 : 4;
    });
    EXPECT_EQ(code, 0);
}

}  // namespace

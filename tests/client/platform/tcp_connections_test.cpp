#include "client/platform/net/tcp_connections.h"
#include "client/platform/process/processes.h"
#include "loopback_pair.h"
#include "platform_fixture.h"

#include <linux/capability.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

using namespace corvane;

namespace {

class TcpConnectionsTest : public PlatformTest {};

TEST_F(TcpConnectionsTest, PredicateSeesEachSideOfAConnectionWithItsOwner) {
    LoopbackPair pair(AF_INET);
    ASSERT_TRUE(pair.ok());
    std::vector<std::string> own;
    const bool both = close_tcp_connections([&](const ConnectionInfo& info) -> TcpCloseDecision {
        if (info.pid == current_process_id() && info.conn.protocol == 6) {
            own.push_back(info.conn.to_string());
        }
        return 0;
    });
    EXPECT_TRUE(both);
    const auto client = std::to_string(pair.client_port());
    const auto server = std::to_string(pair.server_port());
    auto seen = [&](const std::string& text) { return std::find(own.begin(), own.end(), text) != own.end(); };
    EXPECT_TRUE(seen("[TCP] 127.0.0.1:" + client + " -> 127.0.0.1:" + server));
    EXPECT_TRUE(seen("[TCP] 127.0.0.1:" + server + " -> 127.0.0.1:" + client));
    EXPECT_TRUE(seen("[TCP] 127.0.0.1:" + server + " -> 0.0.0.0:0")) << "the listener";
    EXPECT_EQ(pair.client_read_error(), EAGAIN) << "nothing was closed";
}

TEST_F(TcpConnectionsTest, AConnectionThatCannotBeClosedIsLoggedAndTheWalkGoesOn) {
    const int code = run_in_child([this] {
        // Without CAP_NET_ADMIN the kernel refuses to destroy sockets.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        ::syscall(SYS_capget, &header, data);
        data[0].effective &= ~(1u << CAP_NET_ADMIN);
        data[0].permitted &= ~(1u << CAP_NET_ADMIN);
        ::syscall(SYS_capset, &header, data);

        LoopbackPair pair(AF_INET);
        bool chosen = false;
        bool accepted_side_seen = false;
        const bool read = close_tcp_connections_ipv4([&](const ConnectionInfo& info) -> TcpCloseDecision {
            accepted_side_seen = accepted_side_seen || (info.conn.src_port == pair.server_port() &&
                                                        info.conn.dst_port == pair.client_port());
            if (info.pid == current_process_id() && info.conn.src_port == pair.client_port()) {
                chosen = true;
                return kTcpCloseConnection;
            }
            return 0;
        });
        const std::string expected = "Close TCP connection [TCP] 127.0.0.1:" + std::to_string(pair.client_port()) +
                                     " -> 127.0.0.1:" + std::to_string(pair.server_port()) +
                                     " failed[1]: Operation not permitted";
        if (!read || !chosen) return 1;
        if (log().at(Log::Warning) != std::vector<std::string>{expected}) return 2;
        if (!accepted_side_seen) return 3;  // the walk went on past the failure
        return pair.client_read_error() == EAGAIN ? 0 : 4;
    });
    EXPECT_EQ(code, 0);
}

}  // namespace

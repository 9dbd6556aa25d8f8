// The client's network code as a process of the client namespace sees the
// machine: run under `ip netns exec`, which shows it the namespace's own
// /sys (adapter names in the WMI model) and /etc/hosts (a host name with
// both an IPv4 and an IPv6 address), or entered with nsenter, which keeps
// the machine's /sys. Root.

#include <gtest/gtest.h>

#include <QTcpServer>

#include <net/if.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <sstream>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "tests/client/network/network_test_support.h"
#include "tests/client/platform/platform_fixture.h"
#include "tests/netns/netns_harness.h"

using namespace corvane;

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

class NetnsExecTest : public PlatformTest {
protected:
    void SetUp() override {
        if (!corvane_test::netns_usable()) {
            GTEST_SKIP() << "needs root and ip";
        }
        PlatformTest::SetUp();
        topology_ = std::make_unique<corvane_test::UplinkTopology>();
        ASSERT_TRUE(topology_->ok());
    }
    void TearDown() override {
        servers_.clear();
        topology_.reset();
        PlatformTest::TearDown();
    }

    // The probe's output, run in the client namespace: under `ip netns exec`,
    // or entered with nsenter, which keeps the machine's /sys.
    std::string probe_output(std::vector<std::string> argv, bool keep_sys = false) {
        argv.insert(argv.begin(), {CORVANE_NETNS_PROBE, root().string()});
        if (keep_sys) {
            argv.insert(argv.begin(), {"nsenter", "--net=/run/netns/" + topology_->cli});
        } else {
            argv.insert(argv.begin(), {"ip", "netns", "exec", topology_->cli});
        }
        int code = -1;
        std::string out = corvane_test::run_output(argv, &code);
        EXPECT_EQ(code, 0);
        return out;
    }

    // Its first line.
    std::string probe(std::vector<std::string> argv, bool keep_sys = false) {
        std::string out = probe_output(std::move(argv), keep_sys);
        if (const auto end = out.find('\n'); end != std::string::npos) {
            out.resize(end);
        }
        return out;
    }

    // The client namespace's index of each link named; 0 for one it lacks.
    std::map<std::string, unsigned> cli_indexes(const std::vector<std::string>& names) {
        corvane_test::NetnsEnter cli(topology_->cli);
        EXPECT_TRUE(cli.entered());
        std::map<std::string, unsigned> indexes;
        for (const auto& name : names) {
            indexes[name] = cli.entered() ? ::if_nametoindex(name.c_str()) : 0;
        }
        return indexes;
    }

    void listen_in_far(const QHostAddress& address, quint16 port) {
        corvane_test::NetnsEnter far(topology_->far);
        ASSERT_TRUE(far.entered());
        auto server = std::make_unique<QTcpServer>();
        ASSERT_TRUE(server->listen(address, port)) << port;
        servers_.push_back(std::move(server));
    }

    std::unique_ptr<corvane_test::UplinkTopology> topology_;
    std::vector<std::unique_ptr<QTcpServer>> servers_;
};

// Also where the process still sees the machine's /sys, whose interfaces
// with the same indexes have other names.
TEST_F(NetnsExecTest, AdapterNamesComeFromTheNamespacesOwnLinks) {
    for (const bool keep_sys : {false, true}) {
        for (const char* name : {"up1", "up2"}) {
            SCOPED_TRACE(std::string(name) + (keep_sys ? " with the machine's /sys" : ""));
            const unsigned index = cli_indexes({name})[name];
            ASSERT_NE(index, 0u);
            EXPECT_EQ(probe({"adapter", name}, keep_sys), std::to_string(index) + " " + name);
        }
    }
}

// A link without a hardware address, as a VPN's TUN device, has no
// AF_PACKET entry in getifaddrs: the namespace's own /sys is still its own,
// so the adapters come from it, that link among them and the veths with the
// speed they read there; the machine's /sys still gives way to the
// namespace's links.
TEST_F(NetnsExecTest, AdaptersComeFromTheNamespacesSysBesideALinkWithoutHardwareAddress) {
    if (::access("/dev/net/tun", R_OK | W_OK) != 0) {
        GTEST_SKIP() << "needs /dev/net/tun";
    }
    ASSERT_EQ(corvane_test::in_ns(topology_->cli, {"ip", "tuntap", "add", "dev", "tun0", "mode", "tun"}), 0);
    const auto indexes = cli_indexes({"lo", "up1", "up2", "tun0"});
    for (const auto& [name, index] : indexes) {
        ASSERT_NE(index, 0u) << name;
    }
    // "<index> <connection> <product> <speed> <physical>", by index as the
    // model lists them; a veth reads 10000 Mbit/s, lo and a link that is
    // down none.
    const auto rows = [&indexes](bool with_speeds) {
        std::map<unsigned, std::string> by_index;
        for (const auto& [name, index] : indexes) {
            const bool veth = name.rfind("up", 0) == 0;
            by_index[index] = std::to_string(index) + " " + name + " " + name + " " +
                              (with_speeds && veth ? "10000000000" : "-") + " 0\n";
        }
        std::string text;
        for (const auto& [index, row] : by_index) {
            text += row;
        }
        return text;
    };
    EXPECT_EQ(probe_output({"adapters"}), rows(true));
    SCOPED_TRACE("with the machine's /sys");
    EXPECT_EQ(probe_output({"adapters"}, true), rows(false));
}

// A link that appears or goes while the adapters are read (a VPN that
// connects or drops, a container's veth) leaves the namespace's /sys its
// own: every answer still has the veths with the speed they read there.
TEST_F(NetnsExecTest, AdaptersKeepTheirDetailsWhileALinkComesAndGoes) {
    std::atomic<bool> stop{false};
    std::atomic<int> changes{0};
    std::thread churn([&] {
        while (!stop.load()) {
            corvane_test::in_ns(topology_->cli, {"ip", "link", "add", "flap0", "type", "veth", "peer", "name", "flap1"});
            corvane_test::in_ns(topology_->cli, {"ip", "link", "del", "flap0"});
            changes.fetch_add(2);
        }
    });
    // Until the links have come and gone a couple of hundred times.
    int answers = 0;
    std::vector<std::string> short_of_speeds;
    while (changes.load() < 200 && !HasFailure()) {
        std::istringstream out(probe_output({"adapters", "50"}));
        std::string answer;
        for (std::string line; std::getline(out, line);) {
            if (line != "--") {
                answer += line + "\n";
                continue;
            }
            ++answers;
            for (const char* veth : {"up1", "up2"}) {
                if (answer.find(std::string(" ") + veth + " " + veth + " 10000000000 ") == std::string::npos) {
                    short_of_speeds.push_back(answer);
                    break;
                }
            }
            answer.clear();
        }
    }
    stop = true;
    churn.join();
    corvane_test::in_ns(topology_->cli, {"ip", "link", "del", "flap0"});
    EXPECT_GT(answers, 0);
    EXPECT_TRUE(short_of_speeds.empty()) << short_of_speeds.size() << " of " << answers
                                         << " answers lack a veth's speed, as:\n"
                                         << short_of_speeds.front();
}

TEST_F(NetnsExecTest, ADualStackHostIsProbedOverIpv4UnlessIpv6IsAllowed) {
    ASSERT_TRUE(topology_->set_hosts(topology_->cli, "10.71.3.2 far.test\nfd71:3::2 far.test\n"));
    listen_in_far(QHostAddress::Any, 443);                      // both families
    listen_in_far(QHostAddress(QStringLiteral("fd71:3::2")), 8443);  // IPv6 only
    listen_in_far(QHostAddress(QStringLiteral("10.71.3.2")), 9443);  // IPv4 only
    struct Case {
        const char* port;
        const char* allow;
        const char* outcome;
    };
    const Case cases[] = {
        {"443", "no", "found 10.71.1.1"},
        // IPv6 is never tried: the IPv4 refusal is the answer.
        {"8443", "no", "failed Connection refused"},
        {"8443", "yes", "found fd71:1::1"},
        {"9443", "yes", "found 10.71.1.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.port) + " allow_ipv6=" + c.allow);
        EXPECT_EQ(probe({"gateway", "far.test", c.port, c.allow}), c.outcome);
    }
}

}  // namespace

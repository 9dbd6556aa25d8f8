// Gateway finder against listeners on loopback and, through the uplinks of
// the namespace harness, a far host (root).

#include <gtest/gtest.h>

#include <QTcpServer>

#include <memory>
#include <vector>

#include "client/network/gateway_finder.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/platform/platform_fixture.h"
#include "tests/netns/netns_harness.h"

using namespace corvane;
using namespace std::chrono_literals;

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

struct Result {
    explicit Result(GatewayFinder& finder) {
        QObject::connect(&finder, &GatewayFinder::found, [this](const QString& a) { found.push_back(a); });
        QObject::connect(&finder, &GatewayFinder::failed, [this](const QString& e) { failed.push_back(e); });
    }
    std::size_t count() const { return found.size() + failed.size(); }
    std::vector<QString> found;
    std::vector<QString> failed;
};

class GatewayFinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        recorder_ = std::make_shared<LogRecorder>();
        Log::create()->add_writer(recorder_);
    }
    void TearDown() override { Log::reset_for_tests(); }

    Result find(const QString& host, quint16 port, GatewayFinder::AllowIPv6 allow) {
        GatewayFinder finder;
        Result r(finder);
        finder.find_default(host, port, allow);
        EXPECT_TRUE(corvane_test::run_until([&] { return r.count() >= 1; }));
        corvane_test::run_for(30ms);
        EXPECT_EQ(r.count(), 1u);
        return r;
    }

    std::shared_ptr<LogRecorder> recorder_;
};

TEST_F(GatewayFinderTest, LoopbackHasNoGateway) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const auto r = find("127.0.0.1", server.serverPort(), GatewayFinder::no);
    ASSERT_EQ(r.failed.size(), 1u);
    EXPECT_EQ(r.failed[0], "No network adapter found by unicast address 127.0.0.1");
    EXPECT_TRUE(recorder_->contains("GatewayFinder on_connected: local_addr=127.0.0.1"));
    EXPECT_TRUE(recorder_->contains("GatewayFinder error: No network adapter found by unicast address 127.0.0.1"));
}

TEST_F(GatewayFinderTest, SocketErrorIsReportedOnceWithItsText) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const auto port = server.serverPort();
    server.close();
    const auto r = find("127.0.0.1", port, GatewayFinder::yes);
    ASSERT_EQ(r.failed.size(), 1u);
    EXPECT_EQ(r.failed[0], "Connection refused");
    EXPECT_TRUE(recorder_->contains("GatewayFinder socket error: Connection refused"));
    EXPECT_TRUE(recorder_->contains("GatewayFinder find_default: hostname=127.0.0.1, port=" +
                                    std::to_string(port) + ", allow_ipv6=1"));
    for (const auto& line : recorder_->lines()) {
        EXPECT_EQ(line.text.find("GatewayFinder error"), std::string::npos);
    }
}

class GatewayFinderUplinks : public GatewayFinderTest {
protected:
    void SetUp() override {
        if (!corvane_test::netns_usable()) {
            GTEST_SKIP() << "needs root and ip";
        }
        GatewayFinderTest::SetUp();
        topology_ = std::make_unique<corvane_test::UplinkTopology>();
        ASSERT_TRUE(topology_->ok());
        {
            corvane_test::NetnsEnter far(topology_->far);
            ASSERT_TRUE(far.entered());
            server_ = std::make_unique<QTcpServer>();
            ASSERT_TRUE(server_->listen(QHostAddress::Any, 443));
        }
    }
    void TearDown() override {
        server_.reset();
        topology_.reset();
        GatewayFinderTest::TearDown();
    }
    int cli(std::vector<std::string> argv) { return corvane_test::in_ns(topology_->cli, std::move(argv)); }

    std::unique_ptr<corvane_test::UplinkTopology> topology_;
    std::unique_ptr<QTcpServer> server_;
};

TEST_F(GatewayFinderUplinks, ReportsTheGatewayOfTheUplinkHoldingTheLocalAddress) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> setup;  // in cli, before the probe
        const char* host;
        GatewayFinder::AllowIPv6 allow;
        const char* gateway;
    };
    const Case cases[] = {
        {"first uplink", {}, "10.71.3.2", GatewayFinder::no, "10.71.1.1"},
        {"second address of the first uplink",
         {{"ip", "addr", "add", "10.71.1.3/24", "dev", "up1"},
          {"ip", "route", "replace", "default", "via", "10.71.1.1", "dev", "up1", "src", "10.71.1.3"}},
         "10.71.3.2", GatewayFinder::no, "10.71.1.1"},
        {"second uplink", {{"ip", "route", "replace", "default", "via", "10.71.2.1", "dev", "up2"}},
         "10.71.3.2", GatewayFinder::no, "10.71.2.1"},
        {"IPv6 through the first uplink", {}, "fd71:3::2", GatewayFinder::yes, "fd71:1::1"},
        {"IPv6 link-local gateway, printed without a zone",
         {{"ip", "-6", "route", "replace", "default", "via", "fe80::71:1", "dev", "up1"}},
         "fd71:3::2", GatewayFinder::yes, "fe80::71:1"},
    };
    ASSERT_EQ(corvane_test::in_ns(topology_->rtr, {"ip", "addr", "add", "fe80::71:1/64", "dev", "r1", "nodad"}), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& argv : c.setup) {
            ASSERT_EQ(cli(argv), 0);
        }
        corvane_test::NetnsEnter in_cli(topology_->cli);
        ASSERT_TRUE(in_cli.entered());
        const auto r = find(c.host, 443, c.allow);
        ASSERT_EQ(r.found.size(), 1u) << (r.failed.empty() ? "" : r.failed[0].toStdString());
        EXPECT_EQ(r.found[0], c.gateway);
    }
}

}  // namespace

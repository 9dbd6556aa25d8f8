// Multi internet end to end in the namespace harness (root): the relay
// stand-in's bridges and the lookup's far end sit on the far host; the
// client namespace holds the web-service stand-in, a signed-in core library
// and discovery. Once discovery hands both uplinks over, a route-pinging run
// measures every bridge from each of them, and the router sees the echoes
// arrive through both uplinks.

#include <gtest/gtest.h>

#include <QSslConfiguration>

#include <memory>
#include <sstream>
#include <string>

#include "client/network/network_interfaces_model.h"
#include "libcorvane/api/route_queries.h"
#include "tests/client/network/lookup_standin.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/platform/platform_fixture.h"
#include "tests/client/proxy/tunnel_environment.h"
#include "tests/netns/netns_harness.h"

using namespace corvane;
using namespace std::chrono_literals;

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

constexpr std::size_t kBridges = 3;

class MultiInternetPingsTest : public PlatformTest {
protected:
    void SetUp() override {
        if (!corvane_test::netns_usable() || !corvane_test::have_tool("iptables")) {
            GTEST_SKIP() << "needs root, ip and iptables";
        }
        PlatformTest::SetUp();
        topology_ = std::make_unique<corvane_test::UplinkTopology>();
        ASSERT_TRUE(topology_->ok());
        auto tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(ca_.certificate_pem())));
        QSslConfiguration::setDefaultConfiguration(tls);
        {
            corvane_test::NetnsEnter far(topology_->far);
            ASSERT_TRUE(far.entered());
            relay_standin::RelayConfig config;
            config.bridges = relay_standin::make_bridges(kBridges);
            for (auto& bridge : config.bridges) {
                bridge.ipv4 = boost::asio::ip::make_address_v4("10.71.3.2");
                bridge.ipv6 = false;
            }
            relay_ = std::make_unique<relay_standin::RelayStandin>(std::move(config));
            lookup_ = std::make_unique<corvane_test::LookupStandin>(ca_);
            ASSERT_TRUE(lookup_->isListening());
        }
        // Everything the client side starts from here on (the web-service
        // process, the core library's threads) lives in the client namespace.
        in_cli_ = std::make_unique<corvane_test::NetnsEnter>(topology_->cli);
        ASSERT_TRUE(in_cli_->entered());
        // The router counts what reaches the far host through each uplink.
        for (const char* uplink : {"r1", "r2"}) {
            ASSERT_EQ(corvane_test::in_ns(topology_->rtr, {"iptables", "-A", "FORWARD", "-i", uplink, "-d",
                                                          "10.71.3.2", "-j", "ACCEPT"}),
                      0);
        }
    }
    void TearDown() override {
        environment_.reset();
        in_cli_.reset();
        lookup_.reset();
        relay_.reset();
        topology_.reset();
        PlatformTest::TearDown();
    }

    // Packets the router forwarded to the far host from one uplink.
    long forwarded_from(const std::string& uplink) {
        const std::string table = corvane_test::run_output(
            {"ip", "netns", "exec", topology_->rtr, "iptables", "-nvx", "-L", "FORWARD"});
        std::istringstream lines(table);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            std::string packets, bytes, target, protocol, options, in;
            if (fields >> packets >> bytes >> target >> protocol >> options >> in && in == uplink) {
                return std::stol(packets);
            }
        }
        return -1;
    }
    void zero_counters() {
        ASSERT_EQ(corvane_test::in_ns(topology_->rtr, {"iptables", "-Z", "FORWARD"}), 0);
    }

    QStringList bridge_arguments() const {
        QStringList out;
        for (const auto& bridge : relay_->bridges()) {
            out << QStringLiteral("bridge=%1,10.71.3.2,%2,%3").arg(bridge.id).arg(bridge.tcp_port).arg(bridge.udp_port);
        }
        return out;
    }

    libcorvane::DualStackPing ping_from(std::uint32_t interface, std::uint32_t bridge) {
        libcorvane::DualStackPing ping;
        libcorvane::Error error;
        environment_->base->post_and_wait([&] {
            error = libcorvane::get_ping_from_client_to_bridge(libcorvane::NetworkInterfaceID{interface},
                                                               libcorvane::BridgeServerID{bridge}, ping);
        });
        EXPECT_FALSE(error) << error.message();
        return ping;
    }

    standins::TestCa ca_;
    std::unique_ptr<corvane_test::UplinkTopology> topology_;
    std::unique_ptr<relay_standin::RelayStandin> relay_;
    std::unique_ptr<corvane_test::LookupStandin> lookup_;
    std::unique_ptr<corvane_test::NetnsEnter> in_cli_;
    std::unique_ptr<proxy_test::TunnelEnvironment> environment_;
};

struct PingRecorder : NetworkMapControllerService {
    void schedule_ping_for_explicit_optimization(int reason, const std::vector<std::uint8_t>&, std::int64_t) override {
        reasons.push_back(reason);
    }
    std::uint8_t definedContinents() const override { return 0; }
    void schedule_ping_for_app(int, App*) override {}
    void on_network_map_completed(QObject*, std::function<void(bool)>) override {}
    std::vector<int> reasons;
};

TEST_F(MultiInternetPingsTest, AfterSignInBothDiscoveredUplinksPingEveryBridge) {
    environment_ = std::make_unique<proxy_test::TunnelEnvironment>(bridge_arguments());
    ASSERT_TRUE(environment_->failure().empty()) << environment_->failure();

    PingRecorder controller;
    NetworkInterfacesModel::Environment env;
    env.divert_driver = [] { return std::optional<DivertDriver>(DivertDriver::nfsdk); };
    env.read_stored_set = [] { return QString(); };
    env.write_stored_set = [](const QString&) {};
    env.hand_over = [this](NetworkInterfacesModel::CoreInterfaces list) {
        NetworkInterfacesModel::hand_over_to(*environment_->base, std::move(list));
    };
    env.network_map_controller = [&]() -> NetworkMapControllerService* { return &controller; };
    env.adapter_name = [](int index) { return QStringLiteral("Adapter %1").arg(index); };
    env.lookup_server = [](const QHostAddress&) { return IpInfo::Server{"10.71.3.2", 443}; };
    env.window = 3000ms;
    NetworkInterfacesModel model(nullptr, env);
    bool finished = false;
    QObject::connect(&model, &NetworkInterfacesService::finished, [&] { finished = true; });
    ASSERT_TRUE(model.startDiscovery(false, true));
    ASSERT_TRUE(corvane_test::run_until([&] { return finished; }, 6000ms));
    ASSERT_EQ(model.interfaces().size(), 2u);
    EXPECT_EQ(controller.reasons, std::vector<int>{4});

    // What the controller asked for: a run over the handed-over interfaces.
    zero_counters();
    ASSERT_TRUE(environment_->ping_routes()) << environment_->failure();
    for (const auto& iface : model.interfaces()) {
        SCOPED_TRACE(iface->name.toStdString());
        for (const auto& bridge : relay_->bridges()) {
            SCOPED_TRACE(bridge.id);
            const auto ping = ping_from(static_cast<std::uint32_t>(iface->id), bridge.id);
            EXPECT_TRUE(ping.ipv4.has_value());
        }
    }
    EXPECT_GT(forwarded_from("r1"), 0);
    EXPECT_GT(forwarded_from("r2"), 0);
}

}  // namespace

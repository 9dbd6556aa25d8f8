// Multi-internet discovery in the namespace harness: the client namespace
// has two uplinks (and a Bluetooth link, a dead uplink and a temporary
// address that must not count); a lookup stand-in behind the router answers
// with the address it sees and an ISP per uplink subnet (root).

#include <gtest/gtest.h>

#include <QNetworkInterface>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include <arpa/inet.h>

#include <memory>
#include <vector>

#include "client/network/network_interfaces_model.h"
#include "tests/client/network/lookup_standin.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/platform/platform_fixture.h"
#include "tests/netns/netns_harness.h"
#include "tests/standins/test_ca.h"
#include "tests/time_scale.h"

using namespace corvane;
using namespace std::chrono_literals;
using corvane::standins::TestCa;

namespace {

// Runs the discovery model on real links inside network namespaces, while its settings store,
// driver query, hand-over and controller are callbacks into the fixture. SetUp builds the links,
// starts the lookup server in the far namespace and then keeps the test thread in the client
// namespace, so the model sees those links as the machine's own. The tests start runs, turn the
// event loop until they finish, and read what the callbacks left in the fixture's fields. Those
// fields are not cleared between runs of one test, so later counts include the earlier runs.
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

// Keeps the reason of each ping request in order, so a test can check both how many requests were
// made and which event caused them. The continents and the value are checked on arrival, which
// covers every test without an assertion of its own.
struct Recorder : NetworkMapControllerService {
    void schedule_ping_for_explicit_optimization(int reason, const std::vector<std::uint8_t>& continents,
                                                 std::int64_t value) override {
        EXPECT_TRUE(continents.empty());
        EXPECT_EQ(value, 1);
        reasons.push_back(reason);
    }
    std::uint8_t definedContinents() const override { return 0; }
    void schedule_ping_for_app(int, App*) override {}
    void on_network_map_completed(QObject*, std::function<void(bool)>) override {}
    std::vector<int> reasons;
};

class DiscoveryTest : public PlatformTest {
protected:
    // The order matters: the TLS setting precedes any lookup, the links precede the server, and
    // the thread enters the client namespace last. The skip returns before anything is built.
    void SetUp() override {
        if (!corvane_test::netns_usable()) {
            GTEST_SKIP() << "needs root and ip";
        }
        PlatformTest::SetUp();
        // Later TLS connections start from the default configuration, so the test CA has to be in
        // it for them to accept certificates it signed.
        auto tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(ca_.certificate_pem())));
        QSslConfiguration::setDefaultConfiguration(tls);
        topology_ = std::make_unique<corvane_test::UplinkTopology>();
        ASSERT_TRUE(topology_->ok());
        const auto& cli = topology_->cli;
        auto in = [&](std::vector<std::string> argv) { return corvane_test::in_ns(cli, std::move(argv)); };
        // Not to be listed: a Bluetooth link, an uplink whose answers never
        // come back, and a temporary (privacy) address.
        ASSERT_EQ(in({"ip", "link", "add", "Bluetooth0", "type", "veth", "peer", "name", "btpeer"}), 0);
        ASSERT_EQ(in({"ip", "link", "set", "Bluetooth0", "up"}), 0);
        // A veth end has carrier only while both ends are up. Without this the link could be left
        // out for being down, and the test would not show that it is left out for what it is.
        ASSERT_EQ(in({"ip", "link", "set", "btpeer", "up"}), 0);
        ASSERT_EQ(in({"ip", "addr", "add", "10.71.1.9/32", "dev", "Bluetooth0"}), 0);
        ASSERT_EQ(in({"ip", "link", "add", "dead0", "type", "veth", "peer", "name", "deadpeer"}), 0);
        ASSERT_EQ(in({"ip", "link", "set", "dead0", "up"}), 0);
        ASSERT_EQ(in({"ip", "link", "set", "deadpeer", "up"}), 0);
        // Gives dead0 an ordinary address so that it looks like a usable uplink. The peer gets no
        // address, so nothing answers there.
        ASSERT_EQ(in({"ip", "addr", "add", "10.71.8.2/24", "dev", "dead0"}), 0);
        // Must be set before the next address is added: the kernel derives temporary addresses
        // from a mngtmpaddr address only while use_tempaddr is above zero.
        ASSERT_EQ(in({"sysctl", "-qw", "net.ipv6.conf.up1.use_tempaddr=2"}), 0);
        ASSERT_EQ(in({"ip", "addr", "add", "fd71:1::3/64", "dev", "up1", "mngtmpaddr", "nodad"}), 0);
        {
            // A socket stays in the namespace it was created in, so the server has to be made
            // while the thread is in the far one. The block ends that stay before the client
            // namespace is entered below.
            corvane_test::NetnsEnter far(topology_->far);
            ASSERT_TRUE(far.entered());
            standin_ = std::make_unique<corvane_test::LookupStandin>(ca_);
            ASSERT_TRUE(standin_->isListening());
        }
        // Held in a member rather than a local, so the thread is still in the client namespace
        // when the test body runs.
        enter_ = std::make_unique<corvane_test::NetnsEnter>(cli);
        ASSERT_TRUE(enter_->entered());
        // The kernel adds the temporary address in its own time. Without the wait, the loop over
        // these addresses in the first test could run zero times and pass without checking
        // anything.
        ASSERT_TRUE(corvane_test::run_until([] { return !NetworkInterfacesModel::collect_random_ipv6_addresses().isEmpty(); }, 3000ms))
            << "no temporary address appeared";
    }
    void TearDown() override {
        // Reverse order of SetUp: the thread leaves the client namespace before the server and
        // then the namespaces go away. After a skipped SetUp the pointers are empty and the resets
        // do nothing.
        enter_.reset();
        standin_.reset();
        topology_.reset();
        PlatformTest::TearDown();
    }

    // The callbacks capture the fixture and read its fields when called, so a test can change
    // driver or with_controller after the model was made and the next run sees it.
    NetworkInterfacesModel::Environment environment() {
        NetworkInterfacesModel::Environment env;
        env.divert_driver = [this] { return driver; };
        env.read_stored_set = [this] { return stored; };
        // Counting the writes tells "not written" apart from "written with the same text".
        env.write_stored_set = [this](const QString& text) { stored = text, ++writes; };
        env.hand_over = [this](NetworkInterfacesModel::CoreInterfaces list) { handed.push_back(std::move(list)); };
        env.network_map_controller = [this]() -> NetworkMapControllerService* { return with_controller ? &controller : nullptr; };
        env.adapter_name = [](int index) { return QStringLiteral("Adapter %1").arg(index); };
        // Chosen by the family of the local address, because a socket bound to an IPv6 address
        // cannot reach an IPv4 server, nor the other way round.
        env.lookup_server = [](const QHostAddress& local) {
            return IpInfo::Server{local.protocol() == QAbstractSocket::IPv6Protocol ? "fd71:3::2" : "10.71.3.2", 443};
        };
        // IPv6 neighbour discovery through the router takes a while here,
        // and the lookups as much longer as an emulated machine is slower.
        env.window = env_window();
        return env;
    }

    static std::chrono::milliseconds env_window() { return corvane_tests::scaled(3000ms); }

    // True only if the run started and finished within two windows, 6000 ms where scaled() leaves
    // the 3000 ms as they are. The handler refers to a local counter, so it is disconnected before
    // returning; the model outlives this call and may finish again.
    bool discover(NetworkInterfacesModel& model, bool omit, bool all) {
        int finished = 0;
        auto connection = QObject::connect(&model, &NetworkInterfacesService::finished, [&] { ++finished; });
        const bool started = model.startDiscovery(omit, all);
        const bool done = started && corvane_test::run_until([&] { return finished == 1; }, 2 * env_window());
        QObject::disconnect(connection);
        return done;
    }

    // Looks the interface up in the namespace the thread is in, so it gives the right address only
    // after SetUp has entered the client namespace.
    static QString mac(const char* name) { return QNetworkInterface::interfaceFromName(name).hardwareAddress(); }

    TestCa ca_;
    std::unique_ptr<corvane_test::UplinkTopology> topology_;
    std::unique_ptr<corvane_test::LookupStandin> standin_;
    std::unique_ptr<corvane_test::NetnsEnter> enter_;
    // With winpkf a run is refused; nfsdk and no value at all both let it start.
    std::optional<DivertDriver> driver = DivertDriver::nfsdk;
    // MAC addresses joined by commas, in the order of the interface list.
    QString stored;
    int writes = 0;
    // One entry per hand-over, the latest at the back; an empty entry means that no interface is
    // in use.
    std::vector<NetworkInterfacesModel::CoreInterfaces> handed;
    Recorder controller;
    bool with_controller = true;
};

TEST_F(DiscoveryTest, ListsBothUplinksWithTheirPublicAddressAndIsp) {
    NetworkInterfacesModel model(nullptr, environment());
    std::vector<QString> found;
    QObject::connect(&model, &NetworkInterfacesModel::interfaceFound,
                     [&](std::shared_ptr<NetworkInterface> iface) { found.push_back(iface->name); });
    ASSERT_TRUE(discover(model, false, true));
    EXPECT_EQ(found, (std::vector<QString>{"up1", "up2"}));
    ASSERT_EQ(model.interfaces().size(), 2u);
    const auto& up1 = model.interfaces()[0];
    const auto& up2 = model.interfaces()[1];
    // The server reports the address it sees, so a different one for each uplink shows that each
    // lookup was sent from its own uplink's address.
    EXPECT_EQ(up1->publicIPv4, "10.71.1.2");
    EXPECT_EQ(up2->publicIPv4, "10.71.2.2");
    EXPECT_EQ(up1->isp, "ISP One");
    EXPECT_EQ(up2->isp, "ISP Two");
    EXPECT_FALSE(up1->publicIPv6.isEmpty());
    EXPECT_EQ(up1->device, QStringLiteral("Adapter %1").arg(up1->index));
    EXPECT_EQ(up1->macAddress, mac("up1"));
    EXPECT_TRUE(up1->useInMultiInternet && up2->useInMultiInternet);
    // The stored set, the hand-over and the first run's ping.
    EXPECT_EQ(stored, mac("up1") + "," + mac("up2"));
    ASSERT_EQ(handed.size(), 1u);
    ASSERT_EQ(handed[0].size(), 2u);
    EXPECT_EQ(handed[0][0]->id, static_cast<libcorvane::NetworkInterfaceID>(up1->index));
    // inet_addr returns network byte order, so this also pins the byte order of the field handed
    // over.
    EXPECT_EQ(handed[0][0]->ipv4, inet_addr("10.71.1.2"));
    EXPECT_EQ(handed[0][1]->ipv4, inet_addr("10.71.2.2"));
    EXPECT_TRUE(handed[0][1]->has_ipv6());
    EXPECT_EQ(controller.reasons, (std::vector<int>{4}));
    // Temporary addresses are never tried.
    for (const auto& address : NetworkInterfacesModel::collect_random_ipv6_addresses()) {
        // Both sides are checked: the log shows that the address was met and skipped, and the loop
        // below shows that it did not get into the list. It is expected under up1 because SetUp
        // turned temporary addresses on there.
        EXPECT_TRUE(log().contains("Ignore temporary IPv6 address " + address.toStdString() + " for network interface #" +
                                   std::to_string(up1->index)));
        for (const auto& a : up1->addresses) {
            EXPECT_NE(QString::fromStdString(a.address.to_string()), address);
        }
    }
    // The whole log is searched, so the link must be dropped before anything is logged about it.
    for (const auto& line : log().lines()) {
        EXPECT_EQ(line.text.find("Bluetooth0"), std::string::npos) << line.text;
    }
}

TEST_F(DiscoveryTest, RunsAndSwitchesFollowTheRules) {
    // With up2 alone stored, a run still lists both uplinks but marks and hands over only up2.
    stored = mac("up2");
    NetworkInterfacesModel model(nullptr, environment());
    ASSERT_TRUE(discover(model, false, false));
    ASSERT_EQ(model.interfaces().size(), 2u);
    EXPECT_FALSE(model.interfaces()[0]->useInMultiInternet);
    EXPECT_TRUE(model.interfaces()[1]->useInMultiInternet);
    EXPECT_EQ(model.enabledInterfaceNames(), QStringList{"up2"});
    // A run that finds a stored set leaves it as it is; in the first test, where nothing was
    // stored, the run wrote one.
    EXPECT_EQ(writes, 0);
    ASSERT_EQ(handed.size(), 1u);  // first run: changed
    EXPECT_EQ(handed[0].size(), 1u);

    // The same result again: nothing handed over, no ping.
    ASSERT_TRUE(discover(model, false, false));
    EXPECT_EQ(handed.size(), 1u);
    EXPECT_EQ(controller.reasons, (std::vector<int>{4}));
    EXPECT_TRUE(log().contains("Multi-internet interfaces not changed, avoid pinging routes"));

    // Switching: routes already pinged, so no new ping; the stored set follows.
    EXPECT_TRUE(model.setInterfaceEnabled(mac("up1"), true));
    // The text follows the interface order, not the order of switching: up1 comes first although
    // it was enabled last.
    EXPECT_EQ(stored, mac("up1") + "," + mac("up2"));
    EXPECT_EQ(controller.reasons.size(), 1u);
    EXPECT_TRUE(model.setInterfaceEnabled(mac("up1"), true));  // unchanged: nothing
    // One from the first run and one from enabling up1; the repeated call added none.
    EXPECT_EQ(handed.size(), 2u);
    EXPECT_TRUE(model.setInterfaceEnabled(mac("up1"), false));
    EXPECT_TRUE(model.setInterfaceEnabled(mac("up2"), false));  // the last one: ping once
    EXPECT_TRUE(handed.back().empty());
    EXPECT_EQ(controller.reasons, (std::vector<int>{4, 5}));
    // Goes on and off once more to show that emptying the set a second time does not add another
    // 5.
    EXPECT_TRUE(model.setInterfaceEnabled(mac("up2"), true));
    EXPECT_TRUE(model.setInterfaceEnabled(mac("up2"), false));
    EXPECT_EQ(controller.reasons, (std::vector<int>{4, 5}));
    EXPECT_FALSE(model.setInterfaceEnabled("00:00:00:00:00:01", true));
}

TEST_F(DiscoveryTest, RefusalsStopsAndTheLoadingRun) {
    driver = DivertDriver::winpkf;
    NetworkInterfacesModel model(nullptr, environment());
    EXPECT_FALSE(model.startDiscovery(false, true));
    EXPECT_TRUE(log().contains("Multi-internet discovery is disabled for Legacy NDIS driver"));
    driver = std::nullopt;

    // A run that the loading step started hands over, pings nothing and cannot be stopped.
    int finished = 0;
    QObject::connect(&model, &NetworkInterfacesService::finished, [&] { ++finished; });
    ASSERT_TRUE(model.startDiscovery(true, false));
    // Returns true without starting a second run: finished stays at 1 below. Its omit value of
    // false is not taken over either, since no ping is requested.
    EXPECT_TRUE(model.startDiscovery(false, false));  // already running
    EXPECT_FALSE(model.stopDiscovery());
    ASSERT_TRUE(corvane_test::run_until([&] { return finished == 1; }, 2 * env_window()));
    // Leaves time for a second finished signal, which the wait above would not notice.
    corvane_test::run_for(100ms);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(handed.size(), 1u);
    EXPECT_TRUE(controller.reasons.empty());
    EXPECT_TRUE(log().contains("Omit pinging routes after discover, because it must be done later."));

    // A stopped run leaves the list empty and never finishes.
    ASSERT_TRUE(model.startDiscovery(false, false));
    // Starting a run clears the result of the one before, so the list is empty even before the
    // stop.
    EXPECT_TRUE(model.interfaces().empty());
    EXPECT_TRUE(model.stopDiscovery());
    corvane_test::run_for(3500ms);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(model.interfaces().empty());

    // No controller: the run finishes, asks for nothing and says so.
    with_controller = false;
    ASSERT_TRUE(discover(model, false, false));
    EXPECT_TRUE(log().contains("Network map controller is not defined."));
    // The flag stays false when there was no controller to ask, although the run itself finished.
    EXPECT_FALSE(model.interfaces().front()->routesPinged);

    model.reset();
    EXPECT_TRUE(model.interfaces().empty());
    // reset() also hands over an empty list, so the receiving side does not keep the old
    // interfaces.
    EXPECT_TRUE(handed.back().empty());
}

}  // namespace

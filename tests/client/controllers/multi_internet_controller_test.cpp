// Multi-internet controller over a given interface list, the model's IP
// interface table and a command runner that records the renewal.

#include <gtest/gtest.h>

#include <QFutureWatcher>
#include <QJsonObject>
#include <QSignalSpy>

#include <net/if.h>
#include <sys/socket.h>

#include <condition_variable>
#include <mutex>

#include "client/controllers/multi_internet_controller.h"
#include "client/core/make_shared_qobject.h"
#include "client/network/network_interfaces_model.h"
#include "client/platform/model/ip_interface_table.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/platform/platform_fixture.h"

using namespace corvane;
using namespace std::chrono_literals;

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

// Holds every command until released; records them with their time limits.
class GateRunner : public CommandRunner {
public:
    std::unique_ptr<RunningCommand> start(const CommandLine& command) override {
        std::lock_guard lock(mutex);
        started.push_back(command.to_string());
        return std::make_unique<Held>(*this);
    }
    void release() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    std::vector<std::string> commands() {
        std::lock_guard lock(mutex);
        return started;
    }
    std::vector<std::chrono::milliseconds> waits;

    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    std::vector<std::string> started;

private:
    class Held : public RunningCommand {
    public:
        explicit Held(GateRunner& runner) : runner_(runner) {}
        bool wait_for(std::chrono::milliseconds timeout) override {
            std::unique_lock lock(runner_.mutex);
            runner_.waits.push_back(timeout);
            return runner_.changed.wait_for(lock, 5s, [this] { return runner_.open; });
        }
        std::optional<int> exit_code() const override { return 0; }
        std::string output() const override { return {}; }

    private:
        GateRunner& runner_;
    };
};

class MultiInternetControllerTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        IpInterfaceTable::instance().clear();
        // Two of this machine's interfaces, so that the table has their rows.
        struct if_nameindex* names = ::if_nameindex();
        for (auto* n = names; n != nullptr && n->if_index != 0 && indexes.size() < 2; ++n) {
            indexes.push_back(static_cast<int>(n->if_index));
        }
        ::if_freenameindex(names);
        if (indexes.size() < 2) {
            GTEST_SKIP() << "needs two network interfaces";
        }
        std::sort(indexes.begin(), indexes.end());
        a = record(indexes[0], "Ethernet", "02:00:00:00:00:0a", "10.0.0.2");
        b = record(indexes[1], "Wi-Fi", "02:00:00:00:00:0b", "fe80::1%3");
        model.setInterfacesForTesting({b, a});  // discovery order
    }
    void TearDown() override {
        IpInterfaceTable::instance().clear();
        PlatformTest::TearDown();
    }

    static std::shared_ptr<NetworkInterface> record(int index, const char* name, const char* mac, const char* address) {
        auto r = make_shared_qobject<NetworkInterface>();
        r->id = r->index = index;
        r->name = name;
        r->macAddress = mac;
        r->addresses.push_back({boost::asio::ip::make_address(address), true});
        return r;
    }
    std::vector<int> order() const {
        std::vector<int> result;
        for (const auto& v : controller.networkInterfacesModel()) {
            result.push_back(v.toObject().value("index").toInt());
        }
        return result;
    }
    std::uint32_t metric(int family, int index) {
        IpInterfaceRow row;
        row.Family = family;
        row.InterfaceIndex = static_cast<std::uint32_t>(index);
        EXPECT_EQ(IpInterfaceTable::instance().entry(row), 0u);
        return row.Metric;
    }

    std::vector<int> indexes;
    std::shared_ptr<NetworkInterface> a, b;
    NetworkInterfacesModel model;
    std::shared_ptr<GateRunner> runner = std::make_shared<GateRunner>();
    MultiInternetController controller{nullptr, &model, nullptr, runner};
};

TEST_F(MultiInternetControllerTest, SnapshotFollowsDiscoveryAndRanksByMetricThenIndex) {
    EXPECT_TRUE(controller.networkInterfacesModel().isEmpty());
    QSignalSpy finished(&controller, &MultiInternetController::finished);
    emit model.finished();
    EXPECT_EQ(finished.count(), 1);
    ASSERT_EQ(controller.networkInterfacesModel().size(), 2);
    EXPECT_EQ(order(), indexes);  // all at the automatic metric: by index
    const QJsonObject first = controller.networkInterfacesModel().at(0).toObject();
    EXPECT_EQ(first.value("name").toString(), "Ethernet");
    EXPECT_EQ(first.value("macAddress").toString(), "02:00:00:00:00:0a");
    EXPECT_EQ(first.value("metric").toInt(), 25);
    EXPECT_EQ(first.value("priority").toInt(), 1);
    EXPECT_EQ(first.value("ipv4").toString(), "10.0.0.2");
    EXPECT_EQ(first.value("ipv6").toString(), "");
    const QJsonObject second = controller.networkInterfacesModel().at(1).toObject();
    EXPECT_EQ(second.value("ipv6").toString(), "fe80::1%3");
    EXPECT_EQ(second.value("priority").toInt(), 2);
    EXPECT_EQ(second.keys().size(), 12);
}

TEST_F(MultiInternetControllerTest, RefusedPrioritiesChangeNothing) {
    struct Case {
        const char* name;
        QVariantMap map;
        const char* log;
    };
    const Case cases[] = {
        {"unknown interface", {{"02:00:00:00:00:0a", 1}, {"02:00:00:00:00:0c", 2}},
         "Interface with mac address 02:00:00:00:00:0c not found"},
        {"not a number", {{"02:00:00:00:00:0a", "x"}, {"02:00:00:00:00:0b", 2}}, "Invalid interface priority for 02:00:00:00:00:0a: x"},
        {"zero", {{"02:00:00:00:00:0a", 0}, {"02:00:00:00:00:0b", 2}}, "Invalid interface priority for 02:00:00:00:00:0a: 0"},
        {"negative", {{"02:00:00:00:00:0a", -1}, {"02:00:00:00:00:0b", 2}}, "Invalid interface priority for 02:00:00:00:00:0a: -1"},
        {"one missing", {{"02:00:00:00:00:0a", 1}}, "Not all the interfaces priorities have been specified"},
        {"case differs", {{"02:00:00:00:00:0A", 1}, {"02:00:00:00:00:0b", 2}},
         "Interface with mac address 02:00:00:00:00:0A not found"},
    };
    QSignalSpy snapshots(&controller, &MultiInternetController::networkInterfacesModelChanged);
    QSignalSpy renew(&controller, &MultiInternetController::ipAddressRenewNeededChanged);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(controller.setNetworkInterfacesPriorities(c.map));
        EXPECT_TRUE(log().contains(c.log));
    }
    EXPECT_TRUE(SystemModel::journal().entries().empty());
    EXPECT_EQ(snapshots.count(), 0);
    EXPECT_EQ(renew.count(), 0);
}

TEST_F(MultiInternetControllerTest, PrioritiesBecomeMetricsInBothFamilies) {
    emit model.finished();  // Ethernet ranks first
    QSignalSpy renew(&controller, &MultiInternetController::ipAddressRenewNeededChanged);
    ASSERT_TRUE(controller.setNetworkInterfacesPriorities({{"02:00:00:00:00:0a", 2}, {"02:00:00:00:00:0b", 1}}));
    EXPECT_EQ(metric(AF_INET, a->index), 11u);
    EXPECT_EQ(metric(AF_INET, b->index), 10u);
    EXPECT_EQ(order(), (std::vector<int>{b->index, a->index}));
    EXPECT_TRUE(controller.ipAddressRenewNeeded());
    EXPECT_TRUE(log().contains("Set interface Wi-Fi (#" + std::to_string(b->index) + ") metric to 10"));
    const auto journal = SystemModel::journal().entries();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "SetIpInterfaceEntry #" + std::to_string(b->index) + " IPv4 metric 10"),
              journal.end());
    // The top interface keeps the first rank: no renewal, but the signal comes.
    ASSERT_TRUE(controller.setNetworkInterfacesPriorities({{"02:00:00:00:00:0a", 5}, {"02:00:00:00:00:0b", 1}}));
    EXPECT_FALSE(controller.ipAddressRenewNeeded());
    EXPECT_EQ(metric(AF_INET, a->index), 14u);
    // Equal priorities: equal metrics, ranked by index.
    ASSERT_TRUE(controller.setNetworkInterfacesPriorities({{"02:00:00:00:00:0a", 3}, {"02:00:00:00:00:0b", 3}}));
    EXPECT_EQ(order(), indexes);
    EXPECT_EQ(renew.count(), 3);
    QSignalSpy quiet(&controller, &MultiInternetController::ipAddressRenewNeededChanged);
    controller.setIpAddressRenewNeeded(false);
    EXPECT_EQ(quiet.count(), 0);
}

TEST_F(MultiInternetControllerTest, TableFaults) {
    IpInterfaceTable::instance().refuse_writes_for.insert(static_cast<std::uint32_t>(a->index));
    QSignalSpy renew(&controller, &MultiInternetController::ipAddressRenewNeededChanged);
    QSignalSpy snapshots(&controller, &MultiInternetController::networkInterfacesModelChanged);
    EXPECT_FALSE(controller.setNetworkInterfacesPriorities({{"02:00:00:00:00:0a", 2}, {"02:00:00:00:00:0b", 1}}));
    EXPECT_TRUE(log().contains("Setting interface #" + std::to_string(a->index) + " (#IPv4) metric to 11 failed: 5"));
    EXPECT_EQ(renew.count(), 0);
    EXPECT_EQ(snapshots.count(), 1);

    IpInterfaceTable::instance().fail_table = 5;
    emit model.finished();
    EXPECT_TRUE(log().contains("Getting interfaces metrics failed: 5"));
    EXPECT_EQ(order(), indexes);
    EXPECT_EQ(controller.networkInterfacesModel().at(0).toObject().value("metric").toInt(), 25);
}

TEST_F(MultiInternetControllerTest, RenewalRunsBoundedOffTheGuiThreadOnceAtATime) {
    controller.setIpAddressRenewNeeded(true);
    QSignalSpy renew(&controller, &MultiInternetController::ipAddressRenewNeededChanged);
    controller.renewIpAddresses();
    const auto first = controller.renewal();
    controller.renewIpAddresses();  // ignored while one runs
    ASSERT_TRUE(corvane_test::run_until([&] { return runner->commands().size() == 1; }));
    runner->release();
    ASSERT_TRUE(corvane_test::run_until([&] { return renew.count() == 1; }));
    EXPECT_FALSE(renew.at(0).at(0).toBool());
    EXPECT_FALSE(controller.ipAddressRenewNeeded());
    EXPECT_EQ(runner->commands(), (std::vector<std::string>{"ipconfig /release", "ipconfig /renew"}));
    for (const auto wait : runner->waits) {
        EXPECT_EQ(wait, MultiInternetController::kRenewTimeLimit);
    }
    controller.renewIpAddresses();  // a new one may start now
    ASSERT_TRUE(corvane_test::run_until([&] { return renew.count() == 2; }));
    EXPECT_EQ(runner->commands().size(), 4u);
}

TEST_F(MultiInternetControllerTest, WithoutTheSwitchNothingIsEnabled) {
    a->useInMultiInternet = true;
    EXPECT_TRUE(controller.getEnabledInterfaces().isEmpty());
    EXPECT_FALSE(controller.enableMultiInternet());
    controller.resetEnableMultiInternet();  // off already: nothing
    QSignalSpy snapshots(&controller, &MultiInternetController::networkInterfacesModelChanged);
    controller.enableNetworkInterface("02:00:00:00:00:0b", true);  // not in the model's list as a run: refreshes anyway
    EXPECT_EQ(snapshots.count(), 1);
}

}  // namespace

// Link-layer address cache: a scripted resolver for the table's rules, and
// the system resolver on the harness's veth uplinks (root).

#include <gtest/gtest.h>

#include <QNetworkInterface>

#include <memory>
#include <vector>

#include "client/network/link_address_cache.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/platform/platform_fixture.h"
#include "tests/netns/netns_harness.h"

using namespace corvane;

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

class LinkAddressCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        recorder_ = std::make_shared<LogRecorder>();
        Log::create()->add_writer(recorder_);
    }
    void TearDown() override { Log::reset_for_tests(); }

    std::size_t lines_starting(const std::string& prefix) const {
        std::size_t n = 0;
        for (const auto& line : recorder_->lines()) {
            n += line.text.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }

    std::shared_ptr<LogRecorder> recorder_;
};

// Answers with `length` bytes of 0x0N (N = the call's number) or fails with `code`.
struct ScriptedResolver {
    std::uint32_t code = 0;
    std::uint32_t length = 6;
    std::vector<std::uint32_t> indexes;
    std::vector<std::uint16_t> families;
    std::uint32_t operator()(NeighborRow& row, const SOCKADDR_INET& source) {
        indexes.push_back(row.InterfaceIndex);
        families.push_back(source.si_family);
        if (code != 0) {
            return code;
        }
        std::memset(row.PhysicalAddress, static_cast<int>(indexes.size()), sizeof row.PhysicalAddress);
        row.PhysicalAddressLength = length;
        return 0;
    }
};

TEST_F(LinkAddressCacheTest, NeighboursAreKeptPerInterfaceSourceAndNeighbourUntilRebuild) {
    auto script = std::make_shared<ScriptedResolver>();
    LinkAddressCache cache([script](NeighborRow& r, const SOCKADDR_INET& s) { return (*script)(r, s); });
    const QHostAddress a("10.0.0.2"), b("10.0.0.3"), neighbour("10.0.0.1");
    MacAddress mac;
    ASSERT_TRUE(cache.resolve_neighbor(4, a, neighbour, mac));
    EXPECT_EQ(mac.bytes[0], 1);
    ASSERT_TRUE(cache.resolve_neighbor(4, a, neighbour, mac));  // from the table
    EXPECT_EQ(script->indexes.size(), 1u);
    ASSERT_TRUE(cache.resolve_neighbor(4, b, neighbour, mac));  // another source: asked again
    EXPECT_EQ(mac.bytes[0], 2);
    ASSERT_TRUE(cache.resolve_neighbor(5, a, neighbour, mac));  // another interface
    EXPECT_EQ(script->indexes, (std::vector<std::uint32_t>{4, 4, 5}));
    EXPECT_EQ(script->families, (std::vector<std::uint16_t>{2, 2, 2}));
    cache.rebuild(false);
    ASSERT_TRUE(cache.resolve_neighbor(4, a, neighbour, mac));
    EXPECT_EQ(script->indexes.size(), 4u);
}

TEST_F(LinkAddressCacheTest, FailuresAreLoggedAndNotKept) {
    struct Case {
        std::uint32_t code;
        std::uint32_t length;
        const char* log;
    };
    const Case cases[] = {
        {67, 6, "Cannot get hardware address of the neighbor fe80::1 from interface fe80::2: error 67"},
        {0, 8, "Unexpected size of resolved hardware address of the neighbor: 8 bytes"},
        {0, 0, "Unexpected size of resolved hardware address of the neighbor: 0 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        auto script = std::make_shared<ScriptedResolver>();
        script->code = c.code;
        script->length = c.length;
        LinkAddressCache cache([script](NeighborRow& r, const SOCKADDR_INET& s) { return (*script)(r, s); });
        MacAddress mac;
        mac.bytes.fill(0xEE);
        EXPECT_FALSE(cache.resolve_neighbor(2, QHostAddress("fe80::2"), QHostAddress("fe80::1"), mac));
        EXPECT_FALSE(cache.resolve_neighbor(2, QHostAddress("fe80::2"), QHostAddress("fe80::1"), mac));
        EXPECT_EQ(script->indexes.size(), 2u);
        EXPECT_EQ(mac.bytes[0], 0xEE);
        EXPECT_EQ(script->families[0], 23);
        EXPECT_TRUE(recorder_->contains(c.log));
    }
}

class LinkAddressCacheUplinks : public LinkAddressCacheTest {
protected:
    void SetUp() override {
        if (!corvane_test::netns_usable()) {
            GTEST_SKIP() << "needs root and ip";
        }
        LinkAddressCacheTest::SetUp();
        topology_ = std::make_unique<corvane_test::UplinkTopology>();
        ASSERT_TRUE(topology_->ok());
        corvane_test::NetnsEnter rtr(topology_->rtr);
        ASSERT_TRUE(rtr.entered());
        ASSERT_TRUE(MacAddress::fromString(QNetworkInterface::interfaceFromName("r1").hardwareAddress(), router_mac_));
    }
    void TearDown() override {
        topology_.reset();
        LinkAddressCacheTest::TearDown();
    }

    std::unique_ptr<corvane_test::UplinkTopology> topology_;
    MacAddress router_mac_;
};

TEST_F(LinkAddressCacheUplinks, OwnAddressesComeFromTheInterfaceList) {
    corvane_test::NetnsEnter cli(topology_->cli);
    ASSERT_TRUE(cli.entered());
    const auto up1 = QNetworkInterface::interfaceFromName("up1");
    MacAddress up1_mac;
    ASSERT_TRUE(MacAddress::fromString(up1.hardwareAddress(), up1_mac));

    LinkAddressCache cache;
    cache.rebuild(false);
    EXPECT_TRUE(recorder_->lines().empty());
    MacAddress mac;
    ASSERT_TRUE(cache.find(QHostAddress("10.71.1.2"), mac));
    EXPECT_EQ(mac, up1_mac);
    ASSERT_TRUE(cache.find(QHostAddress("fd71:1::2"), mac));
    EXPECT_EQ(mac, up1_mac);
    // Loopback has no hardware address; nobody has 10.71.9.9.
    EXPECT_FALSE(cache.find(QHostAddress("127.0.0.1"), mac));
    EXPECT_FALSE(cache.find(QHostAddress("10.71.9.9"), mac));

    cache.rebuild(true);
    const std::string text = up1.hardwareAddress().toStdString();
    EXPECT_TRUE(recorder_->contains("Cached address: 10.71.1.2 -> " + text));
    EXPECT_TRUE(recorder_->contains("Cached address: fd71:1::2 -> " + text));
    EXPECT_EQ(lines_starting("Cached address: 127.0.0.1"), 0u);
}

TEST_F(LinkAddressCacheUplinks, VethNeighbourResolvesThenComesFromTheTable) {
    corvane_test::NetnsEnter cli(topology_->cli);
    ASSERT_TRUE(cli.entered());
    const auto index = static_cast<std::uint32_t>(QNetworkInterface::interfaceIndexFromName("up1"));
    int calls = 0;
    LinkAddressCache cache([&calls](NeighborRow& row, const SOCKADDR_INET& source) {
        ++calls;
        return resolve_ip_net_entry(row, source, std::chrono::milliseconds(600));
    });
    struct Case {
        const char* source;
        const char* neighbour;
    };
    for (const Case c : {Case{"10.71.1.2", "10.71.1.1"}, Case{"fd71:1::2", "fd71:1::1"}}) {
        SCOPED_TRACE(c.neighbour);
        const int before = calls;
        MacAddress mac;
        ASSERT_TRUE(cache.resolve_neighbor(index, QHostAddress(c.source), QHostAddress(c.neighbour), mac));
        EXPECT_EQ(mac, router_mac_);
        ASSERT_TRUE(cache.resolve_neighbor(index, QHostAddress(c.source), QHostAddress(c.neighbour), mac));
        EXPECT_EQ(calls, before + 1);
    }

    MacAddress mac;
    EXPECT_FALSE(cache.resolve_neighbor(index, QHostAddress("10.71.1.2"), QHostAddress("10.71.1.77"), mac));
    EXPECT_TRUE(recorder_->contains(
        "Cannot get hardware address of the neighbor 10.71.1.77 from interface 10.71.1.2: error 67"));
    const int before = calls;
    EXPECT_FALSE(cache.resolve_neighbor(index, QHostAddress("10.71.1.2"), QHostAddress("10.71.1.77"), mac));
    EXPECT_EQ(calls, before + 1);
}

}  // namespace

// DNS pinger: the query and the answer check on bytes, and probes against a
// scripted DNS responder on port 53 of a private namespace (root).

#include <gtest/gtest.h>

#include <QNetworkDatagram>
#include <QUdpSocket>

#include <memory>
#include <vector>

#include "client/network/dns_pinger.h"
#include "tests/client/network/network_test_support.h"
#include "tests/netns/scoped_netns.h"

using namespace corvane;
using namespace std::chrono_literals;

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (const int v : values) {
        b.append(static_cast<char>(v));
    }
    return b;
}

// An answer to the query with `id`: header, the question of the query, then `records`.
QByteArray answer(std::uint16_t id, int rcode, int ancount, const QByteArray& records,
                  const QByteArray& question = DnsPinger::build_query(0, "example.com").mid(12)) {
    QByteArray a = bytes({id >> 8, id & 0xFF, 0x81, 0x80 | rcode, 0, 1, 0, ancount, 0, 0, 0, 0});
    return a + question + records;
}

QByteArray record(int type, int rdlength) {
    QByteArray r = bytes({0xC0, 0x0C, 0, type, 0, 1, 0, 0, 0, 60, rdlength >> 8, rdlength & 0xFF});
    return r + QByteArray(rdlength, '\x01');
}

TEST(DnsQuery, IsARecursiveQueryForTheAddressRecord) {
    EXPECT_EQ(DnsPinger::build_query(0xBEEF, "a.bc"),
              bytes({0xBE, 0xEF, 0x01, 0x00, 0, 1, 0, 0, 0, 0, 0, 0, 1, 'a', 2, 'b', 'c', 0, 0, 1, 0, 1}));
    // Empty labels are written as they are.
    EXPECT_EQ(DnsPinger::build_query(1, "a.").mid(12), bytes({1, 'a', 0, 0, 0, 1, 0, 1}));
}

TEST(DnsAnswerCheck, FindsAddressRecordsOnly) {
    struct Case {
        const char* name;
        QByteArray datagram;
        bool expected;
    };
    const Case cases[] = {
        {"A of 4 bytes", answer(1, 0, 1, record(1, 4)), true},
        {"CNAME then A", answer(1, 0, 2, record(5, 9) + record(1, 4)), true},
        {"AAAA of 16 bytes", answer(1, 0, 1, record(28, 16)), true},
        {"A of 16 bytes", answer(1, 0, 1, record(1, 16)), false},
        {"name error, no answers", answer(1, 3, 0, {}), false},
        {"ANCOUNT beyond the records", answer(1, 0, 2, record(5, 4)), false},
        {"record cut short", answer(1, 0, 1, record(1, 4).left(14)), false},
        {"a query, not an answer", DnsPinger::build_query(1, "example.com"), false},
        {"header only", bytes({0, 1, 0x81, 0x80, 0, 1, 0, 1, 0, 0, 0, 0}), false},
        {"11 bytes", bytes({0, 1, 0x81, 0x80, 0, 1, 0, 1, 0, 0, 0}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DnsPinger::has_ip_records(c.datagram), c.expected);
    }
}

// Port 53 on 127.0.0.1 of a fresh namespace; pingers are made inside it.
class DnsPingerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "needs root";
        }
        ns_ = std::make_unique<corvane_test::ScopedNetns>(/*loopback_up=*/true);
        ASSERT_TRUE(ns_->entered());
        ASSERT_TRUE(server_.bind(QHostAddress::LocalHost, 53));
    }
    void TearDown() override { ns_.reset(); }

    QNetworkDatagram next() {
        corvane_test::run_until([&] { return server_.hasPendingDatagrams(); }, 2000ms);
        return server_.receiveDatagram();
    }
    static std::uint16_t id_of(const QNetworkDatagram& d) {
        return static_cast<std::uint16_t>((static_cast<std::uint8_t>(d.data()[0]) << 8) |
                                          static_cast<std::uint8_t>(d.data()[1]));
    }

    std::unique_ptr<corvane_test::ScopedNetns> ns_;
    QUdpSocket server_;
};

struct Outcomes {
    explicit Outcomes(DnsPinger& pinger) {
        QObject::connect(&pinger, &Pinger::success, [this](int rtt) {
            rtts.push_back(rtt);
            events.push_back("success");
        });
        QObject::connect(&pinger, &Pinger::failed, [this](QAbstractSocket::SocketError) { events.push_back("failed"); });
        QObject::connect(&pinger, &DnsPinger::dnsReply, [this](QHostAddress server, bool has, int) {
            servers.push_back(server);
            has_records.push_back(has);
            events.push_back("dnsReply");
        });
    }
    std::size_t outcomes() const {
        return static_cast<std::size_t>(std::count_if(events.begin(), events.end(), [](const std::string& e) {
            return e == "success" || e == "failed";
        }));
    }
    std::vector<int> rtts;
    std::vector<QHostAddress> servers;
    std::vector<bool> has_records;
    std::vector<std::string> events;
};

TEST_F(DnsPingerTest, AnAnswerEndsTheProbeWhateverItsCode) {
    struct Case {
        const char* name;
        bool check;
        int rcode;
        QByteArray records;
        int ancount;
        std::vector<std::string> events;
        bool has_records;
    };
    const Case cases[] = {
        {"name error, checked", true, 3, {}, 0, {"success", "dnsReply"}, false},
        {"A record, checked", true, 0, record(1, 4), 1, {"success", "dnsReply"}, true},
        {"A record, unchecked", false, 0, record(1, 4), 1, {"success"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DnsPinger pinger;
        pinger.check_ip_records = c.check;
        Outcomes o(pinger);
        pinger.ping(QHostAddress::LocalHost, 1000ms);
        const auto query = next();
        ASSERT_EQ(query.data().mid(2), DnsPinger::build_query(0, "example.com").mid(2));
        server_.writeDatagram(answer(id_of(query), c.rcode, c.ancount, c.records), query.senderAddress(),
                              query.senderPort());
        ASSERT_TRUE(corvane_test::run_until([&] { return o.outcomes() == 1; }));
        corvane_test::run_for(30ms);
        EXPECT_EQ(o.events, c.events);
        if (c.check) {
            EXPECT_EQ(o.has_records[0], c.has_records);
            EXPECT_EQ(o.servers[0], QHostAddress::LocalHost);
        }
    }
}

TEST_F(DnsPingerTest, AnswersThatMayNotEndTheProbe) {
    struct Case {
        const char* name;
        int id_offset;
        const char* from;
        quint16 from_port;  // 0: port 53
    };
    const Case cases[] = {
        {"another id", 1, "127.0.0.1", 0},
        {"the right id from another port", 0, "127.0.0.1", 5353},
        {"the right id from another address", 0, "127.0.0.2", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DnsPinger pinger;
        Outcomes o(pinger);
        pinger.ping(QHostAddress::LocalHost, 200ms);
        const auto query = next();
        QUdpSocket other;
        QUdpSocket* sender = &server_;
        if (c.from_port != 0 || std::string(c.from) != "127.0.0.1") {
            ASSERT_TRUE(other.bind(QHostAddress(c.from), c.from_port != 0 ? c.from_port : 53));
            sender = &other;
        }
        sender->writeDatagram(answer(static_cast<std::uint16_t>(id_of(query) + c.id_offset), 0, 0, {}),
                              query.senderAddress(), query.senderPort());
        ASSERT_TRUE(corvane_test::run_until([&] { return o.outcomes() == 1; }));
        EXPECT_EQ(o.events, (std::vector<std::string>{"failed"}));
    }
}

TEST_F(DnsPingerTest, ProbesMatchTheirOwnIdsAndIdsWrap) {
    DnsPinger pinger;
    pinger.setNextQueryIdForTesting(65535);
    Outcomes o(pinger);
    pinger.ping(QHostAddress::LocalHost, 2000ms);
    const auto first = next();
    pinger.ping(QHostAddress::LocalHost, 2000ms);
    const auto second = next();
    EXPECT_EQ(id_of(first), 65535);
    EXPECT_EQ(id_of(second), 0);
    // The answers come in reverse order, the second after a short pause.
    server_.writeDatagram(answer(0, 0, 0, {}), second.senderAddress(), second.senderPort());
    ASSERT_TRUE(corvane_test::run_until([&] { return o.outcomes() == 1; }));
    corvane_test::run_for(30ms);
    server_.writeDatagram(answer(65535, 0, 0, {}), first.senderAddress(), first.senderPort());
    ASSERT_TRUE(corvane_test::run_until([&] { return o.outcomes() == 2; }));
    EXPECT_EQ(o.events, (std::vector<std::string>{"success", "success"}));
    EXPECT_GE(o.rtts[1], o.rtts[0] + 30);
}

TEST_F(DnsPingerTest, AShortDatagramAheadOfAGoodAnswerDelaysItOnly) {
    DnsPinger pinger;
    Outcomes o(pinger);
    pinger.ping(QHostAddress::LocalHost, 1000ms);
    const auto query = next();
    server_.writeDatagram(QByteArray(11, '\0'), query.senderAddress(), query.senderPort());
    server_.writeDatagram(answer(id_of(query), 0, 0, {}), query.senderAddress(), query.senderPort());
    ASSERT_TRUE(corvane_test::run_until([&] { return o.outcomes() == 1; }));
    EXPECT_EQ(o.events, (std::vector<std::string>{"success"}));
}

TEST_F(DnsPingerTest, DestroyedPingerStaysSilent) {
    auto pinger = std::make_unique<DnsPinger>();
    Outcomes o(*pinger);
    pinger->ping(QHostAddress::LocalHost, 50ms);
    pinger.reset();
    corvane_test::run_for(150ms);
    EXPECT_TRUE(o.events.empty());
}

}  // namespace

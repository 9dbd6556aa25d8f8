#include "client/divert/domain_name_server.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <QTemporaryDir>

#include <algorithm>

#include "client/app/diagnostics.h"
#include "client/platform/base/last_error.h"
#include "client/platform/base/system_api.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"
#include "client/platform/net/proxy_conn.h"
#include "tests/client/divert/divert_test_support.h"
#include "tests/standins/diagnostics_server.h"
#include "tests/standins/dns/dns_server.h"

using namespace corvane;
using namespace dns_standin;
using divert_test::LogRecorder;

namespace {

using Bytes = std::vector<std::uint8_t>;
using boost::asio::ip::make_address;

// The model's journal in a folder of its own, for every test here.
class ModelRoot : public ::testing::Environment {
public:
    void SetUp() override { SystemModel::set_root(dir.path().toStdString()); }
    // The root is cleared while the folder still exists; dir deletes it when the environment
    // itself is destroyed.
    void TearDown() override { SystemModel::set_root({}); }
    QTemporaryDir dir;
};
// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// environment, so nothing here deletes it.
const auto* const model_root = ::testing::AddGlobalTestEnvironment(new ModelRoot);

// The tests vary just the remote port, which decides whether a packet is taken for a DNS reply.
ProxyConn from_port(std::uint16_t remote_port) {
    return ProxyConn(17, 50000, remote_port, make_address("10.0.0.2"), make_address("192.0.2.53"));
}

std::vector<std::string> v4(domain_name_server::SniffedRecord& record) {
    std::shared_lock lock(record.ipv4_lock);
    std::vector<std::string> out;
    for (const auto& a : record.ipv4_addresses) {
        out.push_back(a.to_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The IPv6 addresses have a lock of their own, so this takes ipv6_lock and not the one v4 holds.
std::vector<std::string> v6(domain_name_server::SniffedRecord& record) {
    std::shared_lock lock(record.ipv6_lock);
    std::vector<std::string> out;
    for (const auto& a : record.ipv6_addresses) {
        out.push_back(a.to_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

class DomainNameServerSniffing : public ::testing::Test {
protected:
    // Asks the stand-in over UDP and hands the answer to the hook as if it
    // came from port 53.
    Bytes sniff(const std::string& name, std::uint16_t type = kA) {
        const auto reply = ask(dns.port(), encode(query(++id, name, type)));
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method
        // returns the reply.
        EXPECT_FALSE(reply.empty()) << name;
        EXPECT_FALSE(server->filter_inbound(from_port(53), reply).has_value());
        return reply;
    }

    DnsServer dns;
    std::uint16_t id = 0;
    // Making the server flushes the DNS cache, which is logged. Tests that check the log therefore
    // take their fresh recorder in the test body, after this has run.
    std::shared_ptr<DomainNameServer> server = std::make_shared<DomainNameServer>();
    // Must stay declared after server: members are initialised in declaration order, and both
    // records come from it.
    std::shared_ptr<domain_name_server::SniffedRecord> cdn = server->watch_domain("*.cdn.example");
    std::shared_ptr<domain_name_server::SniffedRecord> game = server->watch_domain("game.example");
};

TEST_F(DomainNameServerSniffing, AnswersFillTheWatchedRecords) {
    Entry chain;
    // The addresses belong to host.other.example, which no watched template covers, so they can
    // reach the record only by way of the question's name.
    chain.answers = {cname("", "edge.cdn.example"), cname("edge.cdn.example", "host.other.example"),
                     a("host.other.example", "198.51.100.7"), a("host.other.example", "198.51.100.8")};
    dns.set("files.cdn.example", kA, chain);
    Entry v6_entry;
    v6_entry.answers = {aaaa("", "2001:db8::7")};
    dns.set("files.cdn.example", kAaaa, v6_entry);
    Entry mixed;
    auto odd = a("", "203.0.113.5");
    odd.rdata.push_back(0);  // RDLENGTH 5
    auto chaos = a("", "203.0.113.6");
    chaos.klass = kCh;
    mixed.answers = {odd, chaos, a("", "203.0.113.9")};
    mixed.rcode = kNxDomain;  // not looked at
    dns.set("game.example", kA, mixed);

    sniff("files.cdn.example");
    sniff("files.cdn.example", kAaaa);
    sniff("files.cdn.example");  // the same addresses again
    sniff("game.example");
    // The CNAME chain is credited to the question's name.
    EXPECT_EQ(v4(*cdn), (std::vector<std::string>{"198.51.100.7", "198.51.100.8"}));
    EXPECT_EQ(v6(*cdn), std::vector<std::string>{"2001:db8::7"});
    EXPECT_EQ(v4(*game), std::vector<std::string>{"203.0.113.9"});
    EXPECT_TRUE(v6(*game).empty());
}

TEST_F(DomainNameServerSniffing, RecordsNothingForWhatItMustNotRead) {
    auto& log = LogRecorder::fresh();
    Entry many;
    for (int i = 0; i < 20; ++i) {
        many.answers.push_back(a("", "192.0.2." + std::to_string(i)));
    }
    dns.set("unwatched.example", kA, many);
    dns.set("cdn.example", kA, many);  // the wildcard's base is not covered
    Entry empty_with_authority;
    // The reply has a record, but in the authority section, which must not be read as an answer.
    empty_with_authority.authority = {soa("example")};
    dns.set("zero.cdn.example", kA, empty_with_authority);
    sniff("unwatched.example");
    sniff("cdn.example");
    sniff("zero.cdn.example");
    sniff("nxdomain.cdn.example");

    Entry plain;
    plain.answers = {a("", "192.0.2.200")};
    dns.set("x.cdn.example", kA, plain);
    // Sent unchanged from port 53, this reply would be recorded. Each variant below spoils one
    // thing, so that alone explains why nothing is kept.
    const auto reply = ask(dns.port(), encode(query(7, "x.cdn.example")));
    EXPECT_FALSE(server->filter_inbound(from_port(5353), reply).has_value());  // not port 53
    auto as_query = reply;
    // The top bit of byte 2 is the QR flag; with it cleared the same bytes are a query, not a
    // response.
    as_query[2] &= 0x7F;
    server->filter_inbound(from_port(53), as_query);
    // The first 12 bytes are the DNS header alone: its counts still announce a question and an
    // answer that do not follow.
    server->filter_inbound(from_port(53), Bytes(reply.begin(), reply.begin() + 12));
    server->filter_inbound(from_port(53), Bytes{});

    EXPECT_TRUE(v4(*cdn).empty());
    EXPECT_TRUE(v4(*game).empty());
    EXPECT_TRUE(log.take().empty());
}

TEST_F(DomainNameServerSniffing, TruncationStopsButKeepsWhatWasRead) {
    Entry cut;
    // The total is 73 bytes. The ten bytes left of the third record are its name pointer, type,
    // class and TTL, so the cut falls just before RDLENGTH.
    cut.answers = {a("", "192.0.2.1"), a("", "192.0.2.2"), a("", "192.0.2.3")};
    // Header 12, question "t.cdn.example" 15 + 4, each record 16: the third is cut.
    cut.truncate_to = 12 + 19 + 16 * 2 + 10;
    dns.set("t.cdn.example", kA, cut);
    Entry overlong;
    auto bad = a("", "192.0.2.9");
    bad.rdlength = 200;
    overlong.answers = {a("", "192.0.2.4"), bad, a("", "192.0.2.5")};
    dns.set("o.cdn.example", kA, overlong);
    sniff("t.cdn.example");
    sniff("o.cdn.example");
    EXPECT_EQ(v4(*cdn), (std::vector<std::string>{"192.0.2.1", "192.0.2.2", "192.0.2.4"}));
}

TEST_F(DomainNameServerSniffing, LogsEachSniffedAddressAtDebug) {
    Entry both;
    both.answers = {a("", "192.0.2.10"), aaaa("", "2001:db8::10")};
    dns.set("game.example", 0, both);
    auto& log = LogRecorder::fresh();
    sniff("game.example");
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (divert_test::Line{Log::Debug, "[DNS] Sniffed IPv4: game.example -> 192.0.2.10"}));
    EXPECT_EQ(lines[1], (divert_test::Line{Log::Debug, "[DNS] Sniffed IPv6: game.example -> 2001:db8::10"}));
}

// Compares pointers: asking again for a template gives the same record, so its watchers share the
// addresses.
TEST_F(DomainNameServerSniffing, WatchingTemplates) {
    EXPECT_EQ(server->watch_domain("game.example"), game);
    EXPECT_EQ(server->watch_domain("*.cdn.example"), cdn);
    EXPECT_EQ(server->watch_domain("*"), nullptr);
    // Records outlive the server.
    server.reset();
    EXPECT_TRUE(v4(*game).empty());
}

// The flush acts on the model (journalled) and tells the diagnostics link.
TEST(DnsCacheFlush, OutcomesTable) {
    struct Case {
        const char* what;
        // Null in two rows for different reasons: the first row installs no table, the second
        // installs one that lacks the entry.
        DnsFlushResolverCacheFn flush;
        std::vector<divert_test::Line> log;
        bool message_sent;
    };
    // Static, so that the lambda below can count without a capture and still convert to a plain
    // function pointer.
    static std::atomic<int> calls{0};
    const Case cases[] = {
        {"real entry (model)",
         nullptr,
         {{Log::Info, "[SystemModel] DNS resolver cache flushed"}, {Log::Debug, "Windows DNS Cache cleared"}},
         true},
        {"entry missing", nullptr, {{Log::Warning, "No function found to flush Windows DNS Cache"}}, false},
        {"entry fails",
         [] {
             ++calls;
             set_last_error(1460);
             return false;
         },
         {{Log::Error, "Cannot flush Windows DNS Cache (error 1460)"}},
         false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        DiagnosticsServer diagnostics({Diagnostics::protocol_word() + " v1\n"});
        struct NoUi : Diagnostics::Ui {
            void wait_for_connect(const QFuture<void>& task) override {
                // waitForFinished is not const, so it needs a copy; copies of a QFuture share the
                // same state.
                QFuture<void> copy = task;
                copy.waitForFinished();
            }
            void show_connect_error(const QString&) override {}
            void show_send_error(const QString&) override {}
        };
        auto link = std::make_shared<Diagnostics>(std::make_unique<NoUi>());
        ASSERT_TRUE(link->connect(diagnostics.address()));
        Diagnostics::set_instance_for_tests(link);
        if (i > 0) {
            SystemApi table;
            table.DnsFlushResolverCache = c.flush;
            SystemApi::override_for_tests(&table);
        }
        const auto journal_before = SystemModel::journal().entries().size();
        auto& log = LogRecorder::fresh();

        flush_windows_dns_cache();

        // Put back before the checks, because a failing ASSERT leaves the test at once and would
        // keep the override for later tests.
        SystemApi::override_for_tests(nullptr);
        EXPECT_EQ(log.take(), c.log) << c.what;
        const auto journal = SystemModel::journal().entries();
        if (i == 0) {
            ASSERT_EQ(journal.size(), journal_before + 1) << c.what;
            EXPECT_EQ(journal.back(), "DNS resolver cache flushed");
        } else {
            EXPECT_EQ(journal.size(), journal_before) << c.what;
        }
        // Sent after the flush, the marker shows where its messages end, so a missing
        // dns_cache_clear is noticed without waiting for a timeout.
        Diagnostics::send("marker", "");
        const auto frames = diagnostics.wait_for_frames(c.message_sent ? 2 : 1);
        Diagnostics::set_instance_for_tests(nullptr);
        std::vector<std::string> types;
        for (const auto& frame : frames) {
            if (frame.type != "log") {
                types.push_back(frame.type);
            }
        }
        const auto expected = c.message_sent ? std::vector<std::string>{"dns_cache_clear", "marker"}
                                             : std::vector<std::string>{"marker"};
        EXPECT_EQ(types, expected) << c.what;
        if (c.message_sent) {
            EXPECT_EQ(frames.front().payload, "");
        }
    }
    // The failing entry ran once over the whole table: a failure is not retried.
    EXPECT_EQ(calls.load(), 1);
}

TEST(DnsCacheFlush, MakingTheServerFlushes) {
    const auto before = SystemModel::journal().entries().size();
    auto server = std::make_shared<DomainNameServer>();
    EXPECT_EQ(SystemModel::journal().entries().size(), before + 1);
}

}  // namespace

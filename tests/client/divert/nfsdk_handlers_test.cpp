// The NetFilter back-end's handlers over the in-process driver model: connect
// requests redirected, blocked or shaped; UDP sockets tracked and their
// datagrams judged once per remote address, queued for the local server or
// posted on; the inbound DNS rewrite; the closing of connections when an
// app changes or a socket closes; the local server's use of the blocks the
// handlers file; the rule list and the packet sniffer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <boost/asio/ip/address.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "client/app/connection.h"
#include "client/apps/proxy_rule.h"
#include "client/core/disk_storage.h"
#include "client/divert/game_redirector.h"
#include "client/divert/traffic_shaper.h"
#include "client/log/log.h"
#include "client/platform/model/system_model.h"
#include "compat/netfilter/nf_driver_file.h"
#include "tests/client/divert/divert_test_support.h"
#include "tests/client/divert/frames.h"
#include "tests/client/divert/nfsdk_test_support.h"
#include "tests/client/proxy/scripted_core.h"
#include "tests/standins/dns/dns_message.h"

namespace corvane {
namespace {

namespace fake = nfapi::fake;
using divert_test::LogRecorder;
using nfsdk_test::address_of;
using nfsdk_test::connect_request;
using nfsdk_test::NfRig;
using nfsdk_test::socket_address;
using nfsdk_test::udp_socket;
using winpkf_test::make_app;
using winpkf_test::owner;

// SetUp registers a process name for these two pids. The tests also use pid 1, which is the
// program itself, and pid 0, which is a socket reported without an owner.
constexpr std::uint32_t kGamePid = 100;
constexpr std::uint32_t kOtherPid = 200;

// Counts the lines that contain the text, a line once however often the text occurs in it. A
// negative level, the default, skips the level check. Tests use this where the number of log lines
// matters, and LogRecorder::contains where one line is enough.
int count_lines(const std::vector<divert_test::Line>& lines, const std::string& part, int level = -1) {
    int n = 0;
    for (const auto& line : lines) {
        if (line.text.find(part) != std::string::npos && (level < 0 || line.level == level)) ++n;
    }
    return n;
}

// A packed record's field as a value: the checks take references, which a
// field at a misaligned address cannot bind.
template <typename T>
T value_of(T field) {
    return field;
}

// A rule's process name. The record is packed, its name at an odd offset:
// copied out as bytes rather than read through a char16_t pointer.
std::u16string process_name(const nfapi::NF_RULE_EX& rule) {
    char16_t units[nfapi::NF_MAX_PROCESS_NAME] = {};
    std::memcpy(units, reinterpret_cast<const unsigned char*>(&rule) + offsetof(nfapi::NF_RULE_EX, processName),
                sizeof units);
    // A name that fills the whole array has no terminator. std::find then returns the end of the
    // array and all NF_MAX_PROCESS_NAME units are taken, so nothing is read past it.
    return std::u16string(units, std::find(std::begin(units), std::end(units), u'\0'));
}

// A real shaper over the model's flow control, limiting what passes.
struct ShaperRig {
    // A constructor cannot use the ASSERT macros, since they return from the function they stand
    // in. A storage that fails to open is therefore recorded as a failure, and the construction
    // goes on.
    ShaperRig() {
        QString error;
        EXPECT_TRUE(storage.open(QDir(dir.path()), error)) << error.toStdString();
        shaper = std::make_shared<TrafficShaper>(io, storage, [] { return DivertDriver::nfsdk; });
        shaper->set_enabled(true);
        // 2u << 20 is 2 * 1048576 = 2097152. The shaping tests need the shaper both enabled and
        // given a limit before the diversion asks it about a connection.
        shaper->set_speed_limit(0, 2u << 20);
    }
    // The order of the members matters, because they are destroyed from the last to the first: the
    // shaper's reference goes before the I/O context and the storage it was built on, and the
    // directory that holds the storage goes last.
    QTemporaryDir dir;
    DiskStorage storage;
    boost::asio::io_context io;
    std::shared_ptr<TrafficShaper> shaper;
};

// Calls the handlers directly from the test's own thread, as the driver would, without start()
// unless a test says so. Results are read from the shared control blocks in rig.pcbs, from the
// fake driver's lists, from what the rig recorded as reset or closed, and from the log.
// rig.apps[0] is the game's app and rig.apps[1] the other program's.
class NfsdkHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        log = &LogRecorder::fresh();
        Log::create();
        // The narrow rules stand above the general one. A flow of game.exe to port 80 matches both
        // "pass" and "proxify", and the tests expect it to pass; port 9999 is dropped, and a port
        // such as 7000 falls through to "proxify". No rule names a protocol, so the same table
        // serves the TCP and the UDP tests.
        rig.apps.push_back(make_app(1,
                                    "pass { file: game.exe; remote_port: 80; }\n"
                                    "drop { file: game.exe; remote_port: 9999; }\n"
                                    "proxify { file: game.exe; }\n"));
        // This app covers UDP to port 3000 alone. A TCP connect of other.exe therefore matches no
        // app, which the tests use as the "<no-app>" case.
        rig.apps.push_back(make_app(2, "proxify udp { file: other.exe; remote_port: 3000; }"));
        // The names are registered as full paths, one with backslashes and capitals and one with
        // forward slashes. The tests expect the bare lower-case "game.exe" and "other.exe", so
        // both separators and the change of case are covered here.
        fake::set_process_name(kGamePid, u"C:\\Games\\Game\\GAME.EXE");
        fake::set_process_name(kOtherPid, u"/opt/other/other.exe");
        rig.env.ipv6_final_servers = {7};
        // Builds the diversion from the apps and the environment set up so far. A test that adds
        // an app or a shaper later calls make() again, and must create its UDP sockets after that,
        // because the tracked sockets belong to the diversion.
        rig.make();
    }

    // A tracked UDP socket of the game at 192.168.77.1:<port>.
    void game_socket(std::uint64_t id, std::uint16_t port, std::uint32_t pid = kGamePid) {
        // The pid can be another program's, despite the method's name:
        // DecisionLineNamesTheRangeThatPassedAFlow passes kOtherPid through it.
        auto info = udp_socket(pid, "192.168.77.1", port);
        rig.thread->udpCreated(id, &info);
    }
    void send(std::uint64_t id, const char* to, std::uint16_t port, const std::string& data,
              nfapi::NF_UDP_OPTIONS* options = nullptr) {
        // The remote address is a local buffer that is gone when the call returns, so the queue
        // tests also show that a queued datagram carries its own copy of the address.
        const auto remote = socket_address(to, port);
        rig.thread->udpSend(id, remote.data(), data.data(), static_cast<int>(data.size()), options);
    }
    void receive(std::uint64_t id, const char* from, std::uint16_t port, const std::vector<std::uint8_t>& data) {
        const auto remote = socket_address(from, port);
        rig.thread->udpReceive(id, remote.data(), reinterpret_cast<const char*>(data.data()),
                               static_cast<int>(data.size()), nullptr);
    }
    std::size_t queued() {
        // Takes upstream_mutex itself. A test that goes on to read the queue's entries calls this
        // before it takes the same lock, since locking it twice on one thread would hang.
        std::lock_guard lock(rig.pcbs->upstream_mutex);
        return rig.pcbs->upstream_queue.size();
    }

    // A real shaper for the diversion made next; it outlives the diversion,
    // whose teardown still reaches it and its I/O context.
    ShaperRig& with_shaper() {
        // Replaces the shaper and stores it in the environment, no more. The diversion made in
        // SetUp does not have it, so the caller must call rig.make() next.
        shaper_rig.emplace();
        rig.env.traffic_shaper = shaper_rig->shaper;
        return *shaper_rig;
    }

    LogRecorder* log = nullptr;
    std::optional<ShaperRig> shaper_rig;  // before `rig`: destroyed after it
    NfRig rig;
};

// --- TCP connect requests ----------------------------------------------------

TEST_F(NfsdkHandlers, ConnectRequestsAreRedirectedBlockedOrLeftAsATable) {
    // flag is the filteringFlag expected after the call, and target with target_port is the
    // address expected in the request afterwards. For a flow that is not redirected, the target
    // equals the remote address that went in.
    struct Case {
        const char* name;
        std::uint32_t pid;
        const char* local;
        const char* remote;
        std::uint16_t port;
        std::uint32_t flag;
        const char* target;
        std::uint16_t target_port;
    };
    const Case cases[] = {
        {"proxified IPv4 goes to the IPv4 listener", kGamePid, "192.168.77.1", "192.168.77.2", 7000, 0, "127.0.0.1", 5001},
        {"proxified IPv6 goes to the IPv6 listener", kGamePid, "3fff:77::1", "3fff:77::2", 7000, 0, "::1", 5002},
        {"drop refuses the connect", kGamePid, "192.168.77.1", "192.168.77.2", 9999, 1, "192.168.77.2", 9999},
        {"pass goes direct", kGamePid, "192.168.77.1", "192.168.77.2", 80, 0, "192.168.77.2", 80},
        {"the program's own connection is not touched", 1, "192.168.77.1", "192.168.77.2", 7000, 0, "192.168.77.2",
         7000},
        {"another program goes direct", kOtherPid, "192.168.77.1", "192.168.77.2", 7000, 0, "192.168.77.2", 7000},
    };
    // One number serves as the local port and as the connection id. It is raised before use, so
    // the first case gets 41001. Each case thus has a block key of its own, and the block's
    // endpoint_id can be checked against the same number.
    std::uint16_t local_port = 41000;
    for (const auto& c : cases) {
        auto info = connect_request(c.pid, c.local, ++local_port, c.remote, c.port);
        rig.thread->tcpConnectRequest(local_port, &info);
        EXPECT_EQ(info.filteringFlag, c.flag) << c.name;
        EXPECT_EQ(address_of(info.remoteAddress), std::make_pair(std::string(c.target), c.target_port)) << c.name;
        std::shared_lock lock(rig.pcbs->tcp_lock);
        const bool v4 = boost::asio::ip::make_address(c.remote).is_v4();
        // The first part of the key is 1 for IPv4 and 0 for IPv6, so the same local port can be
        // filed once for each family.
        const auto block = rig.pcbs->tcp_blocks.find(TcpControlBlockKey{std::uint8_t(v4 ? 1 : 0), local_port});
        // Whether a block is expected follows from the table: the target differs from the remote
        // address in the two proxified cases alone. The drop, pass and untouched cases must leave
        // no block behind.
        const bool redirected = std::string(c.target) != c.remote;
        // This has to be an ASSERT, because the checks below dereference the iterator when a
        // redirect was expected.
        ASSERT_EQ(block != rig.pcbs->tcp_blocks.end(), redirected) << c.name;
        if (redirected) {
            // The block remembers what the game asked for.
            EXPECT_EQ(block->second.conn.dst_addr.to_string(), c.remote) << c.name;
            EXPECT_EQ(block->second.conn.dst_port, c.port) << c.name;
            EXPECT_EQ(block->second.endpoint_id, local_port) << c.name;
            EXPECT_EQ(block->second.app, rig.apps[0].get()) << c.name;
            EXPECT_EQ(block->second.owner->name, L"game.exe") << c.name;
        }
    }
    const auto lines = log->take();
    EXPECT_EQ(count_lines(lines, "-> proxify", Log::Info), 2);
    EXPECT_EQ(count_lines(lines, "[game.exe (pid 100) / Game 1] -> drop"), 1);
    // Four of the six cases come from pid 100: the two proxified ones, the drop and the pass. The
    // cases of pid 1 and pid 200 are not in this count.
    EXPECT_EQ(count_lines(lines, "connection from PID 100 (game.exe) - from_kernel=1"), 4);
}

// In an IPv6 socket address the flow information lies at offset 4, the address at 8 and the scope
// id at 24. A redirect has to overwrite the port and the address in place; building a fresh
// address structure would clear the other two fields.
TEST_F(NfsdkHandlers, Ipv6RedirectKeepsFlowInfoAndScope) {
    auto info = connect_request(kGamePid, "3fff:77::1", 41000, "3fff:77::2", 7000);
    const std::uint32_t flow_info = 0x01020304, scope = 9;
    std::memcpy(info.remoteAddress + 4, &flow_info, 4);
    std::memcpy(info.remoteAddress + 24, &scope, 4);
    rig.thread->tcpConnectRequest(5, &info);
    std::uint32_t kept_flow = 0, kept_scope = 0;
    std::memcpy(&kept_flow, info.remoteAddress + 4, 4);
    std::memcpy(&kept_scope, info.remoteAddress + 24, 4);
    EXPECT_EQ(kept_flow, flow_info);
    EXPECT_EQ(kept_scope, scope);
    EXPECT_EQ(address_of(info.remoteAddress).first, "::1");
}

// A flow to a never-diverted range is passed before any app is looked at:
// its decision line names the range, not "<no-app>" or the game.
TEST_F(NfsdkHandlers, DecisionLineNamesTheRangeThatPassedAFlow) {
    struct Case {
        const char* name;
        bool tcp;
        std::uint32_t pid;
        const char* local;
        const char* remote;
        std::string line;
    };
    const Case cases[] = {
        {"private IPv4", true, kGamePid, "192.168.77.1", "10.1.2.3",
         "-> 10.1.2.3:7000 [game.exe (pid 100) / <never diverted: 10.0.0.0/8>] -> pass"},
        {"shared address space, another program", true, kOtherPid, "192.168.77.1", "100.64.9.9",
         "-> 100.64.9.9:7000 [other.exe (pid 200) / <never diverted: 100.64.0.0/10>] -> pass"},
        {"link-local IPv6", true, kGamePid, "fe80::1", "fe80::2",
         "-> fe80::2:7000 [game.exe (pid 100) / <never diverted: fe80::/10>] -> pass"},
        {"multicast datagram", false, kGamePid, "192.168.77.1", "224.0.0.251",
         "-> 224.0.0.251:7000 [game.exe (pid 100) / <never diverted: 224.0.0.0/4>] -> pass"},
    };
    std::uint16_t id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the recorder, so that the counts below see this case's lines and not those of
        // earlier flows.
        log->take();
        ++id;
        if (c.tcp) {
            auto info = connect_request(c.pid, c.local, static_cast<std::uint16_t>(44000 + id), c.remote, 7000);
            rig.thread->tcpConnectRequest(id, &info);
            EXPECT_EQ(info.filteringFlag, 0u);
        } else {
            // The UDP case needs a tracked socket first, because it is the first datagram to a
            // remote address that brings the decision line. A TCP connect is judged by the request
            // itself.
            game_socket(id, static_cast<std::uint16_t>(44000 + id), c.pid);
            send(id, c.remote, 7000, "x");
            // No queued datagram means that it was not taken for the tunnel. The game's general
            // rule would proxify port 7000, so an empty queue shows that the range was looked at
            // before the rules.
            EXPECT_EQ(queued(), 0u);
        }
        const auto lines = log->take();
        EXPECT_EQ(count_lines(lines, c.line, Log::Info), 1);
        EXPECT_EQ(count_lines(lines, "<no-app>"), 0);
    }
    // An ordinary flow that no app claims still reads "<no-app>".
    auto info = connect_request(kOtherPid, "192.168.77.1", 45000, "192.168.77.2", 7000);
    // other.exe has a rule for UDP port 3000 only, so this TCP connect to an address outside the
    // never-diverted ranges reaches the apps and is claimed by none.
    rig.thread->tcpConnectRequest(100, &info);
    EXPECT_EQ(count_lines(log->take(), "[other.exe (pid 200) / <no-app>] -> pass", Log::Info), 1);
}

TEST_F(NfsdkHandlers, PassedConnectionIsShapedUnlessExceptedOrIgnored) {
    ShaperRig& shaping = with_shaper();
    rig.make();
    // The diversion is not started in this test, so the flow control that a start would set up is
    // created by hand. It is taken down again at the end by reset_flow_control().
    ASSERT_TRUE(shaping.shaper->init_flow_control());
    struct Case {
        const char* name;
        std::uint32_t pid;
        const char* remote;
        std::uint16_t port;
        bool shaped;
    };
    const Case cases[] = {
        {"passed by rule", kGamePid, "192.168.77.2", 80, true},
        {"passed, no app", kOtherPid, "192.168.77.2", 7000, true},
        {"ignored destination", kGamePid, "10.1.2.3", 80, false},
        {"proxified", kGamePid, "192.168.77.2", 7000, false},
        {"dropped", kGamePid, "192.168.77.2", 9999, false},
    };
    std::uint64_t id = 0;
    for (const auto& c : cases) {
        // The id is raised inside this expression and used again in the next statement, so port
        // 42001 goes with id 1, 42002 with id 2, and so on.
        auto info = connect_request(c.pid, "192.168.77.1", static_cast<std::uint16_t>(42000 + ++id), c.remote, c.port);
        rig.thread->tcpConnectRequest(id, &info);
        // Tests the one bit rather than the whole value, because the dropped case has another bit
        // set: its filteringFlag is 1 and must still count as not shaped.
        EXPECT_EQ((info.filteringFlag & TrafficShaper::kFlowControlFlag) != 0, c.shaped) << c.name;
        EXPECT_EQ(fake::tcp_flow_controls().count(id), c.shaped ? 1u : 0u) << c.name;
    }
    // The exception is written "OTHER.exe" while the process is known as "other.exe", so the
    // comparison must ignore case. The same connect was shaped in the table above; now its flag
    // stays 0 and no flow control is attached.
    shaping.shaper->set_exceptions({L"OTHER.exe"});
    auto excepted = connect_request(kOtherPid, "192.168.77.1", 43000, "192.168.77.2", 7000);
    rig.thread->tcpConnectRequest(99, &excepted);
    EXPECT_EQ(excepted.filteringFlag, 0u);
    EXPECT_EQ(fake::tcp_flow_controls().count(99), 0u);
    shaping.shaper->reset_flow_control();
}

TEST_F(NfsdkHandlers, GameRedirectorChangesTheDestinationOfIpv4ConnectsOnly) {
    class Dns : public DomainNameService {
    public:
        // Hands out the same two records for any name, so the test decides what the redirector
        // sees by filling them: the addresses observed for the watched name, and the address its
        // replacement resolves to.
        std::shared_ptr<domain_name_server::SniffedRecord> watch_domain(const std::string&) override { return sniffed; }
        std::shared_ptr<domain_name_server::SimpleRecord> resolve_domain(const std::string&) override { return target; }
        std::shared_ptr<domain_name_server::SniffedRecord> sniffed = std::make_shared<domain_name_server::SniffedRecord>();
        std::shared_ptr<domain_name_server::SimpleRecord> target = std::make_shared<domain_name_server::SimpleRecord>();
    };
    auto dns = std::make_shared<Dns>();
    dns->sniffed->ipv4_addresses.insert(boost::asio::ip::make_address_v4("192.168.77.5"));
    std::uint32_t target = 0;
    const auto bytes = boost::asio::ip::make_address_v4("192.168.77.2").to_bytes();
    // The bytes are copied as they stand, which leaves the integer in network byte order in memory
    // whatever the byte order of the machine. Assigning to_uint() would swap the octets on a
    // little-endian one.
    std::memcpy(&target, bytes.data(), 4);
    dns->target->resolved = domain_name_server::SimpleRecord::Resolution{
        target, std::chrono::system_clock::now() + std::chrono::hours(1)};
    // This redirector is never started, and it stands first in the app's list. The handler has to
    // step over it and still reach the started one behind it.
    auto stopped = std::make_shared<GameRedirector>("Game 1", "cdn.example", "never.example");
    auto started = std::make_shared<GameRedirector>("Game 1", "cdn.example", "mirror.example");
    started->start(dns);
    rig.apps[0]->cdn_redirectors.push_back(stopped);
    rig.apps[0]->cdn_redirectors.push_back(started);
    rig.make();

    auto info = connect_request(kGamePid, "192.168.77.1", 41000, "192.168.77.5", 443);
    rig.thread->tcpConnectRequest(1, &info);
    EXPECT_EQ(address_of(info.remoteAddress), std::make_pair(std::string("192.168.77.2"), std::uint16_t(443)));
    EXPECT_EQ(info.filteringFlag, 0u);
    {
        std::shared_lock lock(rig.pcbs->tcp_lock);
        EXPECT_TRUE(rig.pcbs->tcp_blocks.empty());  // redirected, not proxified
    }
    EXPECT_TRUE(log->contains("Redirected connection [TCP] 192.168.77.1:41000 -> 192.168.77.5:443 to 192.168.77.2"));

    // The same server address written as an IPv4-mapped IPv6 address. The request is an IPv6 one,
    // so the redirector must leave it alone even though the embedded IPv4 address is in its list.
    auto v6 = connect_request(kGamePid, "3fff:77::1", 41001, "::ffff:192.168.77.5", 443);
    rig.thread->tcpConnectRequest(2, &v6);
    EXPECT_NE(address_of(v6.remoteAddress).first, "192.168.77.2");
    started->stop();
}

// --- UDP sockets and datagrams ------------------------------------------------

TEST_F(NfsdkHandlers, SocketsAreTrackedWithAKnownOwnerOnly) {
    game_socket(1, 40000);
    auto unknown = udp_socket(0, "192.168.77.1", 40001);
    rig.thread->udpCreated(2, &unknown);  // no pid, no owner: untracked
    // The rig's owner table is keyed by local port. A socket created with pid 0 can still be
    // tracked when its port is found there, and then it gets the pid from the table; port 40001
    // has no entry.
    rig.owners[40002] = owner(kOtherPid, L"other.exe");
    auto by_cache = udp_socket(0, "192.168.77.1", 40002);
    rig.thread->udpCreated(3, &by_cache);
    ASSERT_EQ(rig.thread->nf_udp_endpoint_count(), 2u);
    EXPECT_EQ(rig.thread->nf_udp_endpoint(1)->owner->name, L"game.exe");
    EXPECT_EQ(rig.thread->nf_udp_endpoint(3)->owner->pid, kOtherPid);

    // The untracked socket is released from filtering at its first send, and the datagram goes out.
    send(2, "192.168.77.2", 7000, "hello");
    // The list holds id 2 alone: the send on the untracked socket turned filtering off for that
    // socket, and the two tracked ones are still filtered.
    EXPECT_EQ(fake::filtering_disabled(), std::vector<nfapi::ENDPOINT_ID>{2});
    ASSERT_EQ(fake::posted_sends().size(), 1u);
    EXPECT_TRUE(log->contains("Untracked UDP connection #2 ignored"));

    rig.thread->udpClosed(1, nullptr);
    rig.thread->udpClosed(1, nullptr);  // twice: nothing more
    EXPECT_EQ(rig.thread->nf_udp_endpoint_count(), 1u);
}

TEST_F(NfsdkHandlers, DatagramsAreQueuedPassedOrDroppedByTheFlowsDecision) {
    game_socket(1, 40000);
    // The fixed part of the options followed by three bytes of variable part, as optionsLength
    // says below. The structure alone has no room for the tail, so it is laid over a byte array.
    unsigned char options_bytes[nfapi::NF_UDP_OPTIONS_FIXED_SIZE + 3] = {};
    auto* options = reinterpret_cast<nfapi::NF_UDP_OPTIONS*>(options_bytes);
    options->flags = 7;
    options->optionsLength = 3;
    options_bytes[9] = 0xAA;
    options_bytes[11] = 0xBB;
    // The options go with this first, proxified datagram. The block filed for the flow must copy
    // them, since the driver's buffer need not outlive the call; the memcmp below checks the fixed
    // part and the three-byte tail.
    send(1, "192.168.77.2", 7000, "proxified", options);
    send(1, "192.168.77.2", 80, "passed");
    send(1, "192.168.77.2", 9999, "dropped");
    auto v6 = udp_socket(kGamePid, "3fff:77::1", 40010);
    rig.thread->udpCreated(2, &v6);
    send(2, "3fff:77::2", 7000, "proxified over IPv6");

    const auto sends = fake::posted_sends();
    // Of the four datagrams one is posted, two are queued, and the one to port 9999 turns up in
    // neither list, which is what a drop looks like here.
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].data, "passed");
    ASSERT_EQ(queued(), 2u);
    {
        // The lock is held for as long as the references into the queue are used, and its scope
        // ends before udp_mutex is taken, so the test never holds both.
        std::lock_guard lock(rig.pcbs->upstream_mutex);
        const auto& first = *rig.pcbs->upstream_queue[0];
        EXPECT_EQ(first.family, 4);
        EXPECT_EQ(first.app_port, 40000);
        // The string is built from the pointer and the size, because a datagram's data is not
        // required to end with a zero byte.
        EXPECT_EQ(std::string(first.data, static_cast<std::size_t>(first.size)), "proxified");
        EXPECT_EQ(address_of(first.remote), std::make_pair(std::string("192.168.77.2"), std::uint16_t(7000)));
        const auto& second = *rig.pcbs->upstream_queue[1];
        EXPECT_EQ(second.family, 6);
        EXPECT_EQ(second.app_port, 40010);
        EXPECT_EQ(address_of(second.remote), std::make_pair(std::string("3fff:77::2"), std::uint16_t(7000)));
    }
    std::lock_guard lock(rig.pcbs->udp_mutex);
    const auto block =
        rig.pcbs->udp_blocks.find(UdpControlBlockKey{40000, boost::asio::ip::make_address("192.168.77.2")});
    ASSERT_NE(block, rig.pcbs->udp_blocks.end());
    EXPECT_EQ(block->second.endpoint_id, 1u);
    EXPECT_EQ(block->second.app, rig.apps[0].get());
    ASSERT_TRUE(block->second.udp_options);
    EXPECT_EQ(std::memcmp(block->second.udp_options.get(), options_bytes, sizeof options_bytes), 0);
    EXPECT_TRUE(rig.thread->nf_udp_endpoint(1)->has_proxied_flows);
}

TEST_F(NfsdkHandlers, NewRemoteAddressIsDecidedAndLoggedOnceThenReused) {
    game_socket(1, 40000);
    for (int i = 0; i < 3; ++i) send(1, "192.168.77.2", 80, "x");
    send(1, "192.168.77.3", 80, "y");
    const auto lines = log->take();
    EXPECT_EQ(count_lines(lines, "[UDP] 192.168.77.1:40000 -> 192.168.77.2:80 [game.exe (pid 100) / Game 1] -> pass",
                          Log::Info),
              1);
    EXPECT_EQ(count_lines(lines, "-> 192.168.77.3:80", Log::Info), 1);
    EXPECT_EQ(rig.thread->nf_udp_endpoint(1)->flows.size(), 2u);
    EXPECT_EQ(fake::posted_sends().size(), 4u);

    // Disabling the app is not seen until the socket is reset.
    rig.apps[0]->disable();
    // This flow is new, so it is judged at this moment, while the app is disabled, and passes. The
    // verdict stays with the flow, which is why enabling the app again does not change the next
    // datagram.
    send(1, "192.168.77.2", 7000, "new flow: decided now");
    EXPECT_EQ(queued(), 0u);
    rig.apps[0]->enable();
    send(1, "192.168.77.2", 7000, "still the old decision");
    EXPECT_EQ(queued(), 0u);
    // Clears the stored decisions but keeps the socket tracked, so the next datagram is judged by
    // the app's present state and is queued.
    rig.thread->reset_udp_sockets();
    EXPECT_TRUE(rig.thread->nf_udp_endpoint(1)->flows.empty());
    send(1, "192.168.77.2", 7000, "decided anew");
    EXPECT_EQ(queued(), 1u);
}

TEST_F(NfsdkHandlers, DatagramToTheSocketItselfIsReinjected) {
    auto info = udp_socket(kGamePid, "127.0.0.1", 40000);
    rig.thread->udpCreated(1, &info);
    // The destination is the socket's own address and port. The game's general rule would match
    // it, yet the datagram has to be posted on and not queued for the tunnel.
    send(1, "127.0.0.1", 40000, "self");
    ASSERT_EQ(fake::posted_sends().size(), 1u);
    EXPECT_TRUE(log->contains("Reinjecting local datagram: [UDP] 127.0.0.1:40000 -> 127.0.0.1:40000 [game.exe (pid 100)]"));
    EXPECT_TRUE(rig.thread->nf_udp_endpoint(1)->has_ignored_destination == false);
}

TEST_F(NfsdkHandlers, ResetFiltersEverySocketAgainAndKeepsItsFlags) {
    game_socket(1, 40000);
    game_socket(2, 40001);
    send(1, "192.168.77.2", 7000, "proxified");
    send(2, "10.1.2.3", 80, "ignored");
    rig.thread->reset_udp_sockets();
    for (std::uint64_t id : {1u, 2u}) EXPECT_TRUE(rig.thread->nf_udp_endpoint(id)->flows.empty());
    EXPECT_TRUE(rig.thread->nf_udp_endpoint(1)->has_proxied_flows);
    EXPECT_TRUE(rig.thread->nf_udp_endpoint(2)->has_ignored_destination);
    EXPECT_TRUE(log->contains("Reset UDP socket #1 (game.exe (pid 100))"));
}

TEST_F(NfsdkHandlers, UpstreamQueueLimitsSizeAndCount) {
    game_socket(1, 40000);
    // 16384 bytes is the largest datagram the queue takes; the next one, a byte longer, is
    // discarded with a line of its own.
    send(1, "192.168.77.2", 7000, std::string(16384, 'a'));
    send(1, "192.168.77.2", 7000, std::string(16385, 'b'));
    EXPECT_EQ(queued(), 1u);
    EXPECT_TRUE(log->contains("[UDP] 192.168.77.1:40000 -> 192.168.77.2:7000 - discarding datagram with size 16385"));
    // The loop adds 1023 datagrams to the one already queued and so fills the queue to its limit
    // of 1024 exactly. Nothing takes datagrams out here, because the diversion is not running.
    for (int i = 1; i < 1024; ++i) send(1, "192.168.77.2", 7000, "d");
    EXPECT_EQ(queued(), 1024u);
    log->take();
    send(1, "192.168.77.2", 7000, "1025th");
    send(1, "192.168.77.2", 7000, "1026th");
    EXPECT_EQ(queued(), 1024u);
    // Two datagrams are dropped but one warning is logged, so a full queue does not flood the log.
    // The counter below still goes up by one for each of them; the 16385-byte datagram, refused
    // for its size, is not in it.
    EXPECT_EQ(count_lines(log->take(), "[Proxy] Upstream queue full, dropping datagrams", Log::Warning), 1);
    EXPECT_EQ(rig.thread->dropped_upstream_datagrams.load(), 2u);

    // The count is told when the run stops.
    QTemporaryDir root;
    // A start looks for the driver file under the system model's root, so a temporary root with a
    // valid file must be in place before start() can succeed.
    SystemModel::set_root(root.path().toStdString());
    ASSERT_TRUE(nfapi::model::write_driver_file(nfapi::model::driver_file_path(SystemModel::windows_folder())));
    with_shaper();
    // The next diversion counts from zero, while the full queue belongs to rig.pcbs and stays. The
    // one datagram sent to it is therefore dropped, and the total logged at the stop is 1 and not
    // 3.
    rig.thread.reset();
    auto thread = rig.make();
    game_socket(1, 40000);
    send(1, "192.168.77.2", 7000, "the queue is still full");
    ASSERT_TRUE(thread->start());
    thread->stop(true);
    EXPECT_TRUE(log->contains("[Proxy] Total dropped upstream datagrams: 1"));
}

TEST_F(NfsdkHandlers, ShapingFollowsTheSocketsDecisions) {
    ShaperRig& shaping = with_shaper();
    rig.make();
    ASSERT_TRUE(shaping.shaper->init_flow_control());
    game_socket(1, 40000);
    game_socket(2, 40001);
    // Drops the lines of the set-up, so that the two expected below come from the ten datagrams
    // alone, one line for each socket.
    log->take();
    // Each passed datagram is attached; the line comes once per socket, not
    // once per datagram.
    for (int i = 0; i < 5; ++i) {
        send(1, "192.168.77.2", 80, "passed");
        send(2, "192.168.77.2", 80, "passed");
    }
    EXPECT_TRUE(rig.thread->nf_udp_endpoint(1)->shaping);
    EXPECT_EQ(fake::udp_flow_controls().count(1), 1u);
    EXPECT_EQ(count_lines(log->take(), "[TrafficShaper] shape connection: [UDP]", Log::Debug), 2);
    // Shaping is a property of the whole socket, not of a flow. The first proxified datagram
    // therefore takes it off the socket, although the flow to port 80 is still a passed one.
    send(1, "192.168.77.2", 7000, "now proxified");
    EXPECT_FALSE(rig.thread->nf_udp_endpoint(1)->shaping);
    EXPECT_EQ(fake::udp_flow_controls().count(1), 0u);
    // A new remote address that passes by rule, on a socket that has proxied flows. Shaping must
    // not come back, or the socket's tunnel traffic would be slowed as well.
    send(1, "192.168.77.3", 80, "passed, but the socket proxifies");
    EXPECT_EQ(fake::udp_flow_controls().count(1), 0u);
    const auto lines = log->take();
    EXPECT_EQ(count_lines(lines, "[TrafficShaper] disable shaping on connection: [UDP]", Log::Debug), 1);
    EXPECT_EQ(count_lines(lines, "[TrafficShaper] shape connection:"), 0);
    shaping.shaper->reset_flow_control();
}

// --- inbound datagrams ---------------------------------------------------------

TEST_F(NfsdkHandlers, InboundDatagramsArePostedUnlessTheyBelongToAProxiedFlow) {
    game_socket(1, 40000);
    receive(1, "192.168.77.2", 7000, {1, 2, 3});
    receive(9, "192.168.77.2", 7000, {4});  // untracked socket
    receive(1, "192.168.77.2", 7000, {});   // empty
    // All three are posted, including the one of an untracked socket and the empty one. No tunnel
    // connection is filed yet, so nothing marks the remote address as proxied.
    EXPECT_EQ(fake::take_posted_receives().size(), 3u);

    libcorvane::CreateConnectionArgs args;
    libcorvane::BridgePoolStartupInfo startup;
    startup.descriptor = 77;
    auto connection = std::make_shared<Connection>(args, startup, rig.apps[0].get(), nullptr, false, false, std::nullopt);
    {
        std::lock_guard lock(rig.pcbs->udp_mutex);
        // The block keeps a weak reference to its connection, so the local shared pointer has to
        // stay alive for the flow to count as proxied. The index operator creates the block, as
        // none has been filed for this port.
        rig.pcbs->udp_blocks[UdpControlBlockKey{40000, boost::asio::ip::make_address("192.168.77.2")}].connection =
            connection;
    }
    // With an open tunnel connection for the pair of port and address, a datagram that comes
    // straight from the server is swallowed.
    receive(1, "192.168.77.2", 7000, {1, 2, 3});
    EXPECT_TRUE(fake::take_posted_receives().empty());
    // A closed connection no longer owns the flow, even while the block still names it, so the
    // same datagram reaches the game again.
    connection->closed = true;
    receive(1, "192.168.77.2", 7000, {1, 2, 3});
    EXPECT_EQ(fake::take_posted_receives().size(), 1u);
}

TEST_F(NfsdkHandlers, DnsAnswerOfACoveredNameIsRewrittenInACopy) {
    // The rule set has a DNS section besides its TCP rule. The answer is rewritten for a socket of
    // the game although this app proxifies nothing over UDP.
    rig.apps.push_back(make_app(3, "[dns] redirect a.example to 192.0.2.1;\nproxify tcp { file: game.exe; }"));
    rig.make();
    game_socket(1, 40000);
    auto original = dns_standin::encode(
        dns_standin::response_to(dns_standin::query(7, "a.example"), {dns_standin::a("a.example", "192.168.77.9")}));
    const auto kept = original;
    // The answer is recognised with source port 53. The handler receives a const buffer, and the
    // copy taken just before shows that the rewrite happens in memory of its own.
    receive(1, "192.168.77.53", 53, original);
    EXPECT_EQ(original, kept);  // the driver's buffer is never written
    auto posted = fake::take_posted_receives();
    ASSERT_EQ(posted.size(), 1u);
    auto message = dns_standin::decode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(posted[0].data.data()), posted[0].data.size()));
    ASSERT_TRUE(message);
    ASSERT_EQ(message->answers.size(), 1u);
    EXPECT_EQ(message->answers[0].rdata, (std::vector<std::uint8_t>{192, 0, 2, 1}));

    const auto aaaa = dns_standin::encode(dns_standin::response_to(dns_standin::query(8, "a.example", dns_standin::kAaaa),
                                                                   {dns_standin::aaaa("a.example", "3fff::9")}));
    // The redirect gives an IPv4 address only. An IPv6 answer for the same name is therefore
    // turned into "no such name" with its answers removed; left as it was, it would lead the game
    // around the redirect.
    receive(1, "192.168.77.53", 53, aaaa);
    posted = fake::take_posted_receives();
    ASSERT_EQ(posted.size(), 1u);
    message = dns_standin::decode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(posted[0].data.data()), posted[0].data.size()));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->rcode, dns_standin::kNxDomain);
    EXPECT_TRUE(message->answers.empty());

    const auto other = dns_standin::encode(
        dns_standin::response_to(dns_standin::query(9, "b.example"), {dns_standin::a("b.example", "192.168.77.9")}));
    receive(1, "192.168.77.53", 53, other);
    posted = fake::take_posted_receives();
    ASSERT_EQ(posted.size(), 1u);
    // A name the rule does not cover is compared byte for byte, so decoding the answer and
    // encoding it again, even to an equal message, would not do unless the bytes came out the
    // same.
    EXPECT_EQ(posted[0].data, std::string(other.begin(), other.end()));
}

// --- app changes and closed sockets --------------------------------------------

ConnectionInfo row(std::uint32_t pid, std::uint16_t local_port, const char* remote, std::uint16_t port) {
    // A row of the system's TCP table. Protocol 6 is TCP, and ProxyConn takes the two ports before
    // the two addresses, local first in both pairs.
    return ConnectionInfo{ProxyConn(6, local_port, port, boost::asio::ip::make_address("192.168.77.1"),
                                    boost::asio::ip::make_address(remote)),
                          pid};
}

TEST_F(NfsdkHandlers, EnablingAnAppResetsItsDirectConnectionsOnly) {
    fake::set_process_name(300, u"C:\\x\\third.exe");
    rig.apps.push_back(make_app(3, "proxify { file: third.exe; }"));
    rig.make();
    rig.system_tcp = {
        row(kGamePid, 41000, "192.168.77.2", 7000),  // the game, would be proxified: reset
        row(kGamePid, 41001, "192.168.77.2", 9999),  // the game, would be dropped: reset
        row(kGamePid, 41002, "192.168.77.2", 80),    // the game, pass: kept
        row(300, 41003, "192.168.77.2", 7000),       // another app's: kept
        row(1, 41004, "192.168.77.2", 7000),         // the program's own: kept
        row(kOtherPid, 41005, "192.168.77.2", 7000), // no rule for TCP: kept
    };
    // The app is switched off and on again, so the handler, called by hand on the next line but
    // one, finds it enabled and treats the call as a switch-on.
    rig.apps[0]->disable();
    rig.apps[0]->enable();
    rig.thread->on_app_status_changed(rig.apps[0].get());
    // Both resets are connections that the rules would not pass, one for "proxify" and one for
    // "drop". They went around the proxy or the rule while the app was off; after the reset the
    // game has to connect again and is judged by the driver's request.
    ASSERT_EQ(rig.reset.size(), 2u);
    EXPECT_EQ(rig.reset[0].conn.src_port, 41000);
    EXPECT_EQ(rig.reset[1].conn.src_port, 41001);
    EXPECT_TRUE(log->contains("Closing active connection: [TCP] 192.168.77.1:41001 -> 192.168.77.2:9999 - game.exe (pid 100) (verdict: drop)"));

    // With no app given, every app's connections that would not pass.
    rig.reset.clear();
    rig.thread->close_active_tcp_connections_to_proxify(nullptr);
    // The two of the game and the one of third.exe. The passed connection, the program's own and
    // the one without a TCP rule are left alone with or without an app.
    EXPECT_EQ(rig.reset.size(), 3u);
}

TEST_F(NfsdkHandlers, EnablingAnAppJudgesItsUdpSocketsAnew) {
    game_socket(1, 40000);
    rig.apps[0]->disable();
    send(1, "192.168.77.2", 7000, "direct while disabled");
    EXPECT_EQ(fake::posted_sends().size(), 1u);
    rig.apps[0]->enable();
    // The status change must clear the stored decisions. Without that the flow would keep the
    // "pass" it got while the app was disabled, and the second datagram would be posted and not
    // queued.
    rig.thread->on_app_status_changed(rig.apps[0].get());
    send(1, "192.168.77.2", 7000, "proxified now");
    EXPECT_EQ(fake::posted_sends().size(), 1u);
    EXPECT_EQ(queued(), 1u);
}

// A connection with just an app and a descriptor, which is what the closing paths look at. The
// caller must keep the returned pointer, since the control blocks refer to it weakly. The
// descriptor is how the test recognises the connection in rig.closed.
std::shared_ptr<Connection> tunnel_connection(App* app, std::size_t descriptor) {
    libcorvane::CreateConnectionArgs args;
    libcorvane::BridgePoolStartupInfo startup;
    startup.descriptor = descriptor;
    return std::make_shared<Connection>(args, startup, app, nullptr, false, false, std::nullopt);
}

TEST_F(NfsdkHandlers, DisablingAnAppClosesItsProxiedFlows) {
    // No redirected TCP flow: no walk of the system's table.
    rig.apps[0]->disable();
    rig.thread->on_app_status_changed(rig.apps[0].get());
    // Reading the system's TCP table is work that a switch-off can spare when no block is filed
    // for the app; walks counts the readings.
    EXPECT_EQ(rig.walks, 0);
    rig.apps[0]->enable();

    game_socket(1, 40000);
    send(1, "192.168.77.2", 7000, "proxified");
    auto game_flow = tunnel_connection(rig.apps[0].get(), 11);
    auto other_flow = tunnel_connection(rig.apps[1].get(), 12);
    {
        std::lock_guard lock(rig.pcbs->udp_mutex);
        rig.pcbs->udp_blocks[UdpControlBlockKey{40000, boost::asio::ip::make_address("192.168.77.2")}].connection =
            game_flow;
        // This block is created by the index operator and starts without an app, so the app is set
        // by hand. The game's block above was filed by the send and has its app already.
        auto& other = rig.pcbs->udp_blocks[UdpControlBlockKey{40100, boost::asio::ip::make_address("192.168.77.2")}];
        other.app = rig.apps[1].get();
        other.connection = other_flow;
    }
    auto connect = connect_request(kGamePid, "192.168.77.1", 41000, "192.168.77.2", 7000);
    // Files the TCP block for local port 41000, without which the switch-off would have no
    // redirected connection to look for.
    rig.thread->tcpConnectRequest(5, &connect);
    rig.system_tcp = {
        row(kGamePid, 41000, "127.0.0.1", 5001),    // the redirected connection: reset
        row(kOtherPid, 41000, "192.168.77.9", 80),  // same local port, any owner: reset
        row(kGamePid, 41001, "192.168.77.2", 80),   // other port: kept
    };
    // The disable comes before the call, because the handler chooses between the switch-on and the
    // switch-off path by the app's present state.
    rig.apps[0]->disable();
    rig.thread->on_app_status_changed(rig.apps[0].get());
    // The flow of the other app, descriptor 12, is still open. Closing goes by the app named in
    // the block, and both blocks have the same remote address, so matching on the address would
    // close too much.
    ASSERT_EQ(rig.closed.size(), 1u);
    EXPECT_EQ(rig.closed[0].descriptor, 11u);
    EXPECT_EQ(rig.closed[0].reason, "app was disabled");
    // The rows are matched by local port against the filed block for 41000. The row of the other
    // program shares that port and goes too; port 41001 has no block.
    EXPECT_EQ(rig.reset.size(), 2u);
    EXPECT_TRUE(rig.thread->nf_udp_endpoint(1)->flows.empty());
    EXPECT_TRUE(log->contains("[proxy] Connection to close found #5: [TCP] 192.168.77.1:41000 -> 192.168.77.2:7000"));
    EXPECT_TRUE(log->contains("Reset UDP socket #1 info (game.exe (pid 100))"));
}

TEST_F(NfsdkHandlers, ClosingAGameSocketClosesItsTunnelFlows) {
    game_socket(1, 40000);
    game_socket(2, 40001);
    send(1, "192.168.77.2", 7000, "proxified");
    send(2, "192.168.77.2", 80, "passed");
    auto flow = tunnel_connection(rig.apps[0].get(), 21);
    {
        std::lock_guard lock(rig.pcbs->udp_mutex);
        rig.pcbs->udp_blocks[UdpControlBlockKey{40000, boost::asio::ip::make_address("192.168.77.2")}].connection = flow;
    }
    // This socket had a passed flow and no tunnel connection, so its close must not touch
    // anything. Closing socket 1 then finds the block by local port 40000 and closes descriptor
    // 21.
    rig.thread->udpClosed(2, nullptr);
    EXPECT_TRUE(rig.closed.empty());
    rig.thread->udpClosed(1, nullptr);
    ASSERT_EQ(rig.closed.size(), 1u);
    EXPECT_EQ(rig.closed[0].descriptor, 21u);
    EXPECT_EQ(rig.closed[0].reason, "app socket closed");
}

// --- the local server beside the handlers -----------------------------------------

// The handlers file the game's connects for the local server beside them;
// the game's sockets connect to its listener from 127.0.0.1, as redirected.
class NfsdkLocalServer : public NfsdkHandlers {
protected:
    // The game's connect from the port to 192.168.77.2:7000, as the driver
    // asks for each new socket; true when it is sent to the local server.
    bool connect_requested(std::uint16_t port) {
        auto info = connect_request(kGamePid, "127.0.0.1", port, "192.168.77.2", 7000);
        // The driver's id is raised for each request, so a second connect from the same port comes
        // as a different socket. That difference is all that tells the new connect from the
        // earlier one.
        rig.thread->tcpConnectRequest(++socket_id, &info);
        return address_of(info.remoteAddress) == std::make_pair(std::string("127.0.0.1"), std::uint16_t(5001));
    }
    // The connection the port's block names (null: none), and whether there is one.
    Connection* block_connection(std::uint16_t port) {
        std::shared_lock lock(rig.pcbs->tcp_lock);
        const auto found = rig.pcbs->tcp_blocks.find(TcpControlBlockKey{1, port});
        // The pointer serves for comparison and must not be kept: the temporary shared pointer is
        // gone on return. Null can mean no block or a block without a live connection, so tests
        // ask has_block() where the two differ.
        return found == rig.pcbs->tcp_blocks.end() ? nullptr : found->second.connection.lock().get();
    }
    bool has_block(std::uint16_t port) {
        std::shared_lock lock(rig.pcbs->tcp_lock);
        return rig.pcbs->tcp_blocks.count(TcpControlBlockKey{1, port}) != 0;
    }
    // The library's close of the connection, both callbacks.
    static void close(const Connection& connection) {
        // Closes through the scripted core and not through the connection, so the local server
        // hears of it by the same callbacks as from the library and removes the block there.
        proxy_test::ScriptedCore::calls().close_connection(nullptr, connection.descriptor, "test over");
    }
    // The game's new socket on the port is accepted and carried: the local
    // server made its connection, to the server asked for, and the block
    // names it.
    void expect_carried_again(std::uint16_t port, const std::function<void()>& after_accept = {}) {
        // Binds a new socket to the given port. The caller must have had one connection made and a
        // new connect requested for the port, since the checks below count two connections and
        // look at index 1.
        auto again = local.game_socket(port);
        again.connect(local.listener());
        EXPECT_TRUE(local.run_until([&] { return local.created.size() == 2; })) << "the new connection was refused";
        // Runs when the new connection exists but before the block is examined, so a late close of
        // the earlier connection can do its damage in time to be seen.
        if (after_accept) after_accept();
        ASSERT_EQ(local.created.size(), 2u);
        const auto& created = proxy_test::ScriptedCore::instance().created;
        ASSERT_EQ(created.size(), 2u);
        EXPECT_EQ(created[1].destination.ipv4, 0xC0A84D02u);  // 192.168.77.2
        EXPECT_EQ(created[1].port, 7000);
        EXPECT_EQ(block_connection(port), local.created[1].get()) << "the new connection's block is not its own";
        close(*local.created[1]);
        EXPECT_FALSE(has_block(port)) << "the new connection's close left its block";
    }

    // Built on the rig's own control blocks, so it accepts what the handlers have filed. It is
    // constructed before SetUp calls rig.make(), hence the blocks must belong to the rig and be
    // shared by a diversion made later. Declared in the derived class, it is destroyed before the
    // rig.
    nfsdk_test::ScriptedLocalServer local{rig.pcbs};
    nfapi::ENDPOINT_ID socket_id = 0;  // the driver's ids of the game's sockets
};

// A game bound to one port connects again to the same server as soon as its
// earlier connection ended (the server's FIN, then the game's), and the
// earlier connection's close comes after the new connect was filed: before
// the local server accepts the new connection, or after. The new connect's
// block starts fresh (no earlier tunnel connection in it) and is its own:
// the earlier close leaves it, the new connection is carried to the server
// the game asked for and is named in it, for a switch-off to find, and its
// own close takes the block away.
TEST_F(NfsdkLocalServer, SameFourTupleAgainKeepsTheNewConnectsBlockWhateverTheEarlierCloseComesAfter) {
    for (const bool close_before_accept : {true, false}) {
        SCOPED_TRACE(close_before_accept ? "the earlier close before the new accept"
                                         : "the earlier close after the new accept");
        // The body runs twice, and the helper counts connections from the start, so both the local
        // server's list and the scripted core's record are emptied for each round.
        local.created.clear();
        proxy_test::ScriptedCore::reset();
        auto first = local.game_socket();
        const std::uint16_t port = first.local_endpoint().port();
        // The request comes before the connect, as with the driver. The local server looks the
        // port up when it accepts, and without a block it would not know which server was meant.
        ASSERT_TRUE(connect_requested(port));
        first.connect(local.listener());
        ASSERT_TRUE(local.run_until([&] { return local.created.size() == 1; }));
        const auto earlier = local.created[0];
        ASSERT_EQ(block_connection(port), earlier.get());
        // The server ends first; the game reads the end and closes.
        LocalServer::on_connection_tcp_fin_received(earlier->descriptor);
        char byte = 0;
        boost::system::error_code end;
        // Blocks until the server's end of stream arrives. After the game's own close the
        // four-tuple is free to be used again, while the tunnel connection still exists in the
        // core until close() is called for it.
        first.read_some(boost::asio::buffer(&byte, 1), end);
        ASSERT_EQ(end, boost::asio::error::eof);
        first.close();
        const auto& fins = proxy_test::ScriptedCore::instance().fins;
        ASSERT_TRUE(local.run_until([&] { return !fins.empty(); })) << "the game's FIN did not reach the core";

        // The second request for the same port replaces the block. The earlier connection is still
        // open in the core here, so a block that was merely updated would go on naming it, which
        // the next line rules out.
        ASSERT_TRUE(connect_requested(port));
        EXPECT_EQ(block_connection(port), nullptr) << "the new connect's block names the earlier connection";
        if (close_before_accept) close(*earlier);
        expect_carried_again(port, [&] {
            // In the second round the earlier connection closes when the block already names the
            // new one. Removing the block by port alone would take the new connection's, so the
            // close has to check whose block it is.
            if (!close_before_accept) close(*earlier);
        });
    }
}

// The game resets its connection while the local server is still making
// its tunnel connection, and connects again from the port at once: the
// earlier connection does not claim the new connect's block when its making
// ends, nor erase it when it closes.
TEST_F(NfsdkLocalServer, AnEarlierConnectionNeverClaimsALaterConnectsBlock) {
    auto first = local.game_socket();
    const std::uint16_t port = first.local_endpoint().port();
    ASSERT_TRUE(connect_requested(port));
    bool cut_off = false;
    proxy_test::ScriptedCore::instance().while_creating = [&] {
        // The hook also runs while the second connection is being made. std::exchange returns
        // false the first time and true afterwards, so the game's socket is cut off once.
        if (std::exchange(cut_off, true)) return;
        // Linger with a time of zero makes the close send a reset in place of a FIN, so the
        // connection is broken at once and the port is free for the next connect.
        first.set_option(boost::asio::socket_base::linger(true, 0));
        first.close();
        EXPECT_TRUE(connect_requested(port));
    };
    first.connect(local.listener());
    // The local server finishes making the connection even though the game's socket is gone by
    // then. By that time the port's block belongs to the new request, so the connection must be
    // kept without being entered there.
    ASSERT_TRUE(local.run_until([&] { return local.created.size() == 1; }));
    const auto earlier = local.created[0];
    EXPECT_EQ(block_connection(port), nullptr) << "the earlier connection claimed the new connect's block";
    close(*earlier);
    // An ASSERT, since the second connect depends on this block: without it the local server has
    // no destination for the new socket.
    ASSERT_TRUE(has_block(port)) << "the earlier connection's close took the new connect's block";
    expect_carried_again(port);
}

// --- rules, notifications and the sniffer ----------------------------------------

TEST_F(NfsdkHandlers, RuleListHasTenRowsOrElevenWithNotifications) {
    ASSERT_TRUE(rig.thread->apply_nfsdk_rules());
    auto rules = fake::rules();
    ASSERT_EQ(rules.size(), 10u);
    // The packet handler is registered together with the extra notification rule; with
    // notifications off there must be none.
    EXPECT_EQ(fake::ip_handler(), nullptr);
    EXPECT_EQ(value_of(rules[0].ip_family), nfapi::NF_AF_INET);
    EXPECT_EQ(rules[0].remoteIpAddress[0], 127);
    EXPECT_EQ(rules[0].remoteIpAddress[3], 1);
    EXPECT_EQ(value_of(rules[1].ip_family), nfapi::NF_AF_INET6);
    EXPECT_EQ(rules[1].remoteIpAddress[15], 1);
    EXPECT_EQ(process_name(rules[2]), u"fc24.exe");
    EXPECT_EQ(process_name(rules[6]), u"eaanticheat.gameservice.exe");
    struct Row {
        std::int32_t protocol;
        std::uint8_t direction;
        std::uint32_t flag;
    };
    // Rows 7 to 9, one for TCP (protocol 6) and two for UDP (protocol 17), one for each direction.
    // Their place is part of the check, because the loopback and process rows stand before them.
    const Row tail[] = {{6, 2, 16}, {17, 2, 2}, {17, 1, 2}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(value_of(rules[7 + i].protocol), tail[i].protocol) << i;
        EXPECT_EQ(rules[7 + i].direction, tail[i].direction) << i;
        EXPECT_EQ(value_of(rules[7 + i].filteringFlag), tail[i].flag) << i;
    }
    rig.thread->set_packet_notifications_enabled(true);
    ASSERT_TRUE(rig.thread->apply_nfsdk_rules());
    rules = fake::rules();
    ASSERT_EQ(rules.size(), 11u);
    // The notification rule is put in front, so the ten others move down by one.
    EXPECT_EQ(value_of(rules[0].filteringFlag), 384u);
    EXPECT_EQ(fake::ip_handler(), &rig.thread->packet_sniffer());

    // Makes the driver refuse the rules from here on. apply_nfsdk_rules() must return false and
    // log the status by its name, which the start-up path relies on to report the failure.
    fake::set_status("set rules", nfapi::NF_STATUS_REBOOT_REQUIRED);
    EXPECT_FALSE(rig.thread->apply_nfsdk_rules());
    EXPECT_TRUE(log->contains("Nfsdk set rules (#0) failed: REBOOT_REQUIRED"));
}

TEST_F(NfsdkHandlers, SnifferReportsTheGamesPacketsWithTheirOwnerNeverOurs) {
    rig.owners[40000] = owner(kGamePid, L"game.exe");
    rig.owners[40001] = owner(1, L"corvane");
    rig.make();
    QSignalSpy out(rig.thread.get(), &WinpkFilterThread::outbound_packet_intercepted);
    QSignalSpy in(rig.thread.get(), &WinpkFilterThread::inbound_packet_intercepted);
    // The driver passes the address family by pointer, hence two named variables whose address can
    // be taken.
    const std::uint16_t v4 = nfapi::NF_AF_INET, v6 = nfapi::NF_AF_INET6;
    auto packet = [](frames::Spec spec) {
        auto frame = frames::build(spec);
        // Leaves out the first 14 bytes, the Ethernet header of the built frame, because the
        // driver's packet callback starts at the IP header.
        return std::string(frame.begin() + 14, frame.end());
    };
    frames::Spec game_udp;
    game_udp.protocol = 17;
    game_udp.dport = 7000;
    game_udp.payload = {1, 2, 3, 4, 5};
    auto& sniffer = rig.thread->packet_sniffer();
    const auto feed = [&](bool outbound, const frames::Spec& spec, const std::uint16_t* family, int cut = 0) {
        const auto bytes = packet(spec);
        // The cut shortens the length that is reported, not the bytes themselves, so a parser that
        // trusted the packet's own header would go beyond what it was given.
        const int length = static_cast<int>(bytes.size()) - cut;
        outbound ? sniffer.ipSend(bytes.data(), length, family) : sniffer.ipReceive(bytes.data(), length, family);
    };
    feed(true, game_udp, &v4);
    frames::Spec reply = game_udp;
    // An inbound reply has the addresses and ports the other way round, so its local port is the
    // destination port, 40000. The owner has to be looked up by that port.
    std::swap(reply.src, reply.dst);
    reply.sport = 7000;
    reply.dport = 40000;
    feed(false, reply, &v4);
    frames::Spec ours = game_udp;
    // Port 40001 belongs to pid 1, the program itself, so this otherwise equal packet must not be
    // reported.
    ours.sport = 40001;
    feed(true, ours, &v4);
    frames::Spec tcp;
    tcp.payload = {9, 9};
    feed(true, tcp, &v4);
    // Not parsed: the wrong family, too short.
    feed(true, game_udp, &v6);
    // The cut is the packet's size less 19, which leaves a length of 19 bytes, one short of the
    // smallest IPv4 header.
    feed(true, game_udp, &v4, static_cast<int>(packet(game_udp).size()) - 19);

    // Two outbound signals, the UDP packet and the TCP one. The program's own packet, the wrong
    // family and the short packet add nothing.
    ASSERT_EQ(out.count(), 2);
    ASSERT_EQ(in.count(), 1);
    EXPECT_EQ(out[0][0].value<ProxyConn>().dst_port, 7000);
    EXPECT_EQ(out[0][1].value<std::shared_ptr<ProxyConnOwner>>()->pid, kGamePid);
    // The third argument is the size of the payload without the headers: 5 bytes of UDP here and 2
    // bytes of TCP in the second signal.
    EXPECT_EQ(out[0][2].toInt(), 5);
    EXPECT_EQ(out[1][2].toInt(), 2);
    // An inbound packet is reported from the game's side: the source port is the local 40000
    // although the packet itself was sent from 7000. Receivers can thus treat both directions
    // alike.
    EXPECT_EQ(in[0][0].value<ProxyConn>().src_port, 40000);
    EXPECT_EQ(in[0][2].toInt(), 5);
}

TEST_F(NfsdkHandlers, ProcessModuleNames) {
    EXPECT_EQ(rig.thread->process_module_name(0), L"");
    bool from_kernel = false;
    EXPECT_EQ(rig.thread->process_module_name(kGamePid, &from_kernel), L"game.exe");
    EXPECT_TRUE(from_kernel);
    EXPECT_EQ(rig.thread->process_module_name(kOtherPid), L"other.exe");
    EXPECT_EQ(rig.thread->process_module_name(4242, &from_kernel), L"");
    // The flag was true from the earlier call, so a failed lookup has to write false and not leave
    // the variable as it was.
    EXPECT_FALSE(from_kernel);
}

// --- both driver threads at once -----------------------------------------------

TEST_F(NfsdkHandlers, TwoDriverThreadsAtOnceKeepOneDecisionPerFlow) {
    for (std::uint64_t id = 1; id <= 4; ++id) game_socket(id, static_cast<std::uint16_t>(40000 + id));
    // The seed shifts the socket by one: at i = 0 the first thread uses socket 1 and the second
    // socket 2. The two thus meet on the same sockets at slightly different times, which is where
    // decisions, resets and closes can cross.
    auto work = [this](int seed) {
        for (int i = 0; i < 300; ++i) {
            const std::uint64_t id = 1 + static_cast<std::uint64_t>((i + seed) % 4);
            const std::uint16_t port = i % 3 == 0 ? 7000 : 80;
            send(id, "192.168.77.2", port, "x");
            receive(id, "192.168.77.2", port, {1});
            // i % 50 keeps the local ports within 41000 to 41049, so both threads file and replace
            // blocks under the same keys.
            auto info = connect_request(kGamePid, "192.168.77.1", static_cast<std::uint16_t>(41000 + i % 50),
                                        "192.168.77.2", port);
            rig.thread->tcpConnectRequest(static_cast<std::uint64_t>(i), &info);
            // Each thread resets all sockets six times, at i = 0, 50, 100, 150, 200 and 250, while
            // the other may be in the middle of judging a datagram.
            if (i % 50 == 0) rig.thread->reset_udp_sockets();
            if (i % 97 == 0) rig.thread->udpClosed(id, nullptr);
        }
    };
    std::thread a(work, 0), b(work, 1);
    a.join();
    b.join();
    for (std::uint64_t id = 1; id <= 4; ++id) {
        if (auto endpoint = rig.thread->nf_udp_endpoint(id)) {
            for (const auto& flow : endpoint->flows) ASSERT_TRUE(flow.rule_info);
        }
    }
}

// --- start-up ---------------------------------------------------------------------

TEST(NfsdkStart, StartUpOutcomesAsATable) {
    struct Case {
        const char* name;
        // Prepares the system model and the fake driver for the case. It runs before the diversion
        // is made and is given the model's Windows folder, where the driver file belongs.
        std::function<void(const std::filesystem::path& windows)> arrange;
        bool started;
        std::optional<ProxyErrorCode> specific;
        const char* generic;
    };
    const auto driver = [](const std::filesystem::path& windows, std::array<std::uint16_t, 4> version) {
        ASSERT_TRUE(nfapi::model::write_driver_file(nfapi::model::driver_file_path(windows), version));
    };
    // The cases also fix the order of the checks. "driver not loaded" writes no driver file and
    // still expects driver_not_loaded, whereas "missing file" gives bad_driver_version, so the
    // driver is opened before the file's version is judged.
    const Case cases[] = {
        {"right driver file", [&](const auto& w) { driver(w, nfapi::model::kDriverFileVersion); }, true, {}, nullptr},
        {"a further digit", [&](const auto& w) { driver(w, {1, 7, 0, 20}); }, false, ProxyErrorCode::bad_driver_version,
         nullptr},
        {"extensions 2",
         [&](const auto& w) {
             driver(w, nfapi::model::kDriverFileVersion);
             fake::set_extensions_version(2);
         },
         false, ProxyErrorCode::bad_driver_version, nullptr},
        {"missing file", [](const auto&) {}, false, ProxyErrorCode::bad_driver_version, nullptr},
        {"rules refused",
         [&](const auto& w) {
             driver(w, nfapi::model::kDriverFileVersion);
             fake::set_status("set rules", nfapi::NF_STATUS_FAIL);
         },
         false, {}, "Cannot update filter rules"},
        {"flow control refused",
         [&](const auto& w) {
             driver(w, nfapi::model::kDriverFileVersion);
             fake::set_status("add flow control", nfapi::NF_STATUS_FAIL);
         },
         false, {}, "Cannot set up traffic shaper"},
        {"driver not loaded", [](const auto&) { fake::set_status("init", nfapi::NF_STATUS_FAIL); }, false,
         ProxyErrorCode::driver_not_loaded, nullptr},
    };
    for (const auto& c : cases) {
        auto& log = LogRecorder::fresh();
        Log::create();
        QTemporaryDir root;
        SystemModel::set_root(root.path().toStdString());
        ShaperRig shaping;  // outlives the diversion, which holds the shaper
        NfRig rig;
        rig.env.traffic_shaper = shaping.shaper;
        rig.apps.push_back(make_app(1, "proxify { file: game.exe; }"));
        fake::set_process_name(kGamePid, u"game.exe");
        // A connection the game had before the diversion started. It exists in every case, but its
        // reset is expected where the start succeeds.
        rig.system_tcp = {row(kGamePid, 41000, "192.168.77.2", 7000)};
        c.arrange(SystemModel::windows_folder());
        auto thread = rig.make();
        // The spies are connected before start(), since the errors are emitted while it runs.
        QSignalSpy specific(thread.get(), &DivertThread::specific_error_occurred);
        QSignalSpy generic(thread.get(), &DivertThread::generic_error_occurred);
        QSignalSpy stopped(thread.get(), &DivertThread::stopped);
        EXPECT_EQ(thread->start(), c.started) << c.name;
        EXPECT_EQ(specific.count(), c.specific ? 1 : 0) << c.name;
        // The count is tested again because an EXPECT does not stop the test; indexing an empty
        // spy would crash it.
        if (c.specific && specific.count() == 1) {
            EXPECT_EQ(specific[0][0].value<ProxyErrorCode>(), *c.specific) << c.name;
        }
        EXPECT_EQ(generic.count(), c.generic ? 1 : 0) << c.name;
        if (c.generic && generic.count() == 1) {
            EXPECT_EQ(generic[0][0].toString(), c.generic) << c.name;
        }
        if (c.started) {
            EXPECT_EQ(fake::handler(), thread.get()) << c.name;
            EXPECT_EQ(fake::rules().size(), 10u) << c.name;
            EXPECT_EQ(fake::flow_controls().size(), 1u) << c.name;
            EXPECT_EQ(rig.reset.size(), 1u) << c.name;  // existing connections reconnect through the proxy
            EXPECT_TRUE(log.contains("Nfsdk started")) << c.name;
        }
        if (c.generic != nullptr) {
            // Torn down at once: no flow control, driver let go.
            EXPECT_TRUE(fake::flow_controls().empty()) << c.name;
            EXPECT_EQ(fake::handler(), nullptr) << c.name;
        }
        thread->stop(true);
        // A stop after a failed start must still report that it stopped, and do so once. The
        // generic failures have let go of the driver already, so this second teardown has to cope
        // with finding nothing left.
        EXPECT_EQ(stopped.count(), 1) << c.name;
        EXPECT_EQ(fake::handler(), nullptr) << c.name;
        EXPECT_TRUE(fake::flow_controls().empty()) << c.name;
        EXPECT_TRUE(log.contains("Nfsdk stopped")) << c.name;
        rig.thread.reset();
    }
}

// The proxy stops a diversion whose start failed asynchronously, while its
// local server is still closing, and lets go of it at once: the shutdown
// must hold the diversion until it ends, and still end it.
TEST(NfsdkStart, AFailedStartsAsynchronousStopOutlivesTheProxysReference) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& windows)> arrange;
    };
    const Case cases[] = {
        {"driver not loaded", [](const auto&) { fake::set_status("init", nfapi::NF_STATUS_FAIL); }},
        {"driver file missing", [](const auto&) {}},
        {"rules refused",
         [](const auto& w) {
             ASSERT_TRUE(nfapi::model::write_driver_file(nfapi::model::driver_file_path(w)));
             fake::set_status("set rules", nfapi::NF_STATUS_FAIL);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& log = LogRecorder::fresh();
        Log::create();
        QTemporaryDir root;
        SystemModel::set_root(root.path().toStdString());
        ShaperRig shaping;  // outlives the diversion, which holds the shaper
        NfRig rig;
        rig.env.traffic_shaper = shaping.shaper;
        c.arrange(SystemModel::windows_folder());
        auto thread = rig.make();
        // Atomic, because the signal can come from the thread that runs the shutdown while the
        // test's thread reads the count.
        std::atomic<int> stopped{0};
        // A direct connection runs the lambda on the emitting thread. A queued one would need an
        // event loop, and the test does not run one while it waits.
        QObject::connect(thread.get(), &DivertThread::stopped, thread.get(), [&stopped] { ++stopped; },
                         Qt::DirectConnection);
        ASSERT_FALSE(thread->start());
        rig.pcbs->server_stopping = true;  // as the proxy's stop leaves it
        thread->stop(false);
        // The weak pointer watches the diversion's lifetime without prolonging it. Once the local
        // and the rig's references are gone, the shutdown itself is what can still hold it.
        std::weak_ptr<WinpkFilterThread> held = thread;
        thread.reset();
        rig.thread.reset();
        EXPECT_FALSE(held.expired()) << "the shutdown runs on a diversion nobody holds";
        // Lets the waiting shutdown go on. Until this point it cannot finish, so the check just
        // above does not depend on timing.
        rig.pcbs->server_closed = true;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Polls for at most ten seconds, so a shutdown that never ends fails the test and does not
        // hang it.
        while (!held.expired() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(held.expired());
        EXPECT_EQ(stopped.load(), 1);
        EXPECT_EQ(fake::handler(), nullptr);
        EXPECT_TRUE(log.contains("Nfsdk stopped"));
    }
}

TEST(NfsdkStart, NotificationSwitchReappliesTheRulesOnlyWhileRunning) {
    LogRecorder::fresh();
    QTemporaryDir root;
    SystemModel::set_root(root.path().toStdString());
    ASSERT_TRUE(nfapi::model::write_driver_file(nfapi::model::driver_file_path(SystemModel::windows_folder())));
    ShaperRig shaping;  // outlives the diversion, which holds the shaper
    NfRig rig;
    rig.env.traffic_shaper = shaping.shaper;
    auto thread = rig.make();
    // Set before the start, the switch is applied by start() itself, which then installs 11 rules.
    // Switched off while running, it installs the list of 10 at once.
    thread->set_packet_notifications_enabled(true);
    EXPECT_TRUE(fake::rules().empty());  // stopped: only stored
    ASSERT_TRUE(thread->start());
    EXPECT_EQ(fake::rules().size(), 11u);
    thread->set_packet_notifications_enabled(false);
    EXPECT_EQ(fake::rules().size(), 10u);
    thread->stop(true);
}

// The driver's word that another program deleted its rules (a firewall
// reload): put back, it is a line in the log and the diversion goes on;
// lost, it is a line and the driver's error, on which the program stops the
// proxy rather than show a game as carried while its flows go direct.
TEST(NfsdkStart, RulesetFlushedIsALineWhenPutBackAndTheDriversErrorWhenLost) {
    auto& log = LogRecorder::fresh();
    Log::create();
    QTemporaryDir root;
    SystemModel::set_root(root.path().toStdString());
    ASSERT_TRUE(nfapi::model::write_driver_file(nfapi::model::driver_file_path(SystemModel::windows_folder())));
    ShaperRig shaping;  // outlives the diversion, which holds the shaper
    NfRig rig;
    rig.env.traffic_shaper = shaping.shaper;
    auto thread = rig.make();
    QSignalSpy specific(thread.get(), &DivertThread::specific_error_occurred);
    ASSERT_TRUE(thread->start());
    // The driver's events come through a handler that is registered by the start and must be gone
    // after the stop, as the last line of the test checks; a handler left behind would point to a
    // destroyed diversion.
    nfapi::NF_DriverEventHandler* driver = fake::driver_handler();
    ASSERT_NE(driver, nullptr);
    driver->rulesRestored("the table was deleted by another program; it is back");
    EXPECT_TRUE(log.contains("[Proxy] Nfsdk driver: the table was deleted by another program; it is back"));
    // Restored rules are logged and nothing more. Counting here, before rulesLost, shows that the
    // single error seen later belongs to the loss.
    EXPECT_EQ(specific.count(), 0);
    driver->rulesLost("the table was deleted by another program and cannot be put back: refused");
    EXPECT_TRUE(
        log.contains("[Proxy] Nfsdk driver: the table was deleted by another program and cannot be put back: refused"));
    ASSERT_EQ(specific.count(), 1);
    EXPECT_EQ(specific[0][0].value<ProxyErrorCode>(), ProxyErrorCode::driver_not_loaded);
    thread->stop(true);
    EXPECT_EQ(fake::driver_handler(), nullptr);
}

}  // namespace
}  // namespace corvane

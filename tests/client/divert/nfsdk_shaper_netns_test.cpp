// The traffic shaper on the NetFilter back-end with the queue driver model:
// a connection the diversion passes is attached to the shaper's context at
// its connect request (the driver hands it to the pacer, which puts the
// context's bits in its conntrack mark) and the NFQUEUE pacer holds it to
// the limit, as iperf3 measures
// across a veth link; an excepted program runs unlimited. A UDP socket is
// attached at its first passed datagram, so are the flows remotes open to
// it, and detached once it sends a proxified one, flows it only receives on
// with it, as the pacer's counters of the context show. Needs root,
// iptables and iperf3; skips without them.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <boost/asio/executor_work_guard.hpp>

#include <boost/asio/io_context.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <thread>

#include "client/apps/app.h"
#include "client/core/disk_storage.h"
#include "client/divert/traffic_shaper.h"
#include "client/divert/winpkf_thread.h"
#include "client/platform/model/system_model.h"
#include "client/proxy/protocol_control_blocks.h"
#include "compat/flowpacer/flow_pacer.h"
#include "compat/netfilter/nf_queue_driver.h"
#include "compat/netfilter/nfapi_pacer.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/divert/eventually.h"
#include "tests/client/divert/held_game.h"
#include "tests/netns/iperf3.h"
#include "tests/netns/veth_pair.h"
#include "tests/standins/relay/echo_servers.h"
#include "tests/time_scale.h"

using namespace corvane;
using corvane_test::VethPair;

namespace {

constexpr int kPort = 5201;
constexpr std::uint32_t MB = 1 << 20;

// The limit both ways: an emulated machine (tests/time_scale.h) carries an
// excepted program's datagrams through the queue at about 4 MB/s, short of
// three times the 2 MB/s limit; there the limit is a quarter of it.
std::uint32_t limit() { return corvane_tests::time_scale() > 1.0 ? MB / 2 : 2 * MB; }
constexpr const char* kServer = "192.168.77.2";
constexpr const char* kClient = "192.168.77.1";
// The held game's UDP echo server (its datagrams pass) and the port its
// rule proxifies, where nothing listens.
constexpr std::uint16_t kEchoPort = 7001;
constexpr std::uint16_t kProxifiedPort = 7002;
// A remote host's port that sends to the held game on its own.
constexpr std::uint16_t kRemotePort = 7003;

sockaddr_in address_of(const char* address, std::uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    ::inet_pton(AF_INET, address, &a.sin_addr);
    return a;
}

// A UDP socket of the server's namespace on one port.
class Remote {
public:
    Remote(const char* address, std::uint16_t port) : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in local = address_of(address, port);
        bound_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
    }
    ~Remote() {
        if (fd_ >= 0) ::close(fd_);
    }
    Remote(const Remote&) = delete;
    Remote& operator=(const Remote&) = delete;

    bool bound() const { return bound_; }
    // `count` datagrams of 100 bytes.
    bool send(const char* address, std::uint16_t port, int count) {
        const sockaddr_in to = address_of(address, port);
        const std::string data(100, 'r');
        for (int i = 0; i < count; ++i) {
            if (::sendto(fd_, data.data(), data.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) !=
                static_cast<ssize_t>(data.size())) {
                return false;
            }
        }
        return true;
    }
    // One datagram, awaited for 2 s.
    bool receive() {
        pollfd p{fd_, POLLIN, 0};
        char buffer[2048];
        return ::poll(&p, 1, 2000) == 1 && ::recv(fd_, buffer, sizeof buffer, 0) > 0;
    }

private:
    int fd_ = -1;
    bool bound_ = false;
};

class NfsdkShaperNetns : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!corvane_test::iperf3_usable() || !corvane_test::have_tool("ip6tables") || !corvane_test::have_tool("nft")) {
            return;
        }
        const corvane_test::VethAddresses addresses = corvane_test::VethAddresses::game_link();
        pair_ = new VethPair("nfs", addresses);
        if (!pair_->ok()) return;
        server_ = new corvane_test::Iperf3Server(pair_->b, kServer, kPort);
        corvane_test::NetnsEnter enter(pair_->b);
        echo_ = new relay_standin::UdpEchoServer(echo_io_, boost::asio::ip::make_address(kServer), kEchoPort);
        echo_io_.restart();  // stopped by an earlier run of the suite
        echo_thread_ = std::thread([] { echo_io_.run(); });
    }
    static void TearDownTestSuite() {
        echo_io_.stop();
        if (echo_thread_.joinable()) echo_thread_.join();
        delete echo_;
        delete server_;
        delete pair_;
        echo_ = nullptr;
        server_ = nullptr;
        pair_ = nullptr;
    }

    void SetUp() override {
        if (pair_ == nullptr) GTEST_SKIP() << "needs root, ip, iptables, nft and iperf3";
        ASSERT_TRUE(pair_->ok());
        ASSERT_TRUE(server_->wait_listening());
        SystemModel::set_root(root_.path().toStdString());
        nfapi::model::QueueDriverOptions options;
        options.windows_folder = SystemModel::windows_folder();
        ASSERT_TRUE(nfapi::model::enable_queue_driver(options));
        nfapi::fake::reset();
        nfapi::fake::set_flow_control_backend(&backend_);
        QString error;
        ASSERT_TRUE(storage_.open(QDir(dir_.path()), error)) << error.toStdString();
        io_thread_ = std::thread([this] { io_.run(); });
        shaper_ = std::make_shared<TrafficShaper>(io_, storage_, [] { return DivertDriver::nfsdk; });
        ASSERT_TRUE(shaper_->set_enabled(true));
        shaper_->set_speed_limit(0, limit());
        shaper_->set_speed_limit(1, limit());
        app_ = std::make_unique<App>(apps_test::AppBuilder(1, "Game 1")
                                         .fs({7})
                                         .rules(QStringLiteral("proxify udp { file: heldgame; remote_port: %1; }")
                                                    .arg(kProxifiedPort))
                                         .build(),
                                     nullptr, nullptr);
        app_->set_static_fs(7);  // an app without a final server is never enabled
        app_->enable();
        ASSERT_TRUE(app_->is_enabled());
        WinpkFilterThread::Environment env;
        env.traffic_shaper = shaper_;
        env.has_apps_registry = true;
        env.apps = {app_.get()};
        env.own_pid = static_cast<std::uint32_t>(::getpid());
        env.dont_ignore_192168 = true;
        diversion_ = std::make_shared<WinpkFilterThread>(DivertDriver::nfsdk, pcbs_, env);
        diversion_->set_local_tcp_server_ports(5001, 5002);
        corvane_test::NetnsEnter enter(pair_->a);
        ASSERT_TRUE(enter.entered());
        ASSERT_TRUE(pacer_.start()) << pacer_.error();
        ASSERT_TRUE(diversion_->start()) << nfapi::model::queue_driver_error();
    }
    void TearDown() override {
        if (pair_ == nullptr) return;
        if (diversion_) diversion_->stop(true);
        diversion_.reset();
        shaper_.reset();
        work_.reset();
        if (io_thread_.joinable()) io_thread_.join();
        pacer_.stop();
        nfapi::model::disable_queue_driver();
        nfapi::fake::reset();
    }

    double download_rate(bool udp, const char* bitrate) {
        corvane_test::Iperf3Run run;
        run.ns = pair_->a;
        run.server = kServer;
        run.port = kPort;
        run.seconds = 3;
        run.omit = 1;
        run.reverse = true;
        run.bitrate = bitrate;
        run.udp = udp;
        const auto result = corvane_test::run_iperf3(run);
        EXPECT_TRUE(result.ok) << result.error;
        return result.wire_rate;
    }

    // The pacer's counters of the shaper's one context.
    flowpacer::ContextCounters context_counters() {
        const auto contexts = nfapi::fake::flow_controls();
        EXPECT_EQ(contexts.size(), 1u);
        const auto counters = contexts.empty() ? std::nullopt : pacer_.counters(contexts.begin()->first);
        return counters.value_or(flowpacer::ContextCounters{});
    }

    static VethPair* pair_;
    static corvane_test::Iperf3Server* server_;
    static boost::asio::io_context echo_io_;
    static relay_standin::UdpEchoServer* echo_;
    static std::thread echo_thread_;

    QTemporaryDir root_;
    flowpacer::FlowPacer pacer_;
    nfapi::PacerFlowControl backend_{pacer_};
    QTemporaryDir dir_;
    DiskStorage storage_;
    boost::asio::io_context io_;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work_{
        boost::asio::make_work_guard(io_)};
    std::thread io_thread_;
    std::shared_ptr<TrafficShaper> shaper_;
    std::unique_ptr<App> app_;
    std::shared_ptr<ProtocolControlBlocks> pcbs_ = std::make_shared<ProtocolControlBlocks>();
    std::shared_ptr<WinpkFilterThread> diversion_;
};

VethPair* NfsdkShaperNetns::pair_ = nullptr;
corvane_test::Iperf3Server* NfsdkShaperNetns::server_ = nullptr;
boost::asio::io_context NfsdkShaperNetns::echo_io_;
relay_standin::UdpEchoServer* NfsdkShaperNetns::echo_ = nullptr;
std::thread NfsdkShaperNetns::echo_thread_;

TEST_F(NfsdkShaperNetns, PassedConnectionIsHeldToTheLimitUnlessItsProgramIsExcepted) {
    struct Case {
        const char* name;
        bool udp;
        const char* bitrate;  // what the server offers
        double free_ratio;    // the excepted program's rate at least, in limits
    };
    // Datagrams go through the driver's queue one by one, both ways: they are
    // offered at a rate it keeps up with.
    const Case cases[] = {{"TCP", false, "320M", 4.0}, {"UDP", true, "100M", 3.0}};
    for (const auto& c : cases) {
        shaper_->set_exceptions({});
        const double limited = download_rate(c.udp, c.bitrate);
        EXPECT_NEAR(limited / limit(), 1.0, 0.1) << c.name << " " << limited;
        // Attached at the connect request, or at the first datagram.
        EXPECT_FALSE((c.udp ? nfapi::fake::udp_flow_controls() : nfapi::fake::tcp_flow_controls()).empty()) << c.name;

        shaper_->set_exceptions({L"iperf3"});
        const double free_rate = download_rate(c.udp, c.bitrate);
        EXPECT_GT(free_rate, c.free_ratio * limited) << c.name << " " << free_rate;
    }
}

TEST_F(NfsdkShaperNetns, UdpSocketIsDetachedOnceItSendsProxifiedDatagrams) {
    std::optional<divert_test::HeldGame> game;
    {
        corvane_test::NetnsEnter enter(pair_->a);  // the game runs in the client's namespace
        game.emplace("udp-unconnected", kServer, kEchoPort);
    }
    ASSERT_EQ(game->opened, "ok");
    std::optional<Remote> remote;
    {
        corvane_test::NetnsEnter enter(pair_->b);
        remote.emplace(kServer, kRemotePort);
    }
    ASSERT_TRUE(remote->bound());
    constexpr int kEchoes = 5;
    for (int i = 0; i < kEchoes; ++i) ASSERT_EQ(game->command("echo"), std::string("ok ") + kServer);
    const auto game_port = static_cast<std::uint16_t>(std::atoi(game->command("port").c_str()));  // bound by now
    ASSERT_NE(game_port, 0);
    // Attached at its first datagram: what it sends and what comes back
    // both pass through the shaper's context, but for that first datagram,
    // which leaves before connection tracking has filed its flow.
    EXPECT_EQ(nfapi::fake::udp_flow_controls().size(), 1u);
    const auto attached = context_counters();
    EXPECT_GE(attached.out.passed_packets, static_cast<std::uint64_t>(kEchoes - 1));
    EXPECT_GE(attached.in.passed_packets, static_cast<std::uint64_t>(kEchoes));
    // So do the datagrams of a remote it never sent to, and its answer
    // there, once the remote's first datagram has opened that flow.
    ASSERT_TRUE(remote->send(kClient, game_port, 1));
    ASSERT_EQ(game->command("receive 1"), "got 1");
    const auto opened = context_counters();
    ASSERT_TRUE(remote->send(kClient, game_port, kEchoes));
    ASSERT_EQ(game->command("receive " + std::to_string(kEchoes)), "got " + std::to_string(kEchoes));
    ASSERT_EQ(game->command("send " + std::string(kServer) + " " + std::to_string(kRemotePort)), "sent");
    ASSERT_TRUE(remote->receive());
    const auto answered = context_counters();
    EXPECT_EQ(answered.in.passed_packets, opened.in.passed_packets + kEchoes);
    EXPECT_EQ(answered.out.passed_packets, opened.out.passed_packets + 1);

    // A datagram of the same socket that its rule proxifies: queued for the
    // local server, never sent, and the socket leaves the context.
    ASSERT_EQ(game->command("send " + std::string(kServer) + " " + std::to_string(kProxifiedPort)), "sent");
    // The handler takes the socket out of the context before it queues the
    // datagram: wait for the queue itself.
    EXPECT_TRUE(divert_test::eventually([this] {
        std::lock_guard lock(pcbs_->upstream_mutex);
        return pcbs_->upstream_queue.size() == 1;
    }));
    EXPECT_TRUE(nfapi::fake::udp_flow_controls().empty());
    const auto detached = context_counters();
    // Its direct datagrams still pass, no longer through the context.
    for (int i = 0; i < kEchoes; ++i) ASSERT_EQ(game->command("echo"), std::string("ok ") + kServer);
    const auto after = context_counters();
    EXPECT_EQ(after.out.passed_packets, detached.out.passed_packets);
    EXPECT_EQ(after.in.passed_packets, detached.in.passed_packets);
    EXPECT_EQ(nfapi::fake::udp_flow_controls().size(), 0u);
    // Nor do the datagrams of a flow it now only receives on, though that
    // flow was last seen in the context.
    ASSERT_TRUE(remote->send(kClient, game_port, kEchoes));
    ASSERT_EQ(game->command("receive " + std::to_string(kEchoes)), "got " + std::to_string(kEchoes));
    const auto received = context_counters();
    EXPECT_EQ(received.in.passed_packets, after.in.passed_packets);
    EXPECT_EQ(received.in.dropped_packets, after.in.dropped_packets);
    EXPECT_EQ(received.out.passed_packets, after.out.passed_packets);
}

}  // namespace

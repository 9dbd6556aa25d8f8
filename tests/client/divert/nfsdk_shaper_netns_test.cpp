// The traffic shaper on the NetFilter back-end with the queue driver model:
// a connection the diversion passes is attached to the shaper's context at
// its connect request (the driver puts the context's mark in its conntrack
// mark) and the NFQUEUE pacer holds it to the limit, as iperf3 measures
// across a veth link; an excepted program runs unlimited. Needs root,
// iptables and iperf3; skips without them.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <boost/asio/executor_work_guard.hpp>

#include <thread>

#include "client/core/disk_storage.h"
#include "client/divert/traffic_shaper.h"
#include "client/divert/winpkf_thread.h"
#include "client/platform/model/system_model.h"
#include "client/proxy/protocol_control_blocks.h"
#include "compat/flowpacer/flow_pacer.h"
#include "compat/netfilter/nf_queue_driver.h"
#include "compat/netfilter/nfapi_pacer.h"
#include "tests/netns/iperf3.h"
#include "tests/netns/veth_pair.h"

using namespace corvane;
using corvane_test::VethPair;

namespace {

constexpr int kPort = 5201;
constexpr std::uint32_t MB = 1 << 20;
constexpr const char* kServer = "192.168.77.2";

class NfsdkShaperNetns : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!corvane_test::iperf3_usable() || !corvane_test::have_tool("ip6tables")) return;
        corvane_test::VethAddresses addresses;
        addresses.a4 = "192.168.77.1/24";
        addresses.b4 = "192.168.77.2/24";
        addresses.a6 = "3fff:77::1/64";
        addresses.b6 = "3fff:77::2/64";
        pair_ = new VethPair("nfs", addresses);
        if (pair_->ok()) server_ = new corvane_test::Iperf3Server(pair_->b, kServer, kPort);
    }
    static void TearDownTestSuite() {
        delete server_;
        delete pair_;
        server_ = nullptr;
        pair_ = nullptr;
    }

    void SetUp() override {
        if (pair_ == nullptr) GTEST_SKIP() << "needs root, ip, iptables and iperf3";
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
        shaper_->set_speed_limit(0, 2 * MB);
        WinpkFilterThread::Environment env;
        env.traffic_shaper = shaper_;
        env.has_apps_registry = true;
        env.own_pid = static_cast<std::uint32_t>(::getpid());
        env.dont_ignore_192168 = true;
        diversion_ = std::make_shared<WinpkFilterThread>(DivertDriver::nfsdk, std::make_shared<ProtocolControlBlocks>(), env);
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

    double download_rate() {
        corvane_test::Iperf3Run run;
        run.ns = pair_->a;
        run.server = kServer;
        run.port = kPort;
        run.seconds = 3;
        run.omit = 1;
        run.reverse = true;
        run.bitrate = "320M";
        const auto result = corvane_test::run_iperf3(run);
        EXPECT_TRUE(result.ok) << result.error;
        return result.wire_rate;
    }

    static VethPair* pair_;
    static corvane_test::Iperf3Server* server_;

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
    std::shared_ptr<WinpkFilterThread> diversion_;
};

VethPair* NfsdkShaperNetns::pair_ = nullptr;
corvane_test::Iperf3Server* NfsdkShaperNetns::server_ = nullptr;

TEST_F(NfsdkShaperNetns, PassedConnectionIsHeldToTheLimitUnlessItsProgramIsExcepted) {
    const double limited = download_rate();
    EXPECT_NEAR(limited / (2 * MB), 1.0, 0.1) << limited;
    EXPECT_FALSE(nfapi::fake::tcp_flow_controls().empty());  // attached at the connect request

    shaper_->set_exceptions({L"iperf3"});
    const double free_rate = download_rate();
    EXPECT_GT(free_rate, 4.0 * limited) << free_rate;
}

}  // namespace

#include "client/divert/traffic_shaper.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "client/core/disk_storage.h"
#include "compat/netfilter/nfapi_fake.h"
#include "tests/client/divert/divert_test_support.h"

using namespace corvane;
using namespace std::chrono_literals;
using divert_test::Line;
using divert_test::LogRecorder;

namespace {

namespace fake = nfapi::fake;

class TrafficShaperTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::reset();
        QString error;
        ASSERT_TRUE(storage.open(QDir(dir.path()), error)) << error.toStdString();
    }
    void TearDown() override { fake::reset(); }

    std::shared_ptr<TrafficShaper> make() {
        auto shaper = std::make_shared<TrafficShaper>(io, storage, [this] { return driver; });
        shaper->set_temporary_period_for_tests(300ms);
        return shaper;
    }
    // The one flow-control context's limits {in, out}; {-1, -1} when none.
    std::pair<long long, long long> limits() {
        const auto contexts = fake::flow_controls();
        if (contexts.size() != 1) {
            return {-1, -1};
        }
        return {static_cast<long long>(contexts.begin()->second.inLimit),
                static_cast<long long>(contexts.begin()->second.outLimit)};
    }
    void run_io_for(std::chrono::milliseconds time) {
        io.restart();
        io.run_for(time);
    }

    QTemporaryDir dir;
    DiskStorage storage;
    boost::asio::io_context io;
    std::optional<DivertDriver> driver = DivertDriver::nfsdk;
};

TEST_F(TrafficShaperTest, SettersStoreLogAndApply) {
    struct Case {
        const char* what;
        std::optional<DivertDriver> driver;
        std::function<void(TrafficShaper&)> act;
        std::vector<Line> log;
        bool enabled_stored;
        std::uint32_t upstream_stored;
        std::pair<long long, long long> limits;
    };
    const Case cases[] = {
        {"switch on without limits",
         DivertDriver::nfsdk,
         [](TrafficShaper& s) { EXPECT_TRUE(s.set_enabled(true)); },
         {{Log::Info, "[TrafficShaper] Enabled"}, {Log::Debug, "[TrafficShaper] Update limits"}},
         true,
         0,
         {0, 0}},
        {"switch on twice",
         DivertDriver::nfsdk,
         [](TrafficShaper& s) {
             s.set_enabled(true);
             LogRecorder::fresh();
             EXPECT_TRUE(s.set_enabled(true));
         },
         {},
         true,
         0,
         {0, 0}},
        {"refused on the packet filter",
         DivertDriver::winpkf,
         [](TrafficShaper& s) { EXPECT_FALSE(s.set_enabled(true)); },
         {{Log::Debug, "TrafficShaper is disabled for Legacy NDIS driver"}},
         false,
         0,
         {0, 0}},
        {"no driver does not refuse",
         std::nullopt,
         [](TrafficShaper& s) { EXPECT_TRUE(s.set_enabled(true)); },
         {{Log::Info, "[TrafficShaper] Enabled"}, {Log::Debug, "[TrafficShaper] Update limits"}},
         true,
         0,
         {0, 0}},
        {"limits while switched on",
         DivertDriver::nfsdk,
         [](TrafficShaper& s) {
             s.set_enabled(true);
             LogRecorder::fresh();
             s.set_speed_limit(1, 1048576);
             s.set_speed_limit(0, 1000);
         },
         {{Log::Debug, "[TrafficShaper] Update limits"},
          {Log::Info, "[TrafficShaper] Upstream speed limit: 1024 KB/s"},
          {Log::Debug, "[TrafficShaper] Update limits"},
          {Log::Info, "[TrafficShaper] Downstream speed limit: 0 KB/s"}},
         true,
         1048576,
         {1000, 1048576}},
        {"limits while switched off stay out of the context",
         DivertDriver::nfsdk,
         [](TrafficShaper& s) { s.set_speed_limit(7, 4096); },
         {{Log::Debug, "[TrafficShaper] Update limits"},
          {Log::Info, "[TrafficShaper] Downstream speed limit: 4 KB/s"}},
         false,
         0,
         {0, 0}},
        {"only on slow proxy",
         DivertDriver::nfsdk,
         [](TrafficShaper& s) {
             s.set_enabled(true);
             s.set_speed_limit(1, 2048);
             LogRecorder::fresh();
             s.set_only_on_slow_proxy(true);
             s.set_only_on_slow_proxy(true);
         },
         {{Log::Info, "[TrafficShaper] only shape on slow proxy 1"}, {Log::Debug, "[TrafficShaper] Update limits"}},
         true,
         2048,
         {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake::reset();
        storage.traffic_shaper_enabled.set_value(false);
        storage.traffic_shaper_upstream_limit.set_value(0);
        storage.traffic_shaper_downstream_limit.set_value(0);
        storage.traffic_shaper_allowed_enable_temporary.set_value(false);
        driver = c.driver;
        auto shaper = make();
        ASSERT_TRUE(shaper->init_flow_control());
        auto& log = LogRecorder::fresh();
        c.act(*shaper);
        EXPECT_EQ(log.take(), c.log);
        EXPECT_EQ(storage.traffic_shaper_enabled.value().toBool(), c.enabled_stored);
        EXPECT_EQ(storage.traffic_shaper_upstream_limit.value().toUInt(), c.upstream_stored);
        EXPECT_EQ(limits(), c.limits);
    }
}

TEST_F(TrafficShaperTest, ReadsTheStoredChoices) {
    storage.traffic_shaper_enabled.set_value(true);
    storage.traffic_shaper_allowed_enable_temporary.set_value(true);
    storage.traffic_shaper_upstream_limit.set_value(3000000000u);
    storage.traffic_shaper_downstream_limit.set_value(4194304);
    auto shaper = make();
    EXPECT_TRUE(shaper->is_enabled());
    EXPECT_TRUE(shaper->is_only_on_slow_proxy());
    EXPECT_EQ(shaper->speed_limit(1), 3000000000u);
    EXPECT_EQ(shaper->speed_limit(0), 4194304u);
    EXPECT_EQ(shaper->speed_limit(-5), 4194304u);
    EXPECT_FALSE(shaper->is_shaping_active());  // waits for a slow proxy
}

TEST_F(TrafficShaperTest, TemporaryPeriodArmsRearmsAndEnds) {
    auto shaper = make();
    shaper->set_enabled(true);
    shaper->set_speed_limit(0, 1048576);
    ASSERT_TRUE(shaper->init_flow_control());
    auto& log = LogRecorder::fresh();
    shaper->enable_temporarily();  // mode off: nothing
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(limits(), (std::pair<long long, long long>{1048576, 0}));  // always shaping

    shaper->set_only_on_slow_proxy(true);
    EXPECT_EQ(limits(), (std::pair<long long, long long>{0, 0}));
    log.take();
    shaper->enable_temporarily();
    EXPECT_TRUE(shaper->is_shaping_active());
    EXPECT_EQ(limits(), (std::pair<long long, long long>{1048576, 0}));
    run_io_for(200ms);
    shaper->enable_temporarily();  // re-armed: another 300 ms from here
    run_io_for(150ms);
    EXPECT_TRUE(shaper->is_shaping_active());
    run_io_for(600ms);
    EXPECT_FALSE(shaper->is_shaping_active());
    EXPECT_EQ(limits(), (std::pair<long long, long long>{0, 0}));
    const auto lines = log.take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), (Line{Log::Debug, "[TrafficShaper] Disabled temporary"}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), Line{Log::Debug, "[TrafficShaper] Enabled temporary"}), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), Line{Log::Debug, "[TrafficShaper] Disabled temporary"}), 1);
}

TEST_F(TrafficShaperTest, ResetDuringAPeriodEndsItQuietlyAndDeletesItsContext) {
    auto shaper = make();
    shaper->set_enabled(true);
    shaper->set_only_on_slow_proxy(true);
    shaper->set_speed_limit(1, 100000);
    ASSERT_TRUE(shaper->init_flow_control());
    fake::flow_controls();
    shaper->enable_temporarily();
    auto& log = LogRecorder::fresh();
    shaper->reset_flow_control();
    EXPECT_FALSE(shaper->is_shaping_active());
    EXPECT_TRUE(fake::flow_controls().empty());  // not context 0: the one it made
    run_io_for(400ms);
    EXPECT_TRUE(log.take().empty());
    // A second run makes a new context and leaves one behind, not two.
    ASSERT_TRUE(shaper->init_flow_control());
    ASSERT_TRUE(shaper->init_flow_control());
    EXPECT_EQ(fake::flow_controls().size(), 1u);
}

TEST_F(TrafficShaperTest, TimerCompletionAfterTheShaperIsGone) {
    auto shaper = make();
    shaper->set_only_on_slow_proxy(true);
    shaper->enable_temporarily();
    shaper.reset();
    run_io_for(400ms);  // the completion finds nothing to touch
    SUCCEED();
}

TEST_F(TrafficShaperTest, AttachingConnections) {
    auto shaper = make();
    auto& log = LogRecorder::fresh();
    EXPECT_FALSE(shaper->shape_connection(1, true, L"game.exe"));  // no context: no call
    EXPECT_TRUE(fake::tcp_flow_controls().empty());

    fake::set_status("add flow control", -7);
    EXPECT_FALSE(shaper->init_flow_control());
    EXPECT_EQ(log.take(), (std::vector<Line>{{Log::Error, "Nfsdk init flow control (#0) failed: UNKNOWN"}}));
    EXPECT_FALSE(shaper->shape_connection(1, true, L"game.exe"));
    fake::set_status("add flow control", 0);
    ASSERT_TRUE(shaper->init_flow_control());
    const auto handle = fake::flow_controls().begin()->first;

    // Excepted names compare without regard to case: the controller passes
    // the path's case, the handlers lower case.
    shaper->set_exceptions({L"Game.EXE", L"game.exe", L"Voice.exe"});
    EXPECT_EQ(log.take(), (std::vector<Line>{{Log::Info, "[TrafficShaper] 3 exceptions applied"}}));
    EXPECT_FALSE(shaper->shape_connection(2, true, L"game.exe"));
    EXPECT_FALSE(shaper->shape_connection(3, false, L"voice.exe"));
    EXPECT_TRUE(shaper->shape_connection(4, true, L"browser.exe"));   // attached while inactive too
    EXPECT_TRUE(shaper->shape_connection(5, false, L"browser.exe"));
    EXPECT_EQ(fake::tcp_flow_controls(), (std::map<nfapi::ENDPOINT_ID, nfapi::FLOWCTL_HANDLE>{{4, handle}}));
    EXPECT_EQ(fake::udp_flow_controls(), (std::map<nfapi::ENDPOINT_ID, nfapi::FLOWCTL_HANDLE>{{5, handle}}));
    EXPECT_TRUE(shaper->disable_shaping(5, false));
    EXPECT_TRUE(fake::udp_flow_controls().empty());

    fake::set_status("set TCP flow control", nfapi::NF_STATUS_INVALID_ENDPOINT_ID);
    EXPECT_FALSE(shaper->shape_connection(9, true, L"browser.exe"));
    EXPECT_FALSE(shaper->disable_shaping(9, true));
    EXPECT_EQ(log.take(), (std::vector<Line>{
                              {Log::Error, "Nfsdk set TCP flow control (#9) failed: INVALID_ENDPOINT_ID"},
                              {Log::Error, "Nfsdk set TCP flow control (#9) failed: INVALID_ENDPOINT_ID"},
                          }));
}

TEST(NfStatusNames, Table) {
    const std::pair<int, const char*> cases[] = {{0, "SUCCESS"},         {-1, "FAIL"},
                                                 {-2, "INVALID_ENDPOINT_ID"}, {-3, "NOT_INITIALIZED"},
                                                 {-4, "IO_ERROR"},         {-5, "REBOOT_REQUIRED"},
                                                 {-7, "UNKNOWN"},          {1, "UNKNOWN"}};
    for (const auto& [status, name] : cases) {
        EXPECT_STREQ(nf_status_name(status), name) << status;
    }
    auto& log = LogRecorder::fresh();
    EXPECT_TRUE(check_nf_status(0, "x", 1));
    EXPECT_TRUE(log.take().empty());
}

}  // namespace

// The proxy with a diversion double: start order, a failed local server, a
// failed diversion start, one stop, the synchronous stop of destruction,
// and the live-instance counting of its base.

#include <gtest/gtest.h>


#include "client/app/client_base.h"
#include "client/proxy/proxy.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/proxy/scripted_core.h"

namespace proxy_test {
namespace {

using namespace corvane;

// Records what the proxy asks of it; start answers as told; stop emits `stopped`.
class DivertDouble : public DivertThread {
public:
    explicit DivertDouble(std::vector<std::string>& events) : events_(events) {}
    void on_app_status_changed(App*) override {}
    void set_local_tcp_server_ports(std::uint16_t v4, std::uint16_t v6) override {
        events_.push_back("tcp ports " + std::to_string(v4) + " " + std::to_string(v6));
    }
    void set_local_udp_server_port(std::uint16_t port) override {
        events_.push_back("udp port " + std::to_string(port));
    }
    bool start() override {
        events_.push_back("divert start");
        return start_result;
    }
    void stop(bool synchronous) override {
        events_.push_back(synchronous ? "divert stop synchronous" : "divert stop");
        emit stopped();
    }
    bool start_result = true;

private:
    std::vector<std::string>& events_;
};

class ProxyTest : public ::testing::Test {
public:
    std::shared_ptr<Proxy> make_proxy(bool with_client_base = true, bool divert_starts = true) {
        auto proxy = std::make_shared<Proxy>(
            [this, divert_starts](DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> blocks) {
                events.push_back(std::string("divert made for ") + (driver == DivertDriver::nfsdk ? "nfsdk" : "winpkf"));
                pcbs = blocks;
                auto thread = std::make_shared<DivertDouble>(events);
                thread->start_result = divert_starts;
                return thread;
            },
            [this, with_client_base] {
                LocalServerEnvironment environment;
                if (with_client_base) environment.client_base = base;
                environment.core = ScriptedCore::calls();
                return environment;
            });
        QObject::connect(proxy.get(), &ProxyService::local_server_is_about_to_start,
                         [this](std::shared_ptr<LocalServerHooks> hooks) {
                             events.push_back("local server about to start");
                             hooks->connection_created_hook = [](auto) {};
                         });
        QObject::connect(proxy.get(), &ProxyService::winpkf_thread_is_about_to_start,
                         [this](auto) { events.push_back("divert about to start"); });
        QObject::connect(proxy.get(), &ProxyService::stopped, [this] { events.push_back("stopped"); });
        return proxy;
    }

    std::shared_ptr<apps_test::LogCapture> log = apps_test::LogCapture::install();
    std::shared_ptr<ClientBase> base = std::make_shared<ClientBase>();
    std::vector<std::string> events;
    std::shared_ptr<ProtocolControlBlocks> pcbs;
};

TEST_F(ProxyTest, StartBuildsInOrderAndHandsTheServersPortsToDiversion) {
    auto proxy = make_proxy();
    ASSERT_TRUE(proxy->start(DivertDriver::nfsdk));
    EXPECT_TRUE(proxy->running());
    const auto server = proxy->local_server();
    ASSERT_TRUE(server);
    EXPECT_TRUE(server->connection_created_hook);  // filled before the server started
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0], "divert made for nfsdk");
    EXPECT_EQ(events[1], "local server about to start");
    EXPECT_EQ(events[2].rfind("tcp ports ", 0), 0u);
    EXPECT_EQ(events[3], "udp port 0");
    EXPECT_EQ(events[4], "divert about to start");
    EXPECT_EQ(events[5], "divert start");
    EXPECT_EQ(LocalServer::current(), server);
    EXPECT_TRUE(log->contains("4:Proxy start"));
    EXPECT_EQ(proxy->divert_thread().get(), dynamic_cast<DivertThreadService*>(proxy->divert_thread().get()));
}

TEST_F(ProxyTest, AFailedLocalServerEndsStartWithoutAnyStop) {
    auto proxy = make_proxy(false);
    EXPECT_FALSE(proxy->start(DivertDriver::winpkf));
    EXPECT_FALSE(proxy->running());
    EXPECT_TRUE(log->contains("0:Cannot create local server: [Proxy] Client base is not available"));
    proxy.reset();
    EXPECT_EQ(events, (std::vector<std::string>{"divert made for winpkf"}));
    EXPECT_FALSE(log->contains("4:Proxy stop called (destruct=1)"));
}

TEST_F(ProxyTest, AFailedDiversionStartStopsAndReportsStopped) {
    auto proxy = make_proxy(true, false);
    EXPECT_FALSE(proxy->start(DivertDriver::nfsdk));
    EXPECT_EQ(events.back(), "stopped");
    EXPECT_EQ(events[events.size() - 2], "divert stop");
    EXPECT_FALSE(proxy->running());
}

TEST_F(ProxyTest, StopWorksOnceAndDestructionStopsSynchronouslyWithoutStopped) {
    {
        auto proxy = make_proxy();
        ASSERT_TRUE(proxy->start(DivertDriver::nfsdk));
        proxy->stop();
        proxy->stop();
        EXPECT_EQ(std::count(events.begin(), events.end(), "divert stop"), 1);
        EXPECT_EQ(std::count(events.begin(), events.end(), "stopped"), 1);
    }
    const auto lines = log->lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "4:Proxy stop called (destruct=0)"), 1);
    events.clear();
    {
        auto proxy = make_proxy();
        ASSERT_TRUE(proxy->start(DivertDriver::nfsdk));
        events.clear();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"divert stop synchronous"}));
    EXPECT_TRUE(log->contains("4:Proxy stop called (destruct=1)"));
}

// A run stopped on a client base whose context never runs again (here: never
// ran) leaves the stop's closing and the accepts pending there. Dropping
// the proxy and the client base must still release both: the pending
// handlers go with the context, and nothing they hold keeps the client base.
TEST_F(ProxyTest, AContextThatNeverRunsAgainReleasesTheServerAndTheClientBase) {
    const std::weak_ptr<ClientBase> weak_base = base;
    std::weak_ptr<LocalServer> weak_server;
    {
        auto proxy = make_proxy();
        ASSERT_TRUE(proxy->start(DivertDriver::nfsdk));
        weak_server = proxy->local_server();
        proxy->stop();
    }
    EXPECT_FALSE(weak_server.expired());  // its closing waits in the context
    base.reset();
    EXPECT_TRUE(weak_server.expired());
    EXPECT_TRUE(weak_base.expired());
}

// Three proxies one after another carry consecutive numbers and the live
// totals; one made without a log has no name and logs nothing at its end.
TEST_F(ProxyTest, CountableNumbersAndCountsTheLiveProxies) {
    auto first = make_proxy();
    const auto base_number = first->instance;
    auto second = make_proxy();
    second.reset();
    auto third = make_proxy();
    const std::string name = boost::core::demangle(typeid(Proxy).name());
    const auto live = Countable<Proxy>::live_count();
    EXPECT_EQ(third->instance, base_number + 2);
    EXPECT_TRUE(log->contains("4:Constructed " + name + " #" + std::to_string(base_number + 1) + " (total: " +
                              std::to_string(live) + ")"));
    EXPECT_TRUE(log->contains("4:Destructed " + name + " #" + std::to_string(base_number + 1) + " (total: " +
                              std::to_string(live - 1) + ")"));
    Log::reset_for_tests();
    auto silent = make_proxy();
    EXPECT_TRUE(silent->name.empty());
    log = apps_test::LogCapture::install();
    silent.reset();
    EXPECT_FALSE(log->contains("4:Destructed "));
    EXPECT_EQ(Countable<Proxy>::live_count(), live);
}

}  // namespace
}  // namespace proxy_test

// The core library host over the real library (linked statically here, so
// that the web-service settings can point it at the loopback stand-in):
// initialize and its failures, the "ws" override, post-and-wait, a completion
// that throws, stopping and a whole sign-in on the core I/O thread.

#include <gtest/gtest.h>

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "client/app/client_base.h"
#include "client/log/log.h"
#include "libcorvane/api/errors.h"
#include "libcorvane/api/lifecycle.h"
#include "libcorvane/api/start.h"
#include "libcorvane/webservice/webservice_endpoints.h"
#include "tests/libcorvane/api/start_environment.h"
#include "tests/libcorvane/routing/routing_test_support.h"
#include "tests/standins/relay/relay_standin.h"

using namespace corvane;

namespace {

using libcorvane::test_support::StandinEnvironment;

// Every client log line, from any thread.
struct Recorder : Log::Writer {
    std::mutex mutex;
    std::vector<std::string> lines;
    void write(int level, const std::string& message) override {
        std::lock_guard lock(mutex);
        lines.push_back(std::to_string(level) + " " + message);
    }
    std::vector<std::string> snapshot() {
        std::lock_guard lock(mutex);
        return lines;
    }
    std::size_t count(const std::string& text) {
        std::size_t n = 0;
        for (const auto& line : snapshot()) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

class ClientBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::reset_for_tests();
        log = std::make_shared<Recorder>();
        Log::create()->add_writer(log);
    }
    void TearDown() override {
        if (base) base->join();
        Log::reset_for_tests();
    }

    std::shared_ptr<ClientBase> make(ClientBase::LibraryCalls calls = ClientBase::LibraryCalls::real()) {
        base = std::make_shared<ClientBase>(ClientBase::WebServiceCallbacks{}, calls);
        return base;
    }

    std::shared_ptr<Recorder> log;
    std::shared_ptr<ClientBase> base;
};

// The nice value of each thread of this process, by thread id.
// The nice value the test runs at: a run under `nice` starts above 0, and
// every thread but the core's keeps it.
int own_nice_value() {
    errno = 0;
    const int value = ::getpriority(PRIO_PROCESS, 0);
    return errno == 0 ? value : 0;
}

std::vector<std::pair<pid_t, int>> thread_nice_values() {
    std::vector<std::pair<pid_t, int>> values;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream in(task.path() / "stat");
        std::string text;
        std::getline(in, text);
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        for (int index = 3; fields >> field; ++index) {
            if (index == 19) {
                values.emplace_back(std::stoi(task.path().filename().string()), std::stoi(field));
                break;
            }
        }
    }
    return values;
}

bool nice_capability() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    return ::syscall(SYS_capget, &header, data) == 0 &&
           (data[CAP_SYS_NICE / 32].effective & (1u << (CAP_SYS_NICE % 32))) != 0;
}

TEST(ClientBaseOption, WebServiceOptionSplitsAtTheFirstColon) {
    struct Case {
        const char* text;
        const char* host;
        unsigned short port;
    } cases[] = {
        {"192.0.2.7:8443", "192.0.2.7", 8443},
        {"192.0.2.7", "192.0.2.7", 443},
        {"ws.example.test:https", "ws.example.test", 0},
        {"ws.example.test:12:34", "ws.example.test", 12},
        {"ws.example.test:8x", "ws.example.test", 8},
        {"ws.example.test:", "ws.example.test", 0},
        // An IPv6 address goes in brackets, as in a URL.
        {"[::1]:8443", "::1", 8443},
        {"[2001:db8::7]", "2001:db8::7", 443},
    };
    for (const auto& c : cases) {
        const auto [host, port] = ClientBase::split_webservice_option(c.text);
        EXPECT_EQ(host, c.host) << c.text;
        EXPECT_EQ(port, c.port) << c.text;
    }
}

TEST_F(ClientBaseTest, StartsAndStopsTheLibraryOnItsOwnThread) {
    ASSERT_TRUE(make()->init(std::string()));
    EXPECT_TRUE(libcorvane::library_initialized());
    EXPECT_EQ(log->count("WebService"), 0u);  // no "ws": nothing about it

    std::thread::id ran_on;
    base->post_and_wait([&] { ran_on = std::this_thread::get_id(); });
    EXPECT_NE(ran_on, std::this_thread::get_id());
    EXPECT_NE(ran_on, std::thread::id());

    base->join();
    EXPECT_TRUE(base->stopping());
    EXPECT_FALSE(libcorvane::library_initialized());
    const auto lines = log->snapshot();
    const std::vector<std::string> order = {"4 [ClientBase] libcorvane stop", "4 [ClientBase] Join",
                                            "4 [Proxy] I/O-thread finished", "4 [ClientBase] libcorvane terminate"};
    for (const auto& line : order) {
        EXPECT_EQ(log->count(line), 1u) << line;
    }
    auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
    EXPECT_LT(at(order[2]), at(order[3]));
    EXPECT_EQ(log->count("Cannot terminate"), 0u);

    // After join: returns at once and runs nothing.
    bool ran = false;
    base->post_and_wait([&] { ran = true; });
    EXPECT_FALSE(ran);
}

// The core I/O thread runs at the strongest nice value; no other thread
// does: not the host's, and not one that the core thread starts later
// (threads inherit their creator's nice value on Linux).
TEST_F(ClientBaseTest, OnlyTheCoreThreadIsRaised) {
    if (!nice_capability()) {
        GTEST_SKIP() << "raising a priority needs CAP_SYS_NICE";
    }
    ASSERT_TRUE(make()->init(std::string()));
    pid_t core = 0;
    pid_t started = 0;
    std::promise<void> release;
    std::thread later;
    std::promise<void> running;
    base->post_and_wait([&] {
        core = static_cast<pid_t>(::syscall(SYS_gettid));
        later = std::thread([&started, &running, wait = release.get_future().share()] {
            started = static_cast<pid_t>(::syscall(SYS_gettid));
            running.set_value();
            wait.wait();
        });
    });
    running.get_future().wait();
    const auto values = thread_nice_values();
    release.set_value();
    later.join();
    ASSERT_GE(values.size(), 3u);
    for (const auto& [tid, nice] : values) {
        // Reset-on-fork gives the core thread's own threads the normal value.
        EXPECT_EQ(nice, tid == core ? -20 : tid == started ? 0 : own_nice_value()) << "thread " << tid << (tid == started ? " (started by the core thread)" : "");
    }
    EXPECT_EQ(log->count("Cannot set thread priority"), 0u);
    EXPECT_EQ(log->count("Thread priority not raised"), 0u);
}

// A user without CAP_SYS_NICE is the normal case: one plain Info line, no
// error. The core thread inherits its creator's capabilities, so it is
// started from a thread that gave CAP_SYS_NICE up (capabilities are per
// thread).
TEST_F(ClientBaseTest, AUserWhoMayNotRaiseAPriorityIsToldOnceAtInfo) {
    bool initialized = false;
    std::thread starter([&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        ASSERT_EQ(::syscall(SYS_capget, &header, data), 0);
        data[CAP_SYS_NICE / 32].effective &= ~(1u << (CAP_SYS_NICE % 32));
        data[CAP_SYS_NICE / 32].permitted &= ~(1u << (CAP_SYS_NICE % 32));
        ASSERT_EQ(::syscall(SYS_capset, &header, data), 0);
        initialized = make()->init(std::string());
    });
    starter.join();
    ASSERT_TRUE(initialized);
    base->post_and_wait([] {});
    EXPECT_EQ(log->count("3 Thread priority not raised: this user may not raise priorities (needs root or CAP_SYS_NICE)"),
              1u);
    EXPECT_EQ(log->count("Cannot set thread priority"), 0u);
    for (const auto& [tid, nice] : thread_nice_values()) {
        EXPECT_EQ(nice, own_nice_value()) << "thread " << tid;
    }
}

TEST_F(ClientBaseTest, ASecondInitializationIsReportedWithTheLibrarysText) {
    boost::asio::io_context other;
    ASSERT_EQ(corvane_initialize(other), 0);
    EXPECT_FALSE(make()->init(std::string()));
    EXPECT_EQ(log->count("0 [ClientBase] Cannot initialize libcorvane: Object has been already initialized"), 1u);
    EXPECT_EQ(corvane_terminate(), 0);

    // Nothing is left running: join finds no thread and says nothing.
    log->lines.clear();
    base->join();
    EXPECT_TRUE(log->snapshot().empty());
}

TEST_F(ClientBaseTest, InitializationFailuresOfTheLibraryAndOfTheOverride) {
    auto calls = ClientBase::LibraryCalls::real();
    calls.initialize = [](boost::asio::io_context&) { return 9; };
    EXPECT_FALSE(make(calls)->init(std::string()));
    EXPECT_EQ(log->count("0 [ClientBase] Cannot initialize libcorvane: Underline library generated an error"), 1u);
    base->join();

    calls = ClientBase::LibraryCalls::real();
    calls.set_webservice_addresses = [](const char**, const unsigned short*, std::size_t) { return 1; };
    EXPECT_FALSE(make(calls)->init(std::string("127.0.0.1:8443")));
    EXPECT_EQ(log->count(std::string("0 Cannot override address of WebService: ") + corvane_get_error_string(1)), 1u);
    base->join();
    // The library stays initialized after a failed override.
    EXPECT_TRUE(libcorvane::library_initialized());
    EXPECT_EQ(corvane_terminate(), 0);
}

TEST_F(ClientBaseTest, WebServiceOptionReplacesTheEndpoints) {
    ASSERT_TRUE(make()->init(std::string("127.0.0.1:8443")));
    EXPECT_EQ(log->count("4 Use WebService from CLI: host=127.0.0.1, port=8443"), 1u);
    libcorvane::WebServiceEndpoints endpoints;
    base->post_and_wait([&] { endpoints = libcorvane::get_webservice_endpoints__threadsafe(); });
    ASSERT_EQ(endpoints.size(), 1u);
    EXPECT_EQ(endpoints[0]->host, "127.0.0.1");
    EXPECT_EQ(endpoints[0]->port, 8443);
    corvane_set_webservice_addresses(nullptr, nullptr, 0);
}

TEST_F(ClientBaseTest, PostAndWaitRethrowsWaitsInSlicesAndRefusesTheIoThread) {
    ASSERT_TRUE(make()->init(std::string()));

    EXPECT_THROW(base->post_and_wait([] { throw std::invalid_argument("bad task"); }), std::invalid_argument);

    // Slices pass without wall time: the task is held until the third slice
    // has ended without its result, so exactly three waits are logged.
    base->set_wait_slice(std::chrono::milliseconds(20));
    std::promise<void> release;
    std::vector<std::chrono::milliseconds> slices;
    base->set_slice_wait([&](const std::future<void>& result, std::chrono::milliseconds slice) {
        slices.push_back(slice);
        if (slices.size() <= 3) {
            return std::future_status::timeout;
        }
        release.set_value();
        result.wait();
        return std::future_status::ready;
    });
    struct HeldTask {
        std::shared_future<void> released;
        void operator()() const { released.wait(); }
    };
    base->post_and_wait(HeldTask{release.get_future().share()});
    EXPECT_EQ(log->count("HeldTask` ..."), 3u);
    EXPECT_EQ(slices, std::vector<std::chrono::milliseconds>(4, std::chrono::milliseconds(20)));

    // Waiting on the core I/O thread for a task of that same thread would
    // never end: the call is refused.
    std::promise<std::string> refused;
    boost::asio::post(base->io_context(), [&] {
        try {
            base->post_and_wait([] {});
            refused.set_value("ran");
        } catch (const std::logic_error& e) {
            refused.set_value(e.what());
        }
    });
    EXPECT_EQ(refused.get_future().get(), "[ClientBase] post_and_wait called on the core I/O thread");
}

TEST_F(ClientBaseTest, ACompletionThatThrowsIsLoggedAndTheThreadRunsOn) {
    ASSERT_TRUE(make()->init(std::string()));
    boost::asio::post(base->io_context(), [] { throw std::runtime_error("broken completion"); });
    int answer = 0;
    base->post_and_wait([&] { answer = 42; });
    EXPECT_EQ(answer, 42);
    EXPECT_EQ(log->count("0 [ClientBase] Exception in I/O-thread: broken completion"), 1u);
}

TEST_F(ClientBaseTest, JoinAbandonsAWaiterWhoseTaskIsStuck) {
    ASSERT_TRUE(make()->init(std::string()));
    base->set_wait_slice(std::chrono::milliseconds(10));
    std::promise<void> release;
    auto released = release.get_future().share();
    // The stuck task holds the core I/O thread; the stop only lands after it.
    std::thread waiter([&] { base->post_and_wait([released] { released.wait(); }); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::thread stopper([&] { base->join(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    waiter.join();  // returned without the result once stopping began
    release.set_value();
    stopper.join();
    EXPECT_EQ(log->count("[Proxy] I/O-thread finished"), 1u);
}

// A whole sign-in through the host: the start is posted to the core I/O
// thread, the library signs in against the web-service stand-in, builds its
// network map over the relay stand-in's loopback bridges and pings them, and
// join still drains everything.
TEST_F(ClientBaseTest, SignsInOnTheCoreThreadAndStopsCleanly) {
    using namespace libcorvane;
    using namespace libcorvane::test_support;
    namespace proto = Corvane_WebService_Protocol_L2;
    test::ScopedPingProtocols protocols{UpperPingProtocols::kTcpAndUdp};
    relay_standin::RelayConfig relay_config;
    relay_config.bridges = relay_standin::make_bridges(2);
    relay_standin::RelayStandin relay(relay_config);

    StandinEnvironment env;
    env.service->add_password_account(kEmail, kPassword);
    proto::InitialData2 data = sample_initial_data();
    data.clear_sorted_bridges();
    data.clear_remote_pings3();
    auto* to_bridges = data.mutable_remote_pings3()->add_from_finals();
    to_bridges->set_id(10);
    for (const auto& endpoints : relay.bridges()) {
        auto* bridge = data.add_sorted_bridges();
        bridge->set_id(static_cast<std::int32_t>(endpoints.id));
        bridge->set_name("standin-" + std::to_string(endpoints.id));
        bridge->set_ipv4(endpoints.ipv4.to_string());
        bridge->set_tcp_port(endpoints.tcp_port);
        bridge->set_udp_port(endpoints.udp_port);
        bridge->set_country_code("DE");
        to_bridges->add_to_bridges__bridge_id(endpoints.id);
        to_bridges->add_to_bridges__ping(30);
    }
    env.service->set_initial_data(data);
    ASSERT_TRUE(make()->init(std::string()));

    struct Outcome {
        std::promise<std::string> result;
        std::thread::id completed_on;
        std::uint32_t user_id = 0;
        std::vector<std::uint32_t> apps;
    } outcome;
    auto options = std::make_shared<StartupOptions>(base->io_context());
    options->email = kEmail;
    options->credential.emplace<kPlainPassword>(kPassword);
    options->language = "en_US";
    options->client_version = "5.16.0";
    options->os_version = "Debian 12";
    options->user_data.pointer = &outcome;
    options->on_authentication_info = [](const AuthenticationInfo* info, CORVANE_USER_DATA u) {
        static_cast<Outcome*>(u.pointer)->user_id = info->user_id;
    };
    options->on_app = [](const std::shared_ptr<App>& app, CORVANE_USER_DATA u) {
        static_cast<Outcome*>(u.pointer)->apps.push_back(app->id.value);
    };
    options->on_completed = [](const Error& e, CORVANE_USER_DATA u) {
        auto* o = static_cast<Outcome*>(u.pointer);
        o->completed_on = std::this_thread::get_id();
        o->result.set_value(e ? std::string(e.message()) : std::string());
    };

    Error immediate;
    std::thread::id io_thread;
    base->post_and_wait([&] {
        io_thread = std::this_thread::get_id();
        // As the real-time optimization setting does: the map pings in the background.
        corvane_set_background_routes_updating(nullptr, true);
        immediate = corvane_start(options);
    });
    ASSERT_FALSE(immediate) << immediate.message();
    auto result = outcome.result.get_future();
    ASSERT_EQ(result.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(result.get(), "");
    EXPECT_EQ(outcome.completed_on, io_thread);
    EXPECT_NE(outcome.user_id, 0u);
    std::sort(outcome.apps.begin(), outcome.apps.end());
    EXPECT_EQ(outcome.apps, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_TRUE(env.service->violations().empty());
    EXPECT_TRUE(library_started());

    // The map's first background step pings a bridge on the core I/O thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto pinged = [&] {
        const auto snapshot = relay.snapshot();
        const auto* bridge = snapshot.bridge(1);
        return bridge != nullptr && bridge->tcp_pings + bridge->udp_pings > 0;
    };
    while (!pinged() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(pinged());

    base->join();  // stop cancels the started library's periodic work, so the run ends
    EXPECT_FALSE(library_initialized());
    EXPECT_EQ(log->count("[ClientBase] Cannot"), 0u);
    corvane_set_background_routes_updating(nullptr, false);
}

}  // namespace

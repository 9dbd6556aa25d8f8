// libcorvane.so in a host built the way the client is: the library linked as
// a shared object (never the archive), its io_context run on a thread of the
// host's own, next to the host's own Asio work on the same context. The host
// signs in against the web-service stand-in (a process of its own, so that no
// second copy of the library meets this one) and carries whole TCP and UDP
// flows through the relay stand-in's bridges to its echo servers, checking
// every byte in order, over one and over two bridge sockets.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "libcorvane/api/connection_exports.h"
#include "libcorvane/api/lifecycle.h"
#include "libcorvane/api/log.h"
#include "libcorvane/api/ping_protocols.h"
#include "libcorvane/api/route_queries.h"
#include "libcorvane/api/start.h"
#include "tests/standins/relay/echo_servers.h"
#include "tests/standins/relay/relay_standin.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using namespace libcorvane;

constexpr const char* kEmail = "host@example.test";
constexpr const char* kPassword = "host password";
constexpr std::uint32_t kApp = 1;
constexpr std::uint32_t kFinalServer = 10;

// The web-service stand-in program: prints its port and CA file, and runs
// until its standard input closes.
class WebServiceProcess {
public:
    explicit WebServiceProcess(std::vector<std::string> args) {
        int in[2];
        int out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe failed");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        args.insert(args.begin(), CORVANE_WEBSERVICE_STANDIN_SERVER);
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        const int rc = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        input_ = in[1];
        if (rc != 0) {
            ::close(out[0]);
            pid_ = -1;
            throw std::runtime_error("cannot start the web-service stand-in");
        }
        FILE* output = ::fdopen(out[0], "r");
        char line[4096];
        while ((port_ == 0 || ca_.empty()) && std::fgets(line, sizeof line, output) != nullptr) {
            std::string text(line);
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
                text.pop_back();
            }
            if (text.rfind("port ", 0) == 0) {
                port_ = static_cast<unsigned short>(std::atoi(text.c_str() + 5));
            } else if (text.rfind("ca ", 0) == 0) {
                ca_ = text.substr(3);
            }
        }
        std::fclose(output);
    }
    ~WebServiceProcess() { finish(); }

    unsigned short port() const noexcept { return port_; }
    const std::string& ca() const noexcept { return ca_; }

    // Its exit code: 0 when it saw no protocol violation.
    int finish() {
        if (input_ >= 0) {
            ::close(input_);
            input_ = -1;
        }
        if (pid_ > 0) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
            exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        }
        return exit_code_;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int exit_code_ = -1;
    unsigned short port_ = 0;
    std::string ca_;
};

// What the library reported about one flow. Touched on the I/O thread only;
// the test thread reads it through Host::call.
struct FlowState {
    bool udp = false;
    std::string received;                // TCP
    std::vector<std::string> datagrams;  // UDP
    bool writable = true;
    int fins = 0, rsts = 0, close_initiated = 0, closed = 0;
    std::vector<std::string> rejections;
    // Runs (posted) after every payload and every change of the buffer state,
    // while set.
    std::function<void()> wake;
};

std::map<BridgePoolDescriptor, FlowState>* g_flows = nullptr;
boost::asio::io_context* g_io = nullptr;

void wake(BridgePoolDescriptor d) {
    if ((*g_flows)[d].wake) {
        boost::asio::post(*g_io, [d] {
            // Looked up again: the test may have let go of the flow meanwhile.
            if (g_flows != nullptr && (*g_flows)[d].wake) {
                (*g_flows)[d].wake();
            }
        });
    }
}

void install_callbacks() {
    corvane_callback_connection_payload_received = [](BridgePoolDescriptor d, const char* data, std::size_t size) {
        FlowState& flow = (*g_flows)[d];
        if (flow.udp) {
            flow.datagrams.emplace_back(data, size);
        } else {
            flow.received.append(data, size);
        }
        wake(d);
    };
    corvane_callback_connection_upstream_buffer_state_changed = [](BridgePoolDescriptor d, bool writable) {
        (*g_flows)[d].writable = writable;
        wake(d);
    };
    corvane_callback_connection_rejected = [](BridgePoolDescriptor d, const char* reason) {
        (*g_flows)[d].rejections.emplace_back(reason);
    };
    corvane_callback_connection_tcp_fin_received = [](BridgePoolDescriptor d) { ++(*g_flows)[d].fins; };
    corvane_callback_connection_tcp_rst_received = [](BridgePoolDescriptor d) { ++(*g_flows)[d].rsts; };
    corvane_callback_connection_close_initiated = [](BridgePoolDescriptor d) { ++(*g_flows)[d].close_initiated; };
    corvane_callback_connection_closed = [](BridgePoolDescriptor d) { ++(*g_flows)[d].closed; };
}

// The host's core I/O thread, as the client runs it: initialize, run until
// nothing is left after the stop, terminate.
class Host {
public:
    Host() {
        g_io = &io_;
        g_flows = &flows_;
        install_callbacks();
        std::promise<int> initialized;
        auto result = initialized.get_future();
        thread_ = std::thread([this, &initialized] {
            initialized.set_value(corvane_initialize(io_));
            io_.run();
            terminated_ = corvane_terminate();
        });
        initialized_ = result.get();
    }
    ~Host() { stop(); }

    int initialized() const noexcept { return initialized_; }
    boost::asio::io_context& io() noexcept { return io_; }

    // Runs `f` on the I/O thread and returns its result.
    template <typename F>
    auto call(F f) -> decltype(f()) {
        std::packaged_task<decltype(f())()> task(std::move(f));
        auto result = task.get_future();
        boost::asio::post(io_, [&task] { task(); });
        return result.get();
    }

    // Polls `done` on the I/O thread until it holds; false on timeout.
    bool wait_until(const std::function<bool()>& done, std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!call(done)) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    FlowState& flow(BridgePoolDescriptor d) { return flows_[d]; }  // I/O thread only

    // Stops the library and lets the thread run dry; the terminate code.
    int stop() {
        if (thread_.joinable()) {
            call([] { return corvane_stop(); });
            guard_.reset();
            thread_.join();
            g_flows = nullptr;
            g_io = nullptr;
        }
        return terminated_;
    }

private:
    boost::asio::io_context io_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard_{io_.get_executor()};
    std::map<BridgePoolDescriptor, FlowState> flows_;
    std::thread thread_;
    int initialized_ = -1;
    int terminated_ = -1;
};

struct StartOutcome {
    std::promise<std::string> result;
};

class SharedLibraryHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Warnings and errors explain a failure; the debug lines would drown them.
        corvane_log_set_warning_handler([](const char* l) { std::fprintf(stderr, "W %s\n", l); });
        corvane_log_set_error_handler([](const char* l) { std::fprintf(stderr, "E %s\n", l); });
        echo = new relay_standin::EchoStandin();
        relay_standin::RelayConfig config;
        config.bridges = relay_standin::make_bridges(2);
        config.expected_email = kEmail;
        relay = new relay_standin::RelayStandin(std::move(config));

        std::vector<std::string> args = {CORVANE_WS_PONG_TOKEN, kEmail, kPassword};
        for (const auto& b : relay->bridges()) {
            args.push_back("bridge=" + std::to_string(b.id) + "," + b.ipv4.to_string() + "," +
                           std::to_string(b.tcp_port) + "," + std::to_string(b.udp_port));
        }
        service = new WebServiceProcess(args);
        ASSERT_NE(service->port(), 0) << "the web-service stand-in did not start";
        // The library checks the stand-in's certificate against this CA only.
        ::setenv("SSL_CERT_FILE", service->ca().c_str(), 1);

        host = new Host();
        ASSERT_EQ(host->initialized(), 0);
        UpperPingProtocols::m_user_protocols = UpperPingProtocols::kTcpAndUdp;

        StartOutcome outcome;
        auto options = std::make_shared<StartupOptions>(host->io());
        options->email = kEmail;
        options->credential.emplace<kPlainPassword>(kPassword);
        options->language = "en_US";
        options->client_version = "5.16.0";
        options->os_version = "Debian 12";
        options->user_data.pointer = &outcome;
        options->on_completed = [](const Error& e, CORVANE_USER_DATA u) {
            static_cast<StartOutcome*>(u.pointer)->result.set_value(e ? std::string(e.message()) : std::string());
        };
        const std::string immediate = host->call([&] {
            const unsigned short port = service->port();
            const char* hosts[] = {"localhost"};
            if (const int rc = corvane_set_webservice_addresses(hosts, &port, 1); rc != 0) {
                return std::string(corvane_get_error_string(rc));
            }
            corvane_set_background_routes_updating(nullptr, true);
            const Error e = corvane_start(options);
            return e ? std::string(e.message()) : std::string();
        });
        ASSERT_EQ(immediate, "");
        auto result = outcome.result.get_future();
        ASSERT_EQ(result.wait_for(60s), std::future_status::ready) << "the start never ended";
        ASSERT_EQ(result.get(), "");

        // The network map measures the bridges in the background; flows can
        // start once both routes are known.
        const bool routed = host->wait_until(
            [] {
                BestInitialRoutesMap routes;
                const Error e = get_best_initial_routes(AppID{kApp}, FinalServerID{kFinalServer}, Port{0}, {}, 2,
                                                        routes);
                return e.ok() && !routes.empty() && routes.begin()->second.count >= 2;
            },
            60s);
        ASSERT_TRUE(routed) << "no routes through both bridges";
        ready = true;
    }

    static void TearDownTestSuite() {
        if (host != nullptr) {
            EXPECT_EQ(host->stop(), 0);
        }
        delete host;
        host = nullptr;
        if (service != nullptr) {
            EXPECT_EQ(service->finish(), 0) << "the web-service stand-in saw protocol violations";
        }
        delete service;
        delete relay;
        delete echo;
        service = nullptr;
        relay = nullptr;
        echo = nullptr;
        UpperPingProtocols::m_user_protocols = UpperPingProtocols::kNotSet;
    }

    void SetUp() override {
        ASSERT_TRUE(ready) << "the host did not start";
    }

    // Creates and starts a flow on the I/O thread; 0 on failure.
    static BridgePoolDescriptor connect(std::uint32_t protocol, std::uint8_t tcp_routes, std::uint8_t udp_routes) {
        return host->call([&]() -> BridgePoolDescriptor {
            CreateConnectionArgs args;
            args.target = AppID{kApp};
            args.protocol = protocol;
            args.tcp_routes = tcp_routes;
            args.udp_routes = udp_routes;
            args.fs_mode = kFinalServerStatic;
            args.fs_value = kFinalServer;
            args.destination.family = 4;
            args.destination.ipv4 = 0x7F000001;
            args.port = protocol == 2 ? echo->tcp_port() : echo->udp_port();
            args.process = std::make_shared<ProcessInformation>(ProcessInformation{"host-test", 1});
            BridgePoolStartupInfo info;
            const Error e = corvane_create_connection(host->io(), args, &info);
            EXPECT_TRUE(e.ok()) << e.message();
            if (!e.ok() || corvane_start_connection(nullptr, info.descriptor, nullptr, 0) != 0) {
                return 0;
            }
            host->flow(info.descriptor).udp = protocol == 4;
            return info.descriptor;
        });
    }

    static std::string random_bytes(std::size_t size, std::uint32_t seed) {
        std::string s(size, '\0');
        std::mt19937 random(seed);
        for (auto& c : s) {
            c = static_cast<char>(random());
        }
        return s;
    }

    // Datagram `n`: its number, then bytes of a length and content of its own.
    static std::string datagram(std::uint32_t n) {
        std::string d(4, '\0');
        std::memcpy(d.data(), &n, 4);
        return d + random_bytes(16 + n % 1000, n);
    }

    static inline relay_standin::EchoStandin* echo = nullptr;
    static inline relay_standin::RelayStandin* relay = nullptr;
    static inline WebServiceProcess* service = nullptr;
    static inline Host* host = nullptr;
    static inline bool ready = false;
};

struct Sockets {
    std::uint8_t tcp_routes, udp_routes;
};

class HostFlowTest : public SharedLibraryHostTest, public ::testing::WithParamInterface<Sockets> {};

TEST_P(HostFlowTest, SeveralMegabytesOfTcpComeBackWholeAndInOrder) {
    const std::string data = random_bytes(4 * 1024 * 1024, GetParam().tcp_routes * 7 + GetParam().udp_routes);
    const auto d = connect(2, GetParam().tcp_routes, GetParam().udp_routes);
    ASSERT_NE(d, 0u);

    // The host writes while the library lets it, from the I/O thread.
    std::size_t sent = 0;
    int send_error = 0;
    host->call([&] {
        FlowState& flow = host->flow(d);
        flow.wake = [&, d] {
            FlowState& f = host->flow(d);
            while (sent < data.size() && f.writable && send_error == 0) {
                const std::size_t n = std::min<std::size_t>(16 * 1024, data.size() - sent);
                send_error = corvane_send_payload(nullptr, d, data.data() + sent, n);
                sent += n;
            }
        };
        flow.wake();
        return 0;
    });
    const bool whole = host->wait_until([&] { return host->flow(d).received.size() >= data.size(); }, 120s);
    const auto [received, error, closed] = host->call([&] {
        FlowState& flow = host->flow(d);
        flow.wake = nullptr;
        return std::tuple(flow.received.size(), send_error, flow.closed);
    });
    ASSERT_EQ(error, 0);
    ASSERT_TRUE(whole) << received << " of " << data.size() << " bytes, closed " << closed;
    ASSERT_TRUE(host->call([&] { return host->flow(d).received == data; })) << "the bytes differ";

    // The host's FIN reaches the echo server, whose FIN closes the flow.
    ASSERT_EQ(host->call([&] { return corvane_send_tcp_fin(nullptr, d); }), 0);
    ASSERT_TRUE(host->wait_until([&] { return host->flow(d).closed > 0; }, 30s));
    host->call([&] {
        const FlowState& flow = host->flow(d);
        EXPECT_EQ(flow.fins, 1);
        EXPECT_EQ(flow.close_initiated, 1);
        EXPECT_EQ(flow.closed, 1);
        EXPECT_TRUE(flow.rejections.empty());
        return 0;
    });
}

TEST_P(HostFlowTest, ThousandsOfUdpDatagramsComeBackWholeAndInOrder) {
    constexpr std::uint32_t kCount = 3000;
    constexpr std::uint32_t kWindow = 32;
    const auto d = connect(4, GetParam().tcp_routes, GetParam().udp_routes);
    ASSERT_NE(d, 0u);

    std::uint32_t next = 0;
    int send_error = 0;
    host->call([&] {
        FlowState& flow = host->flow(d);
        flow.wake = [&, d] {
            const FlowState& f = host->flow(d);
            while (next < kCount && next - f.datagrams.size() < kWindow && send_error == 0) {
                const std::string bytes = datagram(next++);
                send_error = corvane_send_payload(nullptr, d, bytes.data(), bytes.size());
            }
        };
        flow.wake();
        return 0;
    });
    const bool all = host->wait_until([&] { return host->flow(d).datagrams.size() >= kCount; }, 120s);
    const auto [count, error] = host->call([&] {
        FlowState& flow = host->flow(d);
        flow.wake = nullptr;
        return std::pair(flow.datagrams.size(), send_error);
    });
    ASSERT_EQ(error, 0);
    ASSERT_TRUE(all) << count << " of " << kCount << " datagrams";
    host->call([&] {
        const FlowState& flow = host->flow(d);
        for (std::uint32_t n = 0; n < kCount; ++n) {
            if (flow.datagrams[n] != datagram(n)) {
                ADD_FAILURE() << "datagram " << n << " differs or is out of order";
                break;
            }
        }
        return 0;
    });

    ASSERT_EQ(host->call([&] { return corvane_close_connection(nullptr, d, "host done"); }), 0);
    host->call([&] {
        EXPECT_EQ(host->flow(d).close_initiated, 1);
        EXPECT_EQ(host->flow(d).closed, 1);
        return 0;
    });
}

INSTANTIATE_TEST_SUITE_P(BridgeSockets, HostFlowTest,
                         ::testing::Values(Sockets{1, 0}, Sockets{1, 1}, Sockets{0, 2}),
                         [](const auto& info) {
                             return std::to_string(info.param.tcp_routes) + "tcp_" +
                                    std::to_string(info.param.udp_routes) + "udp";
                         });

}  // namespace

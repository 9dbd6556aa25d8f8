#pragma once
// Test scaffolding shared by the web-service and lifecycle tests: a test CA,
// one stand-in service behind several HTTPS endpoints on loopback, the
// library's settings pointed at them, and a capture of the library's log.

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "libcorvane/api/log.h"
#include "libcorvane/webservice/web_service.h"
#include "libcorvane/webservice/webservice_endpoints.h"
#include "libcorvane/webservice/webservice_settings.h"
#include "tests/standins/test_ca.h"
#include "tests/standins/webservice/standin_service.h"
#include "tests/standins/webservice/webservice_standin.h"

namespace libcorvane::test_support {

using corvane::standins::EndpointFaults;
using corvane::standins::StandinService;
using corvane::standins::TestCa;
using corvane::standins::WebServiceStandin;

// Every line the library logs, from any thread.
class LogCapture {
public:
    LogCapture() {
        instance() = this;
        corvane_log_set_debug_handler([](const char* l) { instance()->add("D ", l); });
        corvane_log_set_warning_handler([](const char* l) { instance()->add("W ", l); });
        corvane_log_set_error_handler([](const char* l) { instance()->add("E ", l); });
    }
    ~LogCapture() {
        corvane_log_set_debug_handler(nullptr);
        corvane_log_set_warning_handler(nullptr);
        corvane_log_set_error_handler(nullptr);
        instance() = nullptr;
    }

    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Lines with `text` in them ("E " / "W " / "D " prefixes tell the level).
    std::size_t count(const std::string& text) const {
        std::size_t n = 0;
        for (const std::string& line : lines()) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    static LogCapture*& instance() {
        static LogCapture* current = nullptr;
        return current;
    }
    void add(const char* level, const char* line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::string(level) + line);
    }

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// `latencies.size()` endpoints, endpoint i delaying every reply by latencies[i].
class StandinEnvironment {
public:
    explicit StandinEnvironment(const std::vector<std::chrono::milliseconds>& latencies = {{}})
        : service(std::make_shared<StandinService>()) {
        for (std::size_t i = 0; i < latencies.size(); ++i) {
            endpoints.push_back(std::make_unique<WebServiceStandin>(service, ca, static_cast<int>(i)));
            EndpointFaults faults;
            faults.latency = latencies[i];
            endpoints.back()->set_faults(faults);
        }
        WebServiceSettings s = webservice_settings();
        const auto& protocol = service->protocol();
        s.ping_path = protocol.ping_path;
        s.public_key_path = protocol.public_key_path;
        s.login_path = protocol.login_path;
        s.server_events_path = protocol.server_events_path;
        s.remote_pings_path = protocol.remote_pings_path;
        s.update_path = protocol.update_path;
        s.pong_token = protocol.pong_token;
        s.update_authorization = protocol.update_authorization;
        s.trust_store_file = ca.certificate_file();
        set_webservice_settings(s);
        use_all();
    }

    ~StandinEnvironment() {
        WebService::stop();
        corvane_set_webservice_addresses(nullptr, nullptr, 0);
        set_webservice_settings(default_webservice_settings());
    }

    // Points the library's endpoint list at the endpoints, in this order.
    void use(const std::vector<int>& order, const char* host = "localhost") {
        std::vector<const char*> hosts(order.size(), host);
        std::vector<unsigned short> ports;
        for (int i : order) {
            ports.push_back(endpoints[static_cast<std::size_t>(i)]->port());
        }
        corvane_set_webservice_addresses(hosts.data(), ports.data(), order.size());
    }
    void use_all() {
        std::vector<int> order;
        for (std::size_t i = 0; i < endpoints.size(); ++i) {
            order.push_back(static_cast<int>(i));
        }
        use(order);
    }
    void set_faults(int endpoint, const EndpointFaults& faults) {
        endpoints[static_cast<std::size_t>(endpoint)]->set_faults(faults);
    }
    EndpointFaults faults(int endpoint) const {
        return endpoints[static_cast<std::size_t>(endpoint)]->faults();
    }
    void set_request_timeout(std::uint64_t seconds) {
        WebServiceSettings s = webservice_settings();
        s.request_timeout_seconds = seconds;
        set_webservice_settings(s);
    }
    // A port on loopback where nothing listens (bound, then released).
    static unsigned short closed_port() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        ::close(fd);
        return ntohs(a.sin_port);
    }

    TestCa ca;
    std::shared_ptr<StandinService> service;
    std::vector<std::unique_ptr<WebServiceStandin>> endpoints;
};

}  // namespace libcorvane::test_support

#pragma once
// The process-wide web-service client. Callers on any thread queue requests
// and return at once; one worker thread sends them in order over blocking
// HTTPS connections to the best-ranked endpoint and parks the finished ones;
// the library's event timer delivers them on the host's I/O thread. The
// worker never calls host code. Its stop cancels the exchange in flight and
// waits for the worker only as long as the settings' stop wait.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "libcorvane/api/errors.h"
#include "libcorvane/webservice/event.h"
#include "libcorvane/webservice/request_failure.h"
#include "libcorvane/webservice/socket_wait.h"
#include "libcorvane/webservice/webservice_endpoints.h"

namespace boost::asio {
class io_context;
}

namespace libcorvane {

struct HttpRequest;
class HttpsConnection;
class RemotePings;
class WebService;

// Creates the web service on the host's I/O context and starts its worker:
// 0, 9 (TLS library), 14 (already exists) or 1.
[[nodiscard]] int initialize_webservice(boost::asio::io_context& host);

// The current web service, or empty; the caller holds its own reference.
std::shared_ptr<WebService> current_webservice();

// The process-wide ping request (GET of the ping path), or empty.
std::shared_ptr<HttpRequest> webservice_ping_request();

// The connection that served the last successful request, exchanged as a
// whole: the worker takes it out before use and puts it back after success.
// One idle longer than the settings' limit is closed instead of taken.
std::shared_ptr<HttpsConnection> take_existing_connection();
void store_existing_connection(std::shared_ptr<HttpsConnection> connection);

// Copies `size` bytes into `out`: 0, or 11 when memory runs out.
[[nodiscard]] int assign_string(std::string& out, const void* data, std::size_t size) noexcept;

class WebService : public std::enable_shared_from_this<WebService> {
public:
    using PingedHandler = std::function<void(const PingedWebServices&)>;

    explicit WebService(boost::asio::io_context& host);
    WebService(const WebService&) = delete;
    WebService& operator=(const WebService&) = delete;
    ~WebService();

    // Takes the process-wide reference out, cancels the exchange in flight
    // and joins the worker, or leaves it behind (holding its own reference)
    // when it has not ended within the settings' stop wait.
    static void stop();
    // 0, 3 without a web service, 58 while stopping, 1 on an exception.
    [[nodiscard]] static int enqueue_request(std::shared_ptr<HttpRequest> request);
    // On the host's I/O thread, once a second: runs the completions of
    // finished requests, then the server-events poll every ten minutes.
    static void process_completed_requests(std::chrono::steady_clock::time_point now);

    boost::asio::io_context& host() const noexcept { return *host_; }

    // The best endpoint of the latest ranking pass.
    void set_best_endpoint(const std::string& host, std::uint16_t port);
    [[nodiscard]] int copy_best_endpoint(char** host, unsigned short* port);

    // Installed by the start sequence; called on the host's I/O thread after
    // every ranking pass. Guarded: the worker reads it while ranking.
    void set_on_webservices_pinged(PingedHandler handler);
    PingedHandler on_webservices_pinged() const;

    std::int64_t last_received_alert_timestamp() const noexcept { return last_alert_timestamp_.load(); }
    void set_last_received_alert_timestamp(std::int64_t t) noexcept { last_alert_timestamp_.store(t); }

    bool stopping() const noexcept { return stop_.load(); }
    // Set by stop(); every exchange of this service watches it.
    const std::shared_ptr<StopSignal>& stop_signal() const noexcept { return stop_signal_; }

private:
    struct CompletedRequest {
        std::shared_ptr<HttpRequest> request;
        std::shared_ptr<RemotePings> remote_pings;
        std::int32_t error = 0;
        RequestFailure failure = RequestFailure::kNone;
        std::uint16_t status = 0;
        std::string content;
    };
    // What processing one request came to: an error text (none is success)
    // and its cause, the HTTP status (0 without a response) and the body.
    struct Outcome {
        Error error;
        RequestFailure failure = RequestFailure::kNone;
        std::uint16_t status = 0;
        std::string content;
    };

    friend int initialize_webservice(boost::asio::io_context& host);

    void start_worker();
    void run_worker();
    void process_request(const std::shared_ptr<HttpRequest>& request);
    // Ranks the endpoints and walks them in rank order until one serves.
    void send_on_new_connections(const std::shared_ptr<HttpRequest>& request,
                                 std::chrono::steady_clock::time_point deadline, Outcome& outcome,
                                 std::shared_ptr<HttpsConnection>& served_by);
    void complete_request(const std::shared_ptr<HttpRequest>& request, Outcome&& outcome) noexcept;
    void complete_remote_pings(const std::shared_ptr<HttpRequest>& request, const Outcome& outcome);
    void deliver(std::vector<CompletedRequest>& completed);

    std::atomic<bool> stop_{false};
    const std::shared_ptr<StopSignal> stop_signal_ = std::make_shared<StopSignal>();
    boost::asio::io_context* host_;

    mutable std::mutex best_mutex_;
    std::string best_host_;
    std::uint16_t best_port_ = 0;

    std::mutex queue_mutex_;
    std::vector<std::shared_ptr<HttpRequest>> queue_;
    std::optional<std::thread> worker_;
    std::promise<void> worker_ended_;
    Event wake_;

    std::mutex completed_mutex_;
    std::vector<CompletedRequest> completed_;

    std::atomic<std::int64_t> last_alert_timestamp_{0};
    std::chrono::steady_clock::time_point next_server_events_time_;

    mutable std::mutex pinged_mutex_;
    PingedHandler on_webservices_pinged_;
};

}  // namespace libcorvane

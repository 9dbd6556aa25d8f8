#pragma once
// A blocking HTTPS/1.1 client connection: TCP with a time-out, TLS through
// OpenSSL with certificate and host-name verification always on, and
// keep-alive until the server asks to close. Used by one thread at a time
// (the worker, or one ranking task before it hands the connection over).
// Never throws; every operation returns an Error, empty on success.
//
// Each read and write waits at most the time-out given to connect; each
// exchange as a whole ends at the settings' exchange deadline, counted for
// the first request from the connect (TCP, TLS and that request) and for
// every later one from its start, and at the request's own deadline when
// one is set. A stop signal, when watched, ends any wait at once. An
// exchange that fails closes the connection: whatever of its reply is still
// on the way must never be read as the answer to a later request.

#include <chrono>
#include <cstdint>
#include <memory>

#include <openssl/types.h>

#include "libcorvane/api/errors.h"
#include "libcorvane/webservice/http_buffer.h"
#include "libcorvane/webservice/request_failure.h"
#include "libcorvane/webservice/socket_wait.h"

namespace libcorvane {

struct HttpRequest;

class HttpsConnection : public std::enable_shared_from_this<HttpsConnection> {
public:
    HttpsConnection() = default;
    HttpsConnection(const HttpsConnection&) = delete;
    HttpsConnection& operator=(const HttpsConnection&) = delete;
    ~HttpsConnection();

    // Connects once per object: a failed or server-closed object stays closed.
    Error connect(const char* host, std::uint16_t port, std::uint64_t timeout_seconds) noexcept;
    // On success the body is content()/content_size() until the next request.
    // Nothing is sent once the deadline has passed.
    Error send_request(const std::shared_ptr<HttpRequest>& request, std::uint16_t& status) noexcept;

    // Watched by every later wait; set before connect to bound it too.
    void set_stop_signal(std::shared_ptr<const StopSignal> stop) noexcept { stop_ = std::move(stop); }
    // The deadline of the request the connection is used for, which may span
    // a ranking and several connections; every later wait ends there too.
    // Set before connect to bound it too.
    void set_deadline(std::chrono::steady_clock::time_point deadline) noexcept { request_deadline_ = deadline; }

    bool connected() const noexcept { return connected_; }
    // Why the last connect or request failed; kNone after a success.
    RequestFailure failure() const noexcept { return failure_; }
    // Whether any of the failed request's reply came: a connection that
    // stays silent may have been dropped on the way without a word.
    bool reply_began() const noexcept { return reply_began_; }
    // Whether the failed request went out whole, so that the service may
    // have acted on it.
    bool request_written() const noexcept { return request_written_; }
    // When the last request's exchange ended: a router on the way may have
    // forgotten a connection that stayed idle long.
    std::chrono::steady_clock::time_point idle_since() const noexcept { return idle_since_; }
    const char* content() const noexcept { return buffer_.data(); }
    std::size_t content_size() const noexcept { return buffer_.size(); }

private:
    Error create_ssl_context() noexcept;
    void close_on_server_request() noexcept;
    // Ends a connection whose exchange failed, at once and with a reset.
    void abandon() noexcept;
    ExchangeBounds bounds() const noexcept;
    void start_exchange() noexcept;

    int socket_ = -1;
    bool connected_ = false;
    RequestFailure failure_ = RequestFailure::kNone;
    bool reply_began_ = false;
    bool request_written_ = false;
    std::chrono::steady_clock::time_point idle_since_ = std::chrono::steady_clock::now();
    SSL_CTX* context_ = nullptr;
    SSL* ssl_ = nullptr;
    HttpBuffer buffer_;
    std::shared_ptr<const StopSignal> stop_;
    std::chrono::milliseconds step_timeout_{10000};
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
    std::chrono::steady_clock::time_point request_deadline_ = std::chrono::steady_clock::time_point::max();
    // The first request belongs to the connect's exchange.
    bool requested_ = false;
    // An exchange ended by the stop: the socket goes without lingering.
    bool stopped_ = false;
};

}  // namespace libcorvane

/*
 * Runs HTTPS exchanges over one non-blocking socket while looking blocking to the caller. connect
 * opens the socket, sets up TLS and shakes hands; send_request wraps the session in a byte stream
 * and lets exchange_http carry the request out and the reply into the connection's buffer.
 * Whenever OpenSSL has to wait for the socket, the wait is bounded by the step time-out, the
 * nearer deadline and the stop signal. A failed exchange drops the connection with a reset, a
 * server's wish to close ends it with a TLS shutdown, and otherwise it stays open for the next
 * request.
 */
#include "libcorvane/webservice/https_connection.h"

#include <algorithm>
#include <cerrno>
#include <limits>

#include <openssl/err.h>
#include <fcntl.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "libcorvane/api/log.h"
#include "libcorvane/webservice/byte_stream.h"
#include "libcorvane/webservice/http_exchange.h"
#include "libcorvane/webservice/http_request.h"
#include "libcorvane/webservice/sigpipe.h"
#include "libcorvane/webservice/tcp_connector.h"
#include "libcorvane/webservice/tls_verification.h"
#include "libcorvane/webservice/webservice_settings.h"

namespace libcorvane {
namespace {

// The poll event OpenSSL is waiting for, or 0 when waiting cannot help. It comes from the error
// and not from the kind of call, since a TLS read may have to write first and a write may have to
// read.
short events_of(int ssl_error) noexcept {
    return ssl_error == SSL_ERROR_WANT_READ ? POLLIN : ssl_error == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
}

// OpenSSL on the non-blocking socket: a call that only waits for the socket
// is repeated once the socket is ready, within the exchange's bounds.
class SslSteps {
public:
    SslSteps(SSL* ssl, int fd, const ExchangeBounds& bounds) : ssl_(ssl), fd_(fd), bounds_(bounds) {}

    // OpenSSL's result of `call` (> 0 done); otherwise `error` is its
    // SSL_get_error value, a want-read or want-write one when the wait for
    // the socket ended.
    template <typename Call>
    int run(Call call, int& error) noexcept {
        while (true) {
            // SSL_get_error also looks at this thread's error queue, so an entry left by an
            // earlier call could make a mere wait look like a failure.
            ERR_clear_error();
            const int n = call();
            if (n > 0) {
                return n;
            }
            error = SSL_get_error(ssl_, n);
            const short events = events_of(error);
            if (events == 0) {
                return n;
            }
            switch (wait_socket(fd_, events, bounds_)) {
            case SocketWait::kReady:
                continue;
            case SocketWait::kTimedOut:
                // The error value still says want-read or want-write here, so only these flags
                // tell why the wait ended. They are never cleared, which is why each exchange
                // needs an SslSteps of its own.
                timed_out_ = true;
                return n;
            case SocketWait::kStopped:
                stopped_ = true;
                return n;
            case SocketWait::kFailed:
                return n;
            }
        }
    }

    bool timed_out() const noexcept { return timed_out_; }
    bool stopped() const noexcept { return stopped_; }

private:
    SSL* ssl_;
    int fd_;
    ExchangeBounds bounds_;
    bool timed_out_ = false;
    bool stopped_ = false;
};

class SslByteStream final : public ByteStream {
public:
    SslByteStream(SSL* ssl, int fd, const ExchangeBounds& bounds) : ssl_(ssl), steps_(ssl, fd, bounds) {}

    int read(void* data, int size, int& error) noexcept override {
        const int n = steps_.run([&] { return SSL_read(ssl_, data, size); }, error);
        // An orderly close by the peer gives 0 and counts as well. That does not spoil a good
        // reply, because failure() is asked only after the exchange itself has failed.
        if (n <= 0) {
            failed_ = true;
        } else {
            received_ += static_cast<std::size_t>(n);
        }
        return n;
    }

    int write(const void* data, int size, int& error) noexcept override {
        const int n = steps_.run([&] { return SSL_write(ssl_, data, size); }, error);
        if (n <= 0) {
            failed_ = true;
        }
        return n;
    }

    bool stopped() const noexcept { return steps_.stopped(); }
    bool received_any() const noexcept { return received_ > 0; }

    // Why an exchange over this stream failed.
    RequestFailure failure() const noexcept {
        // Tested first: a read that timed out before any reply also leaves failed_ set and
        // received_ at 0, and would otherwise pass for kCannotConnect.
        if (steps_.timed_out() || steps_.stopped()) {
            return RequestFailure::kNoAnswerInTime;
        }
        // Closed or reset before the first byte of a reply: the service was
        // not there to answer; anything else came but was not a good reply.
        return failed_ && received_ == 0 ? RequestFailure::kCannotConnect : RequestFailure::kDamagedReply;
    }

private:
    SSL* ssl_;
    SslSteps steps_;
    std::size_t received_ = 0;
    bool failed_ = false;
};

bool set_nonblocking(int fd) noexcept {
    const int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// Closes at once with a reset: a stopped exchange must not linger.
void drop_lingering(int fd) noexcept {
    linger lg{};
    lg.l_onoff = 1;
    lg.l_linger = 0;
    static_cast<void>(setsockopt(fd, SOL_SOCKET, SO_LINGER, &lg, sizeof lg));
}

}  // namespace

HttpsConnection::~HttpsConnection() {
    // No TLS shutdown here: the peer sees the TCP connection end.
    if (ssl_ != nullptr) {
        // SSL_set_fd does not give the descriptor to the session, so freeing the session leaves
        // the socket open and it has to be closed separately.
        SSL_free(ssl_);
    }
    if (context_ != nullptr) {
        SSL_CTX_free(context_);
    }
    if (socket_ >= 0) {
        if (stopped_) {
            drop_lingering(socket_);
        }
        ::close(socket_);
    }
}

// A snapshot, taken again for each exchange because both deadlines can change. The earlier one
// counts: with the exchange ending in 30 s and the request in 12 s, waits end in 12 s. The stop
// signal goes in as a bare pointer, so stop_ must keep it alive while the bounds are in use.
ExchangeBounds HttpsConnection::bounds() const noexcept {
    return {step_timeout_, std::min(deadline_, request_deadline_), stop_.get()};
}

void HttpsConnection::start_exchange() noexcept {
    const auto whole = webservice_settings().exchange_deadline;
    const auto now = std::chrono::steady_clock::now();
    // A setting of zero or less means no limit for the exchange; the request's own deadline still
    // applies through bounds().
    deadline_ = whole.count() > 0 ? now + whole : std::chrono::steady_clock::time_point::max();
}

Error HttpsConnection::create_ssl_context() noexcept {
    // Neither abandon nor close_on_server_request resets context_, so a second connect on an
    // object that once got this far ends here.
    if (context_ != nullptr) {
        return Error("SSL context has been already created.");
    }
    const SSL_METHOD* method = TLS_client_method();
    if (method == nullptr) {
        return Error("Cannot get SSL method");
    }
    SSL_CTX* context = SSL_CTX_new(method);
    if (context == nullptr) {
        return Error("Cannot create SSL context");
    }
    if (!require_trusted_peer(context)) {
        SSL_CTX_free(context);
        return Error("Cannot load trusted root certificates");
    }
    // Stored only once the trust settings are in place, so no session can be made from a context
    // that does not check its peer.
    context_ = context;
    return {};
}

Error HttpsConnection::connect(const char* host, std::uint16_t port, std::uint64_t timeout_seconds) noexcept {
    if (connected_) {
        return Error(error_text(kAlreadyConnected));
    }
    // Writing to a connection the peer has closed raises SIGPIPE, which by default ends the
    // process. The block holds for one thread only, so send_request repeats it in case the
    // connection has changed hands.
    block_sigpipe_on_this_thread();
    // Any failure below leaves the service out of reach unless said otherwise.
    failure_ = RequestFailure::kCannotConnect;
    // The cap keeps the conversion to milliseconds in range, as a huge unsigned count could
    // overflow or turn negative.
    step_timeout_ = std::chrono::seconds(std::min<std::uint64_t>(timeout_seconds, 2147483647));
    start_exchange();
    // Tells the first send_request to go on with the deadline just set. start_exchange has to run
    // before bounds(), which copies that deadline.
    requested_ = false;
    const ExchangeBounds exchange = bounds();
    log_debug("Establish TCP connection...");
    TcpConnector tcp;
    if (int code = tcp.connect(host, port, timeout_seconds, &exchange); code != kSuccess) {
        if (code == kTimeout) {
            failure_ = RequestFailure::kNoAnswerInTime;
        }
        return Error::from_code("Cannot establish TCP-connection", code);
    }
    if (timeout_seconds > std::numeric_limits<std::uint32_t>::max()) {
        return Error::from_code("Timeout is too big", kNumericOverflow);
    }
    // The socket is closed by the connector unless it is handed over below.
    const int fd = tcp.release();
    // Closes the socket on each early return below. It is declared before SslGuard and so
    // destroyed after it: the session goes first, then the socket under it.
    struct SocketGuard {
        int fd;
        ~SocketGuard() {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    } guard{fd};

    timeval tv{};
    tv.tv_sec = static_cast<time_t>(timeout_seconds);
    if (setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0) {
        return Error::format("Cannot set socket send timeout: system error {}", errno);
    }
    if (setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0) {
        return Error::format("Cannot set socket receive timeout: system error {}", errno);
    }
    linger lg{};
    lg.l_onoff = 1;
    // A normal close may wait for unsent data as long as the time-out, at most 65535 s: 30 gives
    // 30, 100000 gives 65535. drop_lingering later replaces this where a close must not wait.
    lg.l_linger = static_cast<int>(timeout_seconds > 65535 ? 65535 : timeout_seconds);
    if (setsockopt(fd, SOL_SOCKET, SO_LINGER, &lg, sizeof lg) != 0) {
        return Error::format("Cannot set socket linger: system error {}", errno);
    }
    // The time-outs above still bound each wait, now with the exchange's
    // deadline and the stop signal beside them (SslSteps).
    if (!set_nonblocking(fd)) {
        return Error::format("Cannot make socket non-blocking: system error {}", errno);
    }

    if (Error e = create_ssl_context()) {
        return e;
    }
    SSL* ssl = SSL_new(context_);
    if (ssl == nullptr) {
        return Error("Cannot create SSL session");
    }
    struct SslGuard {
        SSL* ssl;
        ~SslGuard() {
            if (ssl != nullptr) {
                SSL_free(ssl);
            }
        }
    } ssl_guard{ssl};
    // send_request reads this name back as the host for exchange_http. If setting it fails, the
    // handshake still goes on, but send_request then finds no name and returns an error.
    if (SSL_set_tlsext_host_name(ssl, host) != 1) {
        log_warning("Cannot set hostname in SSL-context");
    }
    // Has to come before SSL_connect, as the certificate is checked against the name during the
    // handshake.
    if (!require_peer_name(ssl, host)) {
        return Error("Cannot set host name for certificate verification");
    }
    log_debug("Establish SSL connection...");
    if (SSL_set_fd(ssl, fd) != 1) {
        return Error("Cannot set file descriptor in SSL");
    }
    // Uses the same snapshot as the TCP connect, so both draw on one deadline.
    SslSteps handshake(ssl, fd, exchange);
    int error = 0;
    const int rc = handshake.run([ssl] { return SSL_connect(ssl); }, error);
    if (rc != 1) {
        // The certificate is looked at first because it gives the most exact cause. The result
        // stays X509_V_OK until a check has failed, so a time-out before the certificate came
        // falls through to the branch below.
        const long verify = SSL_get_verify_result(ssl);
        if (verify != X509_V_OK) {
            log_debug("Certificate of %s is not trusted: %s", host,
                      X509_verify_cert_error_string(verify));
            failure_ = verify == X509_V_ERR_HOSTNAME_MISMATCH || verify == X509_V_ERR_IP_ADDRESS_MISMATCH
                           ? RequestFailure::kCertificateNameMismatch
                       : verify == X509_V_ERR_CERT_HAS_EXPIRED ? RequestFailure::kCertificateExpired
                                                               : RequestFailure::kUntrustedCertificate;
        } else if (handshake.timed_out() || handshake.stopped()) {
            failure_ = RequestFailure::kNoAnswerInTime;
        }
        // Has to happen before the guard closes the socket on return, or the close could linger
        // for the time-out set above.
        if (handshake.stopped()) {
            drop_lingering(fd);
        }
        return Error::format("Cannot establish secure connection: SSL error {}", error);
    }
    // Nothing can fail from here on, so ownership moves to the members. Both guards must be
    // disarmed, or they would free what the destructor and later requests still use.
    failure_ = RequestFailure::kNone;
    socket_ = fd;
    guard.fd = -1;
    ssl_ = ssl;
    ssl_guard.ssl = nullptr;
    connected_ = true;
    return {};
}

Error HttpsConnection::send_request(const std::shared_ptr<HttpRequest>& request,
                                    std::uint16_t& status) noexcept {
    if (request->path.empty()) {
        return Error("HTTP path is not defined");
    }
    log_debug("Send HTTPS request: %s", request->path.c_str());
    reply_began_ = false;
    request_written_ = false;
    // Also reached when an earlier exchange closed the connection. A failed one left its cause in
    // failure_; a close the server asked for left kNone, which becomes kCannotConnect.
    if (ssl_ == nullptr) {
        // The connect's own cause, when it failed.
        if (failure_ == RequestFailure::kNone) {
            failure_ = RequestFailure::kCannotConnect;
        }
        return Error("SSL socket is not created (not connected?)");
    }
    const char* host = SSL_get_servername(ssl_, TLSEXT_NAMETYPE_host_name);
    if (host == nullptr) {
        return Error("Assertion failed: SSL server name is not assigned.");
    }
    block_sigpipe_on_this_thread();
    // With a limit of 60 s and a connect that took 20 s, a first request sent at once has 40 s
    // left, while each later one gets 60 s of its own.
    if (requested_) {
        start_exchange();
    }
    requested_ = true;
    const ExchangeBounds exchange = bounds();
    // Returns without abandon(): no byte has gone out, so the connection is still in step and can
    // serve another request.
    if (std::chrono::steady_clock::now() >= exchange.deadline) {
        // A request written now would reach the service, which would act
        // on it, with no time left to read its answer.
        failure_ = RequestFailure::kNoAnswerInTime;
        return Error("No time left for the request");
    }
    SslByteStream stream(ssl_, socket_, exchange);
    HttpExchangeResult result;
    if (Error e = exchange_http(stream, buffer_, *request, host, result)) {
        // The causes are kept in members for the caller, as the stream ends with this block.
        // abandon() frees the session the stream points to, so nothing may be read or written
        // through it afterwards.
        failure_ = stream.failure();
        reply_began_ = stream.received_any();
        request_written_ = result.request_written;
        stopped_ = stopped_ || stream.stopped();
        abandon();
        return e;
    }
    failure_ = RequestFailure::kNone;
    // The body is already in buffer_, so content() still holds it after the connection is gone.
    if (result.close_requested) {
        close_on_server_request();
    }
    idle_since_ = std::chrono::steady_clock::now();
    status = result.status;
    return {};
}

void HttpsConnection::abandon() noexcept {
    // No TLS shutdown: the peer may be in the middle of its reply.
    if (ssl_ != nullptr) {
        SSL_free(ssl_);
        ssl_ = nullptr;
    }
    if (socket_ >= 0) {
        // Must precede the close, since connect has set a linger that could hold this thread up.
        drop_lingering(socket_);
        ::close(socket_);
        socket_ = -1;
    }
    connected_ = false;
}

void HttpsConnection::close_on_server_request() noexcept {
    log_warning("Server asked to close connection");
    const ExchangeBounds exchange = bounds();
    // SslSteps::run does not fit here, as it takes 0 for a failure. From SSL_shutdown, 0 means
    // that our close_notify is out and the peer's has not come yet; 1 means both are done, and a
    // negative value that the call failed or its wait ended.
    auto tls_shutdown = [this, &exchange] {
        while (true) {
            ERR_clear_error();
            const int rc = SSL_shutdown(ssl_);
            const short events = rc < 0 ? events_of(SSL_get_error(ssl_, rc)) : 0;
            if (events == 0 || wait_socket(socket_, events, exchange) != SocketWait::kReady) {
                return rc;
            }
        }
    };
    int rc = tls_shutdown();
    SslSteps steps(ssl_, socket_, exchange);
    // A clean close takes one round: our close_notify out, the peer's in.
    for (int round = 0; rc == 0 && round < 2; ++round) {
        char discard[100];
        bool failed = false;
        // Data the peer sent before its close_notify has to be read and dropped to get to it.
        // These reads keep the bounds of the request just answered and get no new deadline.
        while (true) {
            int error = 0;
            const int n = steps.run([this, &discard] { return SSL_read(ssl_, discard, sizeof discard); }, error);
            if (n > 0) {
                continue;
            }
            if (error != SSL_ERROR_ZERO_RETURN) {
                log_warning("Cannot do read for SSL shutdown: SSL error %d", error);
                failed = true;
            }
            break;
        }
        if (failed) {
            break;
        }
        rc = tls_shutdown();
    }
    if (rc == 1) {
        log_debug("Peer closed SSL connection");
    } else if (rc < 0) {
        log_error("Cannot shutdown SSL connection: SSL error %d", SSL_get_error(ssl_, rc));
    }
    SSL_free(ssl_);
    ssl_ = nullptr;
    if (socket_ < 0) {
        log_error("TCP socket is not created");
    } else {
        if (::shutdown(socket_, SHUT_RDWR) != 0) {
            log_error("Cannot shutdown TCP connection: socket error %d", errno);
        }
        ::close(socket_);
        socket_ = -1;
    }
    connected_ = false;
}

}  // namespace libcorvane

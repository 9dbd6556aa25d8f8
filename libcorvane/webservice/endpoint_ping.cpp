// The exported ranking: every endpoint pinged at once, one session per
// endpoint on a private I/O context that runs on the caller's thread. The
// only Beast code of the library's client side. Written as completion
// handlers, one per step, so that every compiler we build with (clang 14
// with libstdc++ included, where Asio offers no co_await) takes it as is.

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <openssl/ssl.h>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"
#include "libcorvane/webservice/tls_verification.h"
#include "libcorvane/webservice/webservice_endpoints.h"
#include "libcorvane/webservice/webservice_settings.h"

namespace libcorvane {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using clock = std::chrono::steady_clock;

std::int32_t whole_ms(clock::duration d) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(ms, 0, std::numeric_limits<std::int32_t>::max()));
}

// One endpoint: resolve, connect, TLS handshake, GET, read; the round trip
// of the GET is the endpoint's ping. Every step has its own timeout. A
// failure logs and ends the session; an exception from a step is logged with
// the endpoint's name.
class EndpointPing : public std::enable_shared_from_this<EndpointPing> {
public:
    EndpointPing(asio::io_context& io, std::shared_ptr<WebServiceEndpoint> endpoint,
                 const WebServiceSettings& settings)
        : endpoint_(std::move(endpoint)),
          settings_(settings),
          host_(endpoint_->host),
          port_(std::to_string(endpoint_->port)),
          io_(io),
          resolver_(io),
          context_(asio::ssl::context::tls_client) {}

    void start() {
        started_ = clock::now();
        resolver_.async_resolve(host_, port_, [self = shared_from_this()](const beast::error_code& ec,
                                                                           asio::ip::tcp::resolver::results_type r) {
            self->guarded([&] { self->on_resolve(ec, std::move(r)); });
        });
    }

private:
    template <typename Step>
    void guarded(Step&& step) {
        try {
            step();
        } catch (const std::exception& e) {
            log_error_string(Error::format("Cannot ping {} due to exception: {}", host_, e.what()).message());
        } catch (...) {
            log_error_string(Error::format("Cannot ping {} due to exception: unknown", host_).message());
        }
    }

    beast::tcp_stream& tcp() { return beast::get_lowest_layer(*stream_); }

    void on_resolve(const beast::error_code& ec, const asio::ip::tcp::resolver::results_type& addresses) {
        if (ec) {
            log_error_format("Cannot resolve {}:{}: {}", host_, port_, ec.message());
            return;
        }
        context_.set_options(asio::ssl::context::no_compression);
        if (!require_trusted_peer(context_.native_handle())) {
            log_error_format("Cannot load trusted root certificates for {}", host_);
            return;
        }
        // Made only now: a TLS handle copies the context's checks when it is made.
        stream_.emplace(io_, context_);
        tcp().expires_after(settings_.ranking_step_timeout);
        tcp().async_connect(addresses, [self = shared_from_this()](const beast::error_code& e,
                                                                   const asio::ip::tcp::endpoint&) {
            self->guarded([&] { self->on_connect(e); });
        });
    }

    void on_connect(const beast::error_code& ec) {
        if (ec) {
            log_error_format("Cannot connect to {}:{}: {}", host_, port_, ec.message());
            return;
        }
        if (SSL_set_tlsext_host_name(stream_->native_handle(), host_.c_str()) != 1 ||
            !require_peer_name(stream_->native_handle(), host_.c_str())) {
            log_error_format("Cannot set hostname {} in SSL-context: {}", host_, "SSL_set_tlsext_host_name failed");
            return;
        }
        tcp().expires_after(settings_.ranking_step_timeout);
        stream_->async_handshake(asio::ssl::stream_base::client,
                                [self = shared_from_this()](const beast::error_code& e) {
                                    self->guarded([&] { self->on_handshake(e); });
                                });
    }

    void on_handshake(const beast::error_code& ec) {
        if (ec) {
            log_error_format("Cannot perform SSL-handshake with {} : {}", host_, ec.message());
            return;
        }
        request_ = {http::verb::get, settings_.ping_path, 11};
        request_.set(http::field::host, host_);
        request_.set(http::field::user_agent, "Boost.Beast/356");
        tcp().expires_after(settings_.ranking_step_timeout);
        http::async_write(*stream_, request_, [self = shared_from_this()](const beast::error_code& e, std::size_t) {
            self->guarded([&] { self->on_write(e); });
        });
    }

    void on_write(const beast::error_code& ec) {
        if (ec) {
            log_error_format("Cannot send HTTP-request to {} : {}", host_, ec.message());
            return;
        }
        sent_ = clock::now();
        tcp().expires_after(settings_.ranking_step_timeout);
        http::async_read(*stream_, buffer_, response_,
                         [self = shared_from_this()](const beast::error_code& e, std::size_t) {
                             self->guarded([&] { self->on_read(e); });
                         });
    }

    void on_read(const beast::error_code& ec) {
        if (ec) {
            log_error_format("Cannot receive HTTP-response from {} : {}", host_, ec.message());
            return;
        }
        const auto received = clock::now();
        if (response_.result_int() != 200) {
            log_error_format("{} replied with code HTTP {}", host_, response_.result_int());
            return;
        }
        if (response_.body() != settings_.pong_token) {
            log_error_format("Respose from {} is not a pong", host_);
            return;
        }
        endpoint_->ping = whole_ms(received - sent_);
        if (logging_enabled()) {
            log_debug_string(Error::format("Ping to {} is {} (payload) and {} (total) ms.", host_, *endpoint_->ping,
                                           whole_ms(received - started_))
                                 .message());
        }
    }

    std::shared_ptr<WebServiceEndpoint> endpoint_;
    const WebServiceSettings& settings_;
    const std::string host_;
    const std::string port_;
    asio::io_context& io_;
    asio::ip::tcp::resolver resolver_;
    asio::ssl::context context_;
    std::optional<beast::ssl_stream<beast::tcp_stream>> stream_;
    http::request<http::empty_body> request_;
    beast::flat_buffer buffer_;
    http::response<http::string_body> response_;
    clock::time_point started_;
    clock::time_point sent_;
};

}  // namespace

WebServiceEndpoints ping_webservices_and_sort_by_ping__threadsafe() {
    WebServiceEndpoints endpoints = get_webservice_endpoints__threadsafe();
    const WebServiceSettings settings = webservice_settings();
    asio::io_context io;
    for (const auto& endpoint : endpoints) {
        std::make_shared<EndpointPing>(io, endpoint, settings)->start();
    }
    io.run();
    std::stable_sort(endpoints.begin(), endpoints.end(), [](const auto& a, const auto& b) {
        constexpr std::int32_t none = std::numeric_limits<std::int32_t>::max();
        return a->ping.value_or(none) < b->ping.value_or(none);
    });
    return endpoints;
}

}  // namespace libcorvane

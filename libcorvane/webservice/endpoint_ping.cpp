// The exported ranking: every endpoint pinged at once by coroutines on a
// private I/O context that runs on the caller's thread. The only Beast code
// of the library's client side.

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <string>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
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

asio::awaitable<void> ping_webservice_endpoint(std::shared_ptr<WebServiceEndpoint> endpoint,
                                               const WebServiceSettings& settings) {
    const auto started = clock::now();
    const std::string& host = endpoint->host;
    const std::string port = std::to_string(endpoint->port);
    auto executor = co_await asio::this_coro::executor;
    beast::error_code ec;

    asio::ip::tcp::resolver resolver(executor);
    const auto addresses =
        co_await resolver.async_resolve(host, port, asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
        log_error_format("Cannot resolve {}:{}: {}", host, port, ec.message());
        co_return;
    }

    asio::ssl::context context(asio::ssl::context::tls_client);
    context.set_options(asio::ssl::context::no_compression);
    if (!require_trusted_peer(context.native_handle())) {
        log_error_format("Cannot load trusted root certificates for {}", host);
        co_return;
    }
    beast::ssl_stream<beast::tcp_stream> stream(executor, context);
    const auto step = settings.ranking_step_timeout;

    beast::get_lowest_layer(stream).expires_after(step);
    co_await beast::get_lowest_layer(stream).async_connect(
        addresses, asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
        log_error_format("Cannot connect to {}:{}: {}", host, port, ec.message());
        co_return;
    }
    if (SSL_set_tlsext_host_name(stream.native_handle(), host.c_str()) != 1 ||
        !require_peer_name(stream.native_handle(), host.c_str())) {
        log_error_format("Cannot set hostname {} in SSL-context: {}", host,
                               "SSL_set_tlsext_host_name failed");
        co_return;
    }
    beast::get_lowest_layer(stream).expires_after(step);
    co_await stream.async_handshake(asio::ssl::stream_base::client,
                                    asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
        log_error_format("Cannot perform SSL-handshake with {} : {}", host, ec.message());
        co_return;
    }

    http::request<http::empty_body> request(http::verb::get, settings.ping_path, 11);
    request.set(http::field::host, host);
    request.set(http::field::user_agent, "Boost.Beast/356");
    beast::get_lowest_layer(stream).expires_after(step);
    co_await http::async_write(stream, request, asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
        log_error_format("Cannot send HTTP-request to {} : {}", host, ec.message());
        co_return;
    }

    const auto sent = clock::now();
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    beast::get_lowest_layer(stream).expires_after(step);
    co_await http::async_read(stream, buffer, response, asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
        log_error_format("Cannot receive HTTP-response from {} : {}", host, ec.message());
        co_return;
    }
    const auto received = clock::now();
    if (response.result_int() != 200) {
        log_error_format("{} replied with code HTTP {}", host, response.result_int());
        co_return;
    }
    if (response.body() != settings.pong_token) {
        log_error_format("Respose from {} is not a pong", host);
        co_return;
    }
    endpoint->ping = whole_ms(received - sent);
    if (logging_enabled()) {
        log_debug_string(Error::format("Ping to {} is {} (payload) and {} (total) ms.", host,
                                       *endpoint->ping, whole_ms(received - started))
                             .message());
    }
}

}  // namespace

WebServiceEndpoints ping_webservices_and_sort_by_ping__threadsafe() {
    WebServiceEndpoints endpoints = get_webservice_endpoints__threadsafe();
    const WebServiceSettings settings = webservice_settings();
    asio::io_context io;
    for (const auto& endpoint : endpoints) {
        const std::string prefix =
            Error::format("Cannot ping {} due to exception: ", endpoint->host).message();
        asio::co_spawn(io, ping_webservice_endpoint(endpoint, settings),
                       [prefix](std::exception_ptr failure) {
                           if (!failure) {
                               return;
                           }
                           try {
                               std::rethrow_exception(failure);
                           } catch (const std::exception& e) {
                               log_error_string(prefix + e.what());
                           } catch (...) {
                               log_error_string(prefix + "unknown");
                           }
                       });
    }
    io.run();
    std::stable_sort(endpoints.begin(), endpoints.end(), [](const auto& a, const auto& b) {
        constexpr std::int32_t none = std::numeric_limits<std::int32_t>::max();
        return a->ping.value_or(none) < b->ping.value_or(none);
    });
    return endpoints;
}

}  // namespace libcorvane

// The only Beast code of the stand-in's server side.

#include "tests/standins/webservice/webservice_standin.h"

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include "tests/standins/test_ca.h"
#include "tests/standins/webservice/standin_service.h"

namespace corvane::standins {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Stream = beast::ssl_stream<beast::tcp_stream>;

constexpr std::uint64_t kClientContentLimit = 10485760;
constexpr std::size_t kChunkSize = 4000;

const char* reason(unsigned status) {
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

std::string hex(std::size_t n) {
    char text[24];
    std::snprintf(text, sizeof text, "%zx", n);
    return text;
}

bool starts_with_any(const std::string& path, const std::set<std::string>& prefixes) {
    for (const std::string& prefix : prefixes) {
        if (path.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

// The reply on the wire, written by hand so that every fault can be shaped.
std::string serialize(const StandinReply& reply, const EndpointFaults& faults) {
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) + "\r\n";
    out += "Content-Type: application/octet-stream\r\n";
    const bool closes = faults.close_after_reply || reply.truncate_after || reply.no_length;
    out += closes ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    for (const auto& [name, value] : reply.headers) {
        out += name + ": " + value + "\r\n";
    }
    if (reply.no_length) {
        return out + "\r\n" + reply.body;
    }
    if (reply.truncate_after) {
        out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";
        return out + reply.body.substr(0, std::min(*reply.truncate_after, reply.body.size()));
    }
    if (faults.oversized_header) {
        out += "X-Padding: " + std::string(70000, 'p') + "\r\n";
    }
    if (faults.oversized_body) {
        out += "Content-Length: " + std::to_string(kClientContentLimit + 1) + "\r\n\r\n";
        return out;
    }
    if (reply.chunked) {
        out += "Transfer-Encoding: chunked\r\n\r\n";
        for (std::size_t pos = 0; pos < reply.body.size(); pos += kChunkSize) {
            const std::size_t n = std::min(kChunkSize, reply.body.size() - pos);
            out += hex(n) + "\r\n" + reply.body.substr(pos, n) + "\r\n";
        }
        out += "0\r\n\r\n";
        return out;
    }
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";
    out += reply.body;
    return out;
}

}  // namespace

struct WebServiceStandin::Impl {
    Impl(std::shared_ptr<StandinService> s, const TestCa& ca, int endpoint_id,
         std::optional<IssuedCertificate> certificate)
        : service(std::move(s)), id(endpoint_id), ssl(asio::ssl::context::tls_server) {
        const IssuedCertificate issued = certificate ? *certificate : ca.issue_localhost();
        ssl.use_certificate_chain(asio::buffer(issued.certificate_pem));
        ssl.use_private_key(asio::buffer(issued.private_key_pem), asio::ssl::context::pem);
        listen();
        thread = std::thread([this] { io.run(); });
    }

    ~Impl() {
        work.reset();
        io.stop();
        thread.join();
    }

    void listen() {
        // One port on both loopback addresses; retry when the IPv4 side of a
        // fresh IPv6 port happens to be taken.
        for (int attempt = 0; attempt < 20; ++attempt) {
            acceptors.clear();
            beast::error_code ec;
            tcp::acceptor v6(io);
            v6.open(tcp::v6(), ec);
            if (!ec) {
                v6.set_option(asio::ip::v6_only(true), ec);
                v6.bind({asio::ip::make_address("::1"), 0}, ec);
            }
            std::uint16_t wanted = 0;
            if (!ec) {
                v6.listen(asio::socket_base::max_listen_connections, ec);
            }
            if (!ec) {
                wanted = v6.local_endpoint().port();
                acceptors.push_back(std::move(v6));
            }
            tcp::acceptor v4(io);
            v4.open(tcp::v4());
            v4.bind({asio::ip::make_address("127.0.0.1"), wanted}, ec);
            if (ec) {
                continue;
            }
            v4.listen();
            bound_port = v4.local_endpoint().port();
            ipv6 = !acceptors.empty();
            acceptors.push_back(std::move(v4));
            for (tcp::acceptor& a : acceptors) {
                asio::co_spawn(io, accept(a), asio::detached);
            }
            return;
        }
        throw std::runtime_error("stand-in: cannot bind a loopback port");
    }

    asio::awaitable<void> accept(tcp::acceptor& acceptor) {
        while (true) {
            beast::error_code ec;
            tcp::socket socket = co_await acceptor.async_accept(asio::redirect_error(asio::use_awaitable, ec));
            if (ec) {
                co_return;
            }
            if (killed) {
                co_return;
            }
            asio::co_spawn(io, session(std::move(socket)), asio::detached);
        }
    }

    asio::awaitable<void> session(tcp::socket socket) {
        Stream stream(beast::tcp_stream(std::move(socket)), ssl);
        live.insert(&stream);
        struct Unregister {
            Impl* self;
            Stream* stream;
            ~Unregister() { self->live.erase(stream); }
        } unregister{this, &stream};

        beast::error_code ec;
        co_await stream.async_handshake(asio::ssl::stream_base::server,
                                        asio::redirect_error(asio::use_awaitable, ec));
        if (ec) {
            co_return;
        }
        const std::size_t connection = ++accepted;
        const auto peer = beast::get_lowest_layer(stream).socket().remote_endpoint(ec);
        if (ec) {
            co_return;
        }
        beast::flat_buffer buffer;
        while (!killed) {
            http::request_parser<http::string_body> parser;
            parser.body_limit(64 * 1024 * 1024);
            co_await http::async_read(stream, buffer, parser, asio::redirect_error(asio::use_awaitable, ec));
            if (ec) {
                co_return;
            }
            const auto& message = parser.get();
            StandinRequest request;
            request.method = std::string(message.method_string());
            request.target = std::string(message.target());
            for (const auto& field : message) {
                request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
            }
            request.body = message.body();
            request.endpoint = id;
            request.connection = connection;
            request.peer_address = peer.address().to_string();
            const EndpointFaults f = faults_snapshot();
            const std::string path = path_of(request.target);

            if (starts_with_any(path, f.die_on_paths)) {
                service->record_unanswered(request);
                kill();
                co_return;
            }
            if (starts_with_any(path, f.stall_paths) || connection <= f.silent_up_to_connection) {
                // Hold the request unanswered until the client gives up.
                service->record_unanswered(request);
                char byte;
                co_await stream.async_read_some(asio::buffer(&byte, 1),
                                                asio::redirect_error(asio::use_awaitable, ec));
                co_return;
            }
            StandinReply reply;
            if (path == path_of(service->protocol().ping_path) && f.pong != PongFault::kNone) {
                service->handle(request);  // recorded like any other request
                switch (f.pong) {
                case PongFault::kExtraByte:
                    reply.body = service->protocol().pong_token + "x";
                    break;
                case PongFault::kOtherBody:
                    reply.body = "pong";
                    break;
                default:
                    reply.status = 404;
                    reply.body = "Not found";
                    break;
                }
            } else {
                reply = service->handle(request);
            }
            if (f.latency.count() > 0) {
                asio::steady_timer timer(io, f.latency);
                co_await timer.async_wait(asio::redirect_error(asio::use_awaitable, ec));
            }
            if (f.hold.count() > 0 && starts_with_any(path, f.held_paths)) {
                asio::steady_timer timer(io, f.hold);
                co_await timer.async_wait(asio::redirect_error(asio::use_awaitable, ec));
            }
            const std::string bytes = serialize(reply, f);
            if (starts_with_any(path, f.drip_paths)) {
                asio::steady_timer timer(io);
                for (std::size_t i = 0; i < bytes.size() && !ec && !killed; ++i) {
                    if (i > 0) {
                        timer.expires_after(f.drip_interval);
                        co_await timer.async_wait(asio::redirect_error(asio::use_awaitable, ec));
                    }
                    co_await asio::async_write(stream, asio::buffer(bytes.data() + i, 1),
                                               asio::redirect_error(asio::use_awaitable, ec));
                }
            } else {
                co_await asio::async_write(stream, asio::buffer(bytes),
                                           asio::redirect_error(asio::use_awaitable, ec));
            }
            if (ec) {
                co_return;
            }
            if (f.close_after_reply || f.oversized_body || reply.truncate_after || reply.no_length) {
                beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(5));
                co_await stream.async_shutdown(asio::redirect_error(asio::use_awaitable, ec));
                co_return;
            }
        }
    }

    EndpointFaults faults_snapshot() {
        std::lock_guard lock(mutex);
        return faults;
    }

    // On the I/O thread.
    void kill() {
        killed = true;
        for (tcp::acceptor& a : acceptors) {
            beast::error_code ignored;
            a.close(ignored);
        }
        for (Stream* s : live) {
            beast::get_lowest_layer(*s).socket().close();
        }
    }

    // Declared so that the I/O context is destroyed after the acceptors and
    // before what the sessions' coroutine frames still touch.
    std::shared_ptr<StandinService> service;
    const int id;
    asio::ssl::context ssl;
    std::set<Stream*> live;
    std::uint16_t bound_port = 0;
    bool ipv6 = false;
    std::atomic<bool> killed{false};
    std::atomic<std::size_t> accepted{0};
    mutable std::mutex mutex;
    EndpointFaults faults;
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work{io.get_executor()};
    std::vector<tcp::acceptor> acceptors;
    std::thread thread;
};

WebServiceStandin::WebServiceStandin(std::shared_ptr<StandinService> service, const TestCa& ca, int id,
                                     std::optional<IssuedCertificate> certificate)
    : impl_(std::make_unique<Impl>(std::move(service), ca, id, std::move(certificate))) {}

WebServiceStandin::~WebServiceStandin() {
    if (impl_->thread.joinable()) {
        die();
    }
}

std::uint16_t WebServiceStandin::port() const {
    return impl_->bound_port;
}

bool WebServiceStandin::listens_on_ipv6() const {
    return impl_->ipv6;
}

int WebServiceStandin::id() const {
    return impl_->id;
}

void WebServiceStandin::set_faults(const EndpointFaults& faults) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults = faults;
}

EndpointFaults WebServiceStandin::faults() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->faults;
}

void WebServiceStandin::die() {
    std::promise<void> done;
    asio::post(impl_->io, [this, &done] {
        impl_->kill();
        done.set_value();
    });
    done.get_future().wait();
}

bool WebServiceStandin::dead() const {
    return impl_->killed;
}

std::size_t WebServiceStandin::connections_accepted() const {
    return impl_->accepted;
}

}  // namespace corvane::standins

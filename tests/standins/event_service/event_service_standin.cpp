#include "tests/standins/event_service/event_service_standin.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <istream>
#include <mutex>
#include <sstream>
#include <thread>

namespace corvane::standins {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

bool same_name(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string trim(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r");
    const auto end = text.find_last_not_of(" \t\r");
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

const char* reason_of(unsigned status) {
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 302: return "Found";
    case 429: return "Too Many Requests";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

std::string path_without_query(const std::string& target) {
    return target.substr(0, target.find('?'));
}

}  // namespace

std::optional<std::string> EventRequest::header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (same_name(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

// Sessions and the accept loop refer to the Impl plainly: it owns the
// io_context, whose destruction frees every handler still pending, so a
// shared reference from a handler back to it would keep both alive forever.
struct EventServiceStandin::Impl {
    explicit Impl(const IssuedCertificate& certificate)
        : ssl(asio::ssl::context::tls_server), acceptor(io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {
        ssl.use_certificate_chain(asio::buffer(certificate.certificate_pem));
        ssl.use_private_key(asio::buffer(certificate.private_key_pem), asio::ssl::context::pem);
    }

    struct Session : std::enable_shared_from_this<Session> {
        Session(Impl& owner, tcp::socket socket) : impl(owner), stream(std::move(socket), owner.ssl) {}

        void start() {
            stream.async_handshake(asio::ssl::stream_base::server,
                                   [self = shared_from_this()](const boost::system::error_code& error) {
                                       if (error) {
                                           std::lock_guard lock(self->impl.mutex);
                                           ++self->impl.failed_handshakes;
                                           return;
                                       }
                                       self->read_head();
                                   });
        }

        void read_head() {
            asio::async_read_until(stream, buffer, "\r\n\r\n",
                                   [self = shared_from_this()](const boost::system::error_code& error, std::size_t n) {
                                       if (!error) self->on_head(n);
                                   });
        }

        void on_head(std::size_t head_size) {
            std::string head(asio::buffers_begin(buffer.data()), asio::buffers_begin(buffer.data()) + head_size);
            buffer.consume(head_size);
            request = EventRequest{};
            std::istringstream lines(head);
            std::string line;
            std::getline(lines, line);
            std::istringstream first(line);
            first >> request.method >> request.target;
            std::size_t length = 0;
            while (std::getline(lines, line) && line != "\r") {
                const auto colon = line.find(':');
                if (colon == std::string::npos) continue;
                std::string name = line.substr(0, colon);
                std::string value = trim(line.substr(colon + 1));
                if (same_name(name, "Content-Length")) length = std::stoul(value);
                request.headers.emplace_back(std::move(name), std::move(value));
            }
            const std::size_t have = std::min(length, buffer.size());
            const std::size_t missing = length - have;
            asio::async_read(stream, buffer, asio::transfer_exactly(missing),
                             [self = shared_from_this(), length](const boost::system::error_code& error, std::size_t) {
                                 if (error) return;
                                 self->request.body.assign(asio::buffers_begin(self->buffer.data()),
                                                           asio::buffers_begin(self->buffer.data()) + length);
                                 self->buffer.consume(length);
                                 self->on_request();
                             });
        }

        void on_request() {
            PathReply answer;
            bool stalled = false;
            {
                std::lock_guard lock(impl.mutex);
                impl.requests.push_back(request);
                answer.status = impl.status;
                answer.body = impl.body;
                stalled = impl.stalled;
                auto it = impl.path_replies.find(path_without_query(request.target));
                if (it != impl.path_replies.end() && !it->second.empty()) {
                    std::size_t& next = impl.path_reply_next[it->first];
                    answer = it->second[std::min(next, it->second.size() - 1)];
                    ++next;
                    stalled = answer.stall;
                }
                impl.max_concurrent = std::max(impl.max_concurrent, ++impl.concurrent);
            }
            impl.arrived.notify_all();
            if (stalled) {
                // Keep reading, never answer.
                read_head();
                return;
            }
            const bool closes = (answer.truncate_after && !answer.silent_after_truncate) || answer.no_length;
            drip = answer.drip;
            flood_left = answer.flood;
            reply = "HTTP/1.1 " + std::to_string(answer.status) + " " + reason_of(answer.status) +
                    "\r\nContent-Type: application/json\r\n";
            for (const auto& [name, value] : answer.headers) reply += name + ": " + value + "\r\n";
            if (closes) reply += "Connection: close\r\n";
            if (!answer.no_length) {
                reply += "Content-Length: " + std::to_string(answer.flood > 0 ? answer.flood : answer.body.size()) +
                         "\r\n";
            }
            reply += "\r\n";
            if (answer.flood == 0) {
                reply += answer.truncate_after
                             ? answer.body.substr(0, std::min(*answer.truncate_after, answer.body.size()))
                             : answer.body;
            }
            if (answer.latency.count() > 0) {
                timer = std::make_unique<asio::steady_timer>(stream.get_executor(), answer.latency);
                timer->async_wait([self = shared_from_this(), closes](const boost::system::error_code&) {
                    self->write_reply(closes);
                });
                return;
            }
            write_reply(closes);
        }

        void write_reply(bool closes) {
            if (drip.count() > 0) {
                drip_from(0, closes);
                return;
            }
            if (flood_left > 0) {
                asio::async_write(stream, asio::buffer(reply),
                                  [self = shared_from_this(), closes](const boost::system::error_code& error,
                                                                       std::size_t) {
                                      if (error) {
                                          std::lock_guard lock(self->impl.mutex);
                                          --self->impl.concurrent;
                                          return;
                                      }
                                      self->flood(closes);
                                  });
                return;
            }
            asio::async_write(stream, asio::buffer(reply),
                              [self = shared_from_this(), closes](const boost::system::error_code& error, std::size_t) {
                                  {
                                      std::lock_guard lock(self->impl.mutex);
                                      --self->impl.concurrent;
                                  }
                                  if (error) return;
                                  if (closes) {
                                      boost::system::error_code ignored;
                                      self->stream.lowest_layer().shutdown(tcp::socket::shutdown_both, ignored);
                                      self->stream.lowest_layer().close(ignored);
                                      return;
                                  }
                                  self->read_head();
                              });
        }

        // The flood's next piece; as write_reply once all went.
        void flood(bool closes) {
            static const std::string filler(64 * 1024, 'x');
            if (flood_left == 0) {
                reply.clear();
                write_reply(closes);
                return;
            }
            const std::size_t n = std::min(flood_left, filler.size());
            asio::async_write(stream, asio::buffer(filler.data(), n),
                              [self = shared_from_this(), closes](const boost::system::error_code& error,
                                                                   std::size_t written) {
                                  {
                                      std::lock_guard lock(self->impl.mutex);
                                      self->impl.flood_written += written;
                                      if (error) --self->impl.concurrent;
                                  }
                                  if (error) return;
                                  self->flood_left -= written;
                                  self->flood(closes);
                              });
        }

        // One byte, then the next after the drip interval; as write_reply
        // once all went.
        void drip_from(std::size_t i, bool closes) {
            if (i == reply.size()) {
                std::string rest;
                reply.swap(rest);
                drip = {};
                write_reply(closes);
                return;
            }
            asio::async_write(stream, asio::buffer(reply.data() + i, 1),
                              [self = shared_from_this(), i, closes](const boost::system::error_code& error,
                                                                       std::size_t) {
                                  if (error) {
                                      std::lock_guard lock(self->impl.mutex);
                                      --self->impl.concurrent;
                                      return;
                                  }
                                  self->timer = std::make_unique<asio::steady_timer>(
                                      self->stream.get_executor(), self->drip);
                                  self->timer->async_wait([self, i, closes](const boost::system::error_code&) {
                                      self->drip_from(i + 1, closes);
                                  });
                              });
        }

        Impl& impl;
        std::chrono::milliseconds drip{0};
        std::size_t flood_left = 0;
        asio::ssl::stream<tcp::socket> stream;
        asio::streambuf buffer;
        EventRequest request;
        std::string reply;
        std::unique_ptr<asio::steady_timer> timer;
    };

    void accept() {
        acceptor.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
            if (error) return;
            std::make_shared<Session>(*this, std::move(socket))->start();
            accept();
        });
    }

    asio::io_context io;
    asio::ssl::context ssl;
    tcp::acceptor acceptor;
    std::thread thread;

    mutable std::mutex mutex;
    mutable std::condition_variable arrived;
    std::vector<EventRequest> requests;
    std::size_t failed_handshakes = 0;
    std::size_t flood_written = 0;
    unsigned status = 200;
    std::string body = "{}";
    bool stalled = false;
    std::map<std::string, std::vector<PathReply>> path_replies;
    std::map<std::string, std::size_t> path_reply_next;
    std::size_t concurrent = 0;
    std::size_t max_concurrent = 0;
};

EventServiceStandin::EventServiceStandin(const TestCa& ca) : EventServiceStandin(ca.issue_localhost()) {}

EventServiceStandin::EventServiceStandin(const IssuedCertificate& certificate)
    : impl_(std::make_shared<Impl>(certificate)) {
    impl_->accept();
    impl_->thread = std::thread([impl = impl_] { impl->io.run(); });
}

EventServiceStandin::~EventServiceStandin() {
    impl_->io.stop();
    impl_->thread.join();
    // Handlers left in the stopped context keep Impl alive: stop listening
    // now, so the port is really dead.
    boost::system::error_code ignored;
    impl_->acceptor.close(ignored);
}

std::uint16_t EventServiceStandin::port() const {
    return impl_->acceptor.local_endpoint().port();
}

std::string EventServiceStandin::address() const {
    return "127.0.0.1:" + std::to_string(port());
}

void EventServiceStandin::set_reply(unsigned status, const std::string& body) {
    std::lock_guard lock(impl_->mutex);
    impl_->status = status;
    impl_->body = body;
}

void EventServiceStandin::set_stalled(bool stalled) {
    std::lock_guard lock(impl_->mutex);
    impl_->stalled = stalled;
}

void EventServiceStandin::set_path_replies(const std::string& path, std::vector<PathReply> replies) {
    std::lock_guard lock(impl_->mutex);
    impl_->path_replies[path] = std::move(replies);
    impl_->path_reply_next[path] = 0;
}

void EventServiceStandin::clear_path_replies() {
    std::lock_guard lock(impl_->mutex);
    impl_->path_replies.clear();
    impl_->path_reply_next.clear();
}

std::size_t EventServiceStandin::max_concurrent_requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->max_concurrent;
}

std::vector<EventRequest> EventServiceStandin::requests_to(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    std::vector<EventRequest> out;
    for (const auto& r : impl_->requests) {
        if (path_without_query(r.target) == path) out.push_back(r);
    }
    return out;
}

std::vector<EventRequest> EventServiceStandin::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

bool EventServiceStandin::wait_for_requests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->arrived.wait_for(lock, timeout, [&] { return impl_->requests.size() >= count; });
}

std::size_t EventServiceStandin::failed_handshakes() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->failed_handshakes;
}

std::size_t EventServiceStandin::flood_bytes_written() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->flood_written;
}

}  // namespace corvane::standins

/*
 * Runs a small HTTP server on a thread of its own that answers speed test requests and misbehaves
 * on demand. Each accepted socket gets a Session, which reads a request head, takes at most one
 * fault for its path, waits out any delay and then answers, going back to the next head when the
 * connection is kept. Sessions and the public methods meet in Shared: its mutex guards the
 * options, faults, counts and delays, while the byte and connection totals are atomics. A Session
 * has no owner but its pending handlers, so it ends when none is left.
 */
#include "tests/standins/speedtest/speedtest_server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <deque>
#include <istream>
#include <sstream>
#include <stdexcept>

#include "tests/standins/speedtest/xml_writer.h"

namespace speedtest_standin {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

// Held by shared_ptr from the server, the sessions and the accept handlers, so a handler can use
// it for as long as the handler exists. The acceptors are touched only while no handler can run:
// filled before the thread starts and cleared after it is joined.
struct SpeedtestServer::Shared {
    Options options;
    std::uint16_t port = 0;
    mutable std::mutex mutex;
    std::map<std::string, std::deque<Fault>> counted;
    std::map<std::string, Fault> always;
    std::map<std::string, int> counts;
    std::map<std::string, std::chrono::milliseconds> latency;
    std::atomic<std::uint64_t> up{0};
    std::atomic<std::uint64_t> down{0};
    std::atomic<int> connections{0};
    std::string user_agent;  // of the last request that had one
    std::vector<std::unique_ptr<tcp::acceptor>> acceptors;

    // Counts the request and gives its fault, if any.
    std::optional<Fault> take(const std::string& path) {
        // Faults with a count go first, in the order they were queued, and the standing fault
        // applies once they are used up. With two counted faults and a standing one on a path,
        // requests 1 and 2 get the counted ones and request 3 onwards the standing one.
        std::lock_guard lock(mutex);
        ++counts[path];
        if (auto it = counted.find(path); it != counted.end() && !it->second.empty()) {
            Fault f = it->second.front();
            it->second.pop_front();
            return f;
        }
        if (auto it = always.find(path); it != always.end()) {
            return it->second;
        }
        return std::nullopt;
    }
    std::chrono::milliseconds latency_of(const std::string& host) const {
        std::lock_guard lock(mutex);
        const auto it = latency.find(host);
        return it == latency.end() ? std::chrono::milliseconds(0) : it->second;
    }
};

namespace {

// The text is for show; a status not listed here still goes out with its number, such as "418
// Status".
const char* reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Body bytes for downloads and endless bodies.
const std::array<char, 65536>& filler() {
    // Built once and never freed before exit, so asynchronous writes can point straight into it
    // without a copy. The i / 251 term shifts the pattern as it goes: byte 0 is 'A', byte 1 is
    // 'H', and byte 251 is 'Q' where the plain step of 7 would give 'P'.
    static const auto bytes = [] {
        std::array<char, 65536> b{};
        for (std::size_t i = 0; i < b.size(); ++i) {
            b[i] = static_cast<char>('A' + (i * 7 + i / 251) % 26);
        }
        return b;
    }();
    return bytes;
}

struct Request {
    std::string method;
    std::string path;
    std::string query;
    std::string host;
    std::uint64_t content_length = 0;
};

// One connection, served one request at a time: the next head is read only after the last answer
// has been written, so the members can be reused without overlap. Every asynchronous call captures
// shared_from_this(), which needs the object to be made by make_shared and start() to be called
// outside the constructor.
class Session : public std::enable_shared_from_this<Session> {
public:
    // The timer takes its executor from the member socket_, not from the moved parameter, so
    // socket_ must stay declared before timer_.
    Session(tcp::socket socket, std::shared_ptr<SpeedtestServer::Shared> shared)
        : socket_(std::move(socket)), shared_(std::move(shared)), timer_(socket_.get_executor()) {
        socket_.set_option(tcp::no_delay(true));
    }

    void start() { read_head(); }

private:
    // The read may bring in more than the head. The surplus stays in in_, where read_upload() or
    // the next read_head() picks it up.
    void read_head() {
        asio::async_read_until(socket_, in_, "\r\n\r\n",
                               [self = shared_from_this()](const error_code& ec, std::size_t n) {
                                   if (!ec) {
                                       self->on_head(n);
                                   }
                               });
    }

    void on_head(std::size_t n) {
        // n counts up to and including the blank line, so only the head is copied and consumed,
        // not body bytes behind it.
        std::string head(asio::buffers_begin(in_.data()), asio::buffers_begin(in_.data()) + static_cast<std::ptrdiff_t>(n));
        in_.consume(n);
        std::istringstream lines(head);
        std::string line;
        std::getline(lines, line);
        std::istringstream first(line);
        std::string target;
        first >> request_.method >> target;
        const auto q = target.find('?');
        // Without a '?', q is npos and substr takes the whole target. "/probe/download?w=700"
        // splits into path "/probe/download", which also keys faults and counts, and query
        // "w=700".
        request_.path = target.substr(0, q);
        request_.query = q == std::string::npos ? "" : target.substr(q + 1);
        // Cleared because a kept connection reuses request_, and a request without these headers
        // must not inherit the previous ones.
        request_.host.clear();
        request_.content_length = 0;
        // getline drops the '\n' but leaves the '\r', so the blank line that ends the head reads
        // as "\r".
        while (std::getline(lines, line) && line != "\r") {
            const auto colon = line.find(':');
            if (colon == std::string::npos) {
                continue;
            }
            std::string name = line.substr(0, colon);
            // Header names are case-insensitive in HTTP, so they are compared in lower case.
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) {
                value.pop_back();
            }
            if (name == "host") {
                request_.host = value;
            } else if (name == "content-length") {
                request_.content_length = std::stoull(value);
            } else if (name == "user-agent") {
                std::lock_guard lock(shared_->mutex);
                shared_->user_agent = value;
            }
        }
        // Taken exactly once per request, since taking it also counts the request and uses up a
        // counted fault. The copy in fault_ then steers the whole answer, even if the faults are
        // cleared meanwhile.
        fault_ = shared_->take(request_.path);
        auto delay = fault_ ? fault_->stall : std::chrono::milliseconds(0);
        // A negative stall means no answer at all.
        if (delay.count() < 0) {
            hold();
            return;
        }
        // The host's delay adds to the fault's stall: a stall of 100 ms and a host delay of 50 ms
        // answer after 150 ms.
        if (request_.path == "/probe/latency") {
            delay += shared_->latency_of(request_.host);
        }
        if (delay.count() == 0) {
            dispatch();
            return;
        }
        timer_.expires_after(delay);
        timer_.async_wait([self = shared_from_this()](const error_code& ec) {
            if (!ec) {
                self->dispatch();
            }
        });
    }

    // Never answers; the connection lives until the client gives up.
    void hold() {
        // What arrives is thrown away. The pending read keeps the session alive and fails once the
        // client closes, which ends it.
        socket_.async_read_some(asio::buffer(sink_), [self = shared_from_this()](const error_code& ec, std::size_t n) {
            if (!ec) {
                (void)n;
                self->hold();
            }
        });
    }

    // The order of the cases decides which fault wins. An error status beats everything, an upload
    // comes before a replacement body and so ignores it, and a fault with neither falls through to
    // the normal answer, where respond() or stream() may still cut it short.
    void dispatch() {
        const Options& o = shared_->options;
        if (fault_ && fault_->status != 200) {
            respond(fault_->status, "failed\n", false);
            return;
        }
        if (request_.path == "/probe/upload" && request_.method == "POST") {
            remaining_ = request_.content_length;
            received_ = 0;
            read_upload();
            return;
        }
        if (fault_ && fault_->body) {
            respond(200, *fault_->body, true);
            return;
        }
        if (request_.path == "/config.xml") {
            // The lock covers only the building of the text, as update() may change the options
            // from another thread; respond() then works on the copy.
            std::unique_lock lock(shared_->mutex);
            const std::string body = config_document(o);
            lock.unlock();
            respond(200, body, true);
        } else if (request_.path == "/servers.xml" || request_.path == "/servers-extra.xml") {
            std::unique_lock lock(shared_->mutex);
            const std::string body = list_document(o, request_.path == "/servers.xml" ? 0 : 1);
            lock.unlock();
            respond(200, body, true);
        } else if (request_.path == "/probe/latency") {
            respond(200, "test=test\n", true);
        } else if (request_.path == "/probe/download") {
            // The size used when the query has no "w=".
            int n = 350;
            if (const auto at = request_.query.find("w="); at != std::string::npos) {
                n = std::atoi(request_.query.c_str() + at + 2);
            }
            stream(SpeedtestServer::download_size(n));
        } else {
            respond(404, "not found\n", true);
        }
    }

    void read_upload() {
        // Bytes that came with the head first.
        if (in_.size() > 0) {
            // Whatever is left in in_ counts as body. It must be counted here, because the socket
            // will not deliver it again.
            const std::size_t n = in_.size();
            in_.consume(n);
            on_upload(n);
            // Once answered, linger() does the reading; a second read here would compete with it
            // for the same data.
            if (answered_) {
                return;
            }
        }
        socket_.async_read_some(asio::buffer(sink_), [self = shared_from_this()](const error_code& ec, std::size_t n) {
            if (ec) {
                return;
            }
            self->on_upload(n);
            if (!self->answered_) {
                self->read_upload();
            }
        });
    }

    // Answers as soon as either the early-answer threshold or the announced length is reached.
    // With a length of 1000, a threshold of 300 and reads of 200 bytes, the first read gives 200
    // and waits, the second gives 400 and answers "size=400".
    void on_upload(std::size_t n) {
        received_ += n;
        shared_->up += n;
        // Read afresh for every chunk, so a change through update() takes effect in the middle of
        // an upload.
        std::unique_lock lock(shared_->mutex);
        const std::size_t answer_after = shared_->options.upload_answer_after;
        lock.unlock();
        if (received_ >= answer_after || received_ >= remaining_) {
            answered_ = true;
            const std::string body = "size=" + std::to_string(received_) + "\n";
            const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                     "\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n";
            // The buffer passed to async_write is only a view, so the text must live in a member
            // until the write completes.
            out_ = head + body;
            asio::async_write(socket_, asio::buffer(out_), [self = shared_from_this()](const error_code& ec, std::size_t) {
                if (!ec) {
                    self->linger();
                }
            });
        }
    }

    // After an early answer: stop sending, read what the client still sends
    // until it closes (or 2 s), so that the answer is not lost to a reset.
    void linger() {
        error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_send, ignored);
        // The stall timer has fired or was never started by now, so the same timer can be used
        // again.
        timer_.expires_after(std::chrono::seconds(2));
        timer_.async_wait([self = shared_from_this()](const error_code& ec) {
            if (!ec) {
                error_code e;
                self->socket_.close(e);
            }
        });
        drain();
    }

    // Late bytes still go into the upload total, though not into the size already answered. A read
    // error, including the client's close, cancels the timer so that it does not keep the session
    // for the rest of the 2 s. If the timer fires first, its close makes the pending read fail and
    // ends the loop here.
    void drain() {
        socket_.async_read_some(asio::buffer(sink_), [self = shared_from_this()](const error_code& ec, std::size_t n) {
            if (ec) {
                error_code e;
                self->timer_.cancel();
                self->socket_.close(e);
                return;
            }
            self->shared_->up += n;
            self->drain();
        });
    }

    // Sends a whole answer in one write, bent by the current fault. The connection is reused only
    // if the caller allows it and the body went out complete and with a length.
    void respond(int status, const std::string& body, bool keep_alive) {
        const bool endless = fault_ && fault_->endless;
        // A limit at or above the body size cuts nothing, and the connection can then stay open.
        const std::size_t cut = fault_ && fault_->truncate ? std::min(*fault_->truncate, body.size()) : body.size();
        std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason(status) + "\r\n";
        head += "Content-Type: text/xml\r\n";
        if (endless) {
            // With no Content-Length the body lasts until the connection closes, so the client
            // cannot tell where it ends.
            head += "Connection: close\r\n\r\n";
        } else {
            // The full size is announced even when the body is cut: 10 bytes cut to 4 go out as
            // length 10 with 4 bytes and a close, which the client sees as an incomplete body.
            head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
            head += keep_alive && cut == body.size() ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
        }
        out_ = head + body.substr(0, cut);
        const bool again = keep_alive && !endless && cut == body.size();
        asio::async_write(socket_, asio::buffer(out_),
                          [self = shared_from_this(), again, endless](const error_code& ec, std::size_t) {
                              if (ec) {
                                  return;
                              }
                              if (endless) {
                                  self->endless();
                              } else if (again) {
                                  self->read_head();
                              } else {
                                  error_code e;
                                  self->socket_.shutdown(tcp::socket::shutdown_both, e);
                                  self->socket_.close(e);
                              }
                          });
    }

    // Sends the head here and leaves the body to stream_more(). As in respond(), a cut download
    // still announces its full size, and close_after_ makes the connection end where the bytes
    // stop.
    void stream(std::size_t size) {
        const bool truncated = fault_ && fault_->truncate && *fault_->truncate < size;
        left_ = truncated ? *fault_->truncate : size;
        close_after_ = truncated;
        out_ = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
               std::to_string(size) + (truncated ? "\r\nConnection: close\r\n\r\n" : "\r\nConnection: keep-alive\r\n\r\n");
        asio::async_write(socket_, asio::buffer(out_), [self = shared_from_this()](const error_code& ec, std::size_t) {
            if (!ec) {
                self->stream_more();
            }
        });
    }

    // Each completed write starts the next, so one chunk at most is in flight. The default
    // download of 245388 bytes takes three chunks of 65536 and a last one of 48780.
    void stream_more() {
        if (left_ == 0) {
            if (close_after_) {
                error_code e;
                socket_.close(e);
            } else {
                // The announced length has been met exactly, so the connection is ready for
                // another request.
                read_head();
            }
            return;
        }
        const std::size_t n = std::min(left_, filler().size());
        asio::async_write(socket_, asio::buffer(filler().data(), n),
                          [self = shared_from_this()](const error_code& ec, std::size_t written) {
                              if (ec) {
                                  return;
                              }
                              self->left_ -= written;
                              // Counts body bytes of completed writes only; heads and the XML
                              // documents are not part of the total.
                              self->shared_->down += written;
                              self->stream_more();
                          });
    }

    // Goes on until a write fails, which is how the client's close ends it.
    void endless() {
        asio::async_write(socket_, asio::buffer(filler()), [self = shared_from_this()](const error_code& ec, std::size_t n) {
            if (!ec) {
                self->shared_->down += n;
                self->endless();
            }
        });
    }

public:
    // The caller must hold the mutex, as this reads the live options without locking. It is static
    // so that the server can give out the same text that a request would get.
    static std::string config_document(const Options& o) {
        XmlWriter w;
        w.open("settings");
        char lat[32];
        char lon[32];
        // Four decimals are always written, so 38.7 becomes "38.7000".
        std::snprintf(lat, sizeof lat, "%.4f", o.lat);
        std::snprintf(lon, sizeof lon, "%.4f", o.lon);
        w.empty("client", {{"ip", o.client_ip}, {"isp", o.isp}, {"lat", lat}, {"lon", lon}, {"country", "PT"}});
        // An option that is not set leaves its whole element out, not an empty attribute.
        if (o.ignore_ids) {
            w.empty(o.settings_element, {{"ignoreids", *o.ignore_ids}, {"threadcount", "4"}});
        }
        if (o.upload_threads) {
            w.empty("upload", {{"threads", *o.upload_threads}, {"testlength", "10"}});
        }
        return w.finish();
    }

    // The caller holds the mutex here too. index picks the list: 0 is what /servers.xml serves and
    // 1 what /servers-extra.xml serves.
    static std::string list_document(const Options& o, int index) {
        XmlWriter w;
        w.open("settings").open("servers");
        for (const auto& s : o.lists[index]) {
            char lat[32];
            char lon[32];
            std::snprintf(lat, sizeof lat, "%.4f", s.lat);
            std::snprintf(lon, sizeof lon, "%.4f", s.lon);
            Attributes a{{"url", s.url}, {"lat", lat}, {"lon", lon}, {"name", s.name}, {"country", s.country}};
            // Servers without an ID or host go out without that attribute, so an entry can be made
            // incomplete on purpose.
            if (!s.id.empty()) a.emplace_back("id", s.id);
            if (!s.host.empty()) a.emplace_back("host", s.host);
            w.empty("server", a);
        }
        return w.finish();
    }

private:
    tcp::socket socket_;
    std::shared_ptr<SpeedtestServer::Shared> shared_;
    asio::steady_timer timer_;
    asio::streambuf in_;
    Request request_;
    std::optional<Fault> fault_;
    std::string out_;
    // Target for reads whose content does not matter; only their byte counts are used.
    std::array<char, 65536> sink_{};
    // The announced length of the upload. It is not counted down; received_ is compared against
    // it.
    std::uint64_t remaining_ = 0;
    std::uint64_t received_ = 0;
    bool answered_ = false;
    std::size_t left_ = 0;
    bool close_after_ = false;
};

// Each accepted connection starts the next accept, and an error ends the loop for that acceptor.
// The handler keeps a reference to the acceptor, which stays valid when the vector grows because
// the vector holds pointers.
void accept(tcp::acceptor& acceptor, std::shared_ptr<SpeedtestServer::Shared> shared) {
    acceptor.async_accept([&acceptor, shared](const error_code& ec, tcp::socket socket) {
        if (ec) {
            return;
        }
        ++shared->connections;
        std::make_shared<Session>(std::move(socket), shared)->start();
        accept(acceptor, shared);
    });
}

}  // namespace

SpeedtestServer::SpeedtestServer(Options options) : shared_(std::make_shared<Shared>()) {
    shared_->options = std::move(options);
    // With port 0 the system picks a free port at the first bind. The value read back below is
    // then used for the remaining addresses, so all of them share one port.
    std::uint16_t port = shared_->options.port;
    for (const auto& address : shared_->options.addresses) {
        auto acceptor = std::make_unique<tcp::acceptor>(io_);
        const tcp::endpoint endpoint(asio::ip::make_address(address), port);
        acceptor->open(endpoint.protocol());
        acceptor->set_option(tcp::acceptor::reuse_address(true));
        acceptor->bind(endpoint);
        acceptor->listen();
        port = acceptor->local_endpoint().port();
        shared_->acceptors.push_back(std::move(acceptor));
    }
    port_ = port;
    shared_->port = port;
    for (auto& acceptor : shared_->acceptors) {
        // Started before the thread, so that run() finds work and does not return at once.
        accept(*acceptor, shared_);
    }
    thread_ = std::thread([this] { io_.run(); });
}

SpeedtestServer::~SpeedtestServer() {
    // Stopping makes run() return without waiting for open connections, and the join ensures that
    // no handler runs after it.
    io_.stop();
    thread_.join();
    // The acceptors belong to io_, which goes before the shared state.
    shared_->acceptors.clear();
}

std::string SpeedtestServer::base_url() const {
    return "http://" + shared_->options.addresses.front() + ":" + std::to_string(port_);
}

ServerEntry SpeedtestServer::server(const std::string& id, const std::string& address, double lat, double lon) const {
    ServerEntry s;
    s.id = id;
    s.host = address + ":" + std::to_string(port_);
    s.name = "Standin " + id;
    s.url = "http://" + s.host + "/probe/upload";
    s.lat = lat;
    s.lon = lon;
    return s;
}

// The callback runs with the mutex held, so it must not call a method of this server that locks,
// or it would deadlock. Listeners are bound in the constructor, so changing the port or addresses
// here does not move them.
void SpeedtestServer::update(const std::function<void(Options&)>& change) {
    std::lock_guard lock(shared_->mutex);
    change(shared_->options);
}

// A negative count sets the standing fault and replaces the one before. A positive count queues
// that many copies behind those already waiting, and 0 changes nothing.
void SpeedtestServer::set_fault(const std::string& path, const Fault& fault, int count) {
    std::lock_guard lock(shared_->mutex);
    if (count < 0) {
        shared_->always[path] = fault;
    } else {
        for (int i = 0; i < count; ++i) {
            shared_->counted[path].push_back(fault);
        }
    }
}

// Request counts and host delays stay as they are.
void SpeedtestServer::clear_faults() {
    std::lock_guard lock(shared_->mutex);
    shared_->always.clear();
    shared_->counted.clear();
}

void SpeedtestServer::set_latency_delay(const std::string& host, std::chrono::milliseconds delay) {
    std::lock_guard lock(shared_->mutex);
    shared_->latency[host] = delay;
}

// A request counts as soon as its head is read, so stalled and unanswered ones are included.
int SpeedtestServer::requests(const std::string& path) const {
    std::lock_guard lock(shared_->mutex);
    const auto it = shared_->counts.find(path);
    return it == shared_->counts.end() ? 0 : it->second;
}

std::string SpeedtestServer::user_agent() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->user_agent;
}

// The total accepted so far; closed connections are not taken off.
int SpeedtestServer::connections() const {
    return shared_->connections;
}

std::uint64_t SpeedtestServer::upload_bytes() const {
    return shared_->up;
}

std::uint64_t SpeedtestServer::download_bytes() const {
    return shared_->down;
}

// The size grows with the square of n: 350 gives 245388 bytes and 700 gives four times that,
// 981552.
std::size_t SpeedtestServer::download_size(int n) {
    const double ratio = static_cast<double>(n) / 350.0;
    return static_cast<std::size_t>(ratio * ratio * 245388.0);
}

std::string SpeedtestServer::config_document() const {
    std::lock_guard lock(shared_->mutex);
    return Session::config_document(shared_->options);
}

std::string SpeedtestServer::list_document(int index) const {
    std::lock_guard lock(shared_->mutex);
    return Session::list_document(shared_->options, index);
}

}  // namespace speedtest_standin

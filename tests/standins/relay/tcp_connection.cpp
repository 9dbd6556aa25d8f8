/*
 * Reads a byte stream into one buffer, cuts it into whole messages for the bridge, and writes
 * queued messages back in gathered batches. One read is outstanding at a time: read() starts it,
 * on_read() takes out what is complete, and read_after() starts the next, at once or after a
 * pause. Writes work alike, with a batch held in writing_ until it completes. Any socket error or
 * framing error ends in close(), which detaches the connection from its session and bridge.
 */
#include "tests/standins/relay/tcp_connection.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "tests/standins/relay/bridge.h"
#include "tests/standins/relay/session.h"

namespace relay_standin {
namespace {
constexpr std::size_t kInitialBuffer = 64 * 1024;
constexpr std::size_t kMaxBatch = 256;
}  // namespace

TcpConnection::TcpConnection(Bridge& bridge, boost::asio::ip::tcp::socket socket, int family)
    : Leg(bridge, family),
      socket_(std::move(socket)),
      buffer_(kInitialBuffer),
      read_timer_(socket_.get_executor()) {
    boost::system::error_code ec;
    local_port_ = socket_.local_endpoint(ec).port();
    socket_.set_option(boost::asio::ip::tcp::no_delay(true), ec);
}

void TcpConnection::start() {
    last_received = Clock::now();
    read();
}

// The unread bytes lie between begin_ and end_. They are moved, and the buffer resized, only here,
// so the views that on_read() hands to the bridge stay valid while a message is handled.
void TcpConnection::read() {
    if (closed_) {
        return;
    }
    // Make room: move the unread tail to the front, grow for a large message.
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    // The growth is bounded, as on_read() has already closed the connection over a size above
    // kMaxTcpMessage.
    if (const auto size = wire::announced_size({buffer_.data(), end_}); size && *size > buffer_.size()) {
        buffer_.resize(*size);
    }
    std::size_t room = buffer_.size() - end_;
    if (const std::size_t rate = bridge().faults().tcp_read_rate; rate != 0) {
        // A rate of 50000 reads at most 500 bytes at a time; a rate below 100 would round to 0, so
        // it is raised to 1.
        room = std::min(room, std::max<std::size_t>(rate / 100, 1));  // 10 ms of it at a time
    }
    socket_.async_read_some(
        boost::asio::buffer(buffer_.data() + end_, room),
        [self = std::static_pointer_cast<TcpConnection>(shared_from_this())](
            const boost::system::error_code& ec, std::size_t bytes) { self->on_read(ec, bytes); });
}

void TcpConnection::on_read(const boost::system::error_code& ec, std::size_t bytes) {
    if (closed_) {
        return;
    }
    if (ec) {
        close();
        return;
    }
    end_ += bytes;
    last_received = Clock::now();
    auto self = shared_from_this();  // a message may close us
    while (!closed_) {
        const wire::Bytes unread(buffer_.data() + begin_, end_ - begin_);
        if (unread.size() >= wire::kHeaderSize && unread[0] != 1) {
            bridge().note_error("TCP message with a version other than 1");
            close();
            return;
        }
        const auto size = wire::announced_size(unread);
        if (!size) {
            break;
        }
        if (*size > wire::kMaxTcpMessage) {
            bridge().note_error("TCP message above 1 MiB");
            close();
            return;
        }
        if (unread.size() < *size) {
            break;
        }
        // The message is consumed before it is handed over, so the offsets are already right
        // whatever the handler does, closing included.
        begin_ += *size;
        bridge().on_message(*this, unread.first(*size));
    }
    if (begin_ == end_) {
        begin_ = end_ = 0;
    }
    read_after(bytes);
}

void TcpConnection::read_after(std::size_t bytes_read) {
    const std::size_t rate = bridge().faults().tcp_read_rate;
    if (rate == 0) {
        read();
        return;
    }
    // The pause is the time the bytes just read should have taken: 500 bytes at a rate of 50000
    // make 10000 microseconds.
    read_timer_.expires_after(std::chrono::microseconds(bytes_read * 1000000 / rate));
    read_timer_.async_wait([self = std::static_pointer_cast<TcpConnection>(shared_from_this())](
                               const boost::system::error_code& ec) {
        if (!ec) {
            self->read();
        }
    });
}

void TcpConnection::transmit(const MessagePtr& message) {
    // A write in flight picks up the queue when it completes, so a new one is posted only when
    // none is running or posted.
    queue_.push_back(message);
    // What the messages of one read answer goes as one write, once the read
    // is handled.
    if (writing_.empty() && !write_posted_) {
        write_posted_ = true;
        boost::asio::post(socket_.get_executor(),
                          [self = std::static_pointer_cast<TcpConnection>(shared_from_this())] {
                              self->write_posted_ = false;
                              if (self->writing_.empty()) {
                                  self->write();
                              }
                          });
    }
}

void TcpConnection::write() {
    if (closed_ || queue_.empty()) {
        return;
    }
    std::vector<boost::asio::const_buffer> buffers;
    // Moving the pointers into writing_ keeps the bytes alive until the write completes, as
    // async_write does not copy them. With 300 messages queued, 256 go now and 44 from the
    // completion handler.
    while (!queue_.empty() && writing_.size() < kMaxBatch) {
        writing_.push_back(std::move(queue_.front()));
        queue_.pop_front();
        buffers.emplace_back(writing_.back()->data(), writing_.back()->size());
    }
    boost::asio::async_write(
        socket_, buffers,
        [self = std::static_pointer_cast<TcpConnection>(shared_from_this())](
            const boost::system::error_code& ec, std::size_t) {
            self->writing_.clear();
            if (ec) {
                self->close();
                return;
            }
            self->write();
        });
}

void TcpConnection::close() {
    if (closed_) {
        return;
    }
    // Set first, so that a nested call to close() returns at once. writing_ is left alone, because
    // a write in flight may still refer to its bytes until its handler runs.
    closed_ = true;
    clear_delayed();
    queue_.clear();
    read_timer_.cancel();
    boost::system::error_code ec;
    socket_.close(ec);
    // The session and the bridge may drop the last owning pointers below, so this one keeps the
    // object alive to the end.
    auto self = shared_from_this();
    if (auto session = this->session()) {
        session->remove_leg(this);
    }
    bridge().forget(this);
}

}  // namespace relay_standin

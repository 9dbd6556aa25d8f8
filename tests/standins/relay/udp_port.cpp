#include "tests/standins/relay/udp_port.h"

#include <sys/socket.h>

#include <algorithm>

#include "tests/standins/relay/bridge.h"
#include "tests/standins/relay/session.h"

namespace relay_standin {
namespace {
constexpr std::size_t kMaxQueued = 16384;
constexpr std::size_t kMaxParked = 4096;
}  // namespace

UdpPort::UdpPort(Bridge& bridge, boost::asio::ip::udp::socket socket, int family)
    : bridge_(bridge), socket_(std::move(socket)), family_(family), buffer_(wire::kMaxUdpDatagram) {
    boost::system::error_code ec;
    port_ = socket_.local_endpoint(ec).port();
    socket_.non_blocking(true, ec);
}

void UdpPort::start() {
    receive();
}

void UdpPort::receive() {
    if (closed_) {
        return;
    }
    // A bridge reads as much of a datagram as the client does; MSG_TRUNC
    // has the read tell the whole length of a longer one.
    socket_.async_receive_from(
        boost::asio::buffer(buffer_), sender_, MSG_TRUNC,
        [self = shared_from_this()](const boost::system::error_code& ec, std::size_t length) {
            if (self->closed_) {
                return;
            }
            // Errors from ICMP replies to earlier sends say nothing about
            // this socket; keep receiving.
            if (!ec) {
                const std::size_t read = std::min(length, self->buffer_.size());
                self->bridge_.on_datagram(*self, self->sender_, {self->buffer_.data(), read}, length);
            } else if (ec == boost::asio::error::operation_aborted) {
                return;
            }
            self->receive();
        });
}

void UdpPort::send_to(const boost::asio::ip::udp::endpoint& peer, const MessagePtr& message) {
    if (closed_) {
        return;
    }
    if (queue_.empty()) {
        boost::system::error_code ec;
        socket_.send_to(boost::asio::buffer(*message), peer, 0, ec);
        if (ec != boost::asio::error::would_block) {
            return;  // sent, or lost as a datagram may be
        }
    }
    if (queue_.size() >= kMaxQueued) {
        bridge_.count_dropped_out(*message);
        return;
    }
    queue_.emplace_back(peer, message);
    flush();
}

void UdpPort::flush() {
    if (waiting_ || closed_) {
        return;
    }
    waiting_ = true;
    socket_.async_wait(boost::asio::socket_base::wait_write,
                       [self = shared_from_this()](const boost::system::error_code& ec) {
                           self->waiting_ = false;
                           if (ec || self->closed_) {
                               return;
                           }
                           while (!self->queue_.empty()) {
                               auto& [peer, message] = self->queue_.front();
                               boost::system::error_code send_error;
                               self->socket_.send_to(boost::asio::buffer(*message), peer, 0, send_error);
                               if (send_error == boost::asio::error::would_block) {
                                   break;
                               }
                               self->queue_.pop_front();
                           }
                           if (!self->queue_.empty()) {
                               self->flush();
                           }
                       });
}

void UdpPort::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    queue_.clear();
    boost::system::error_code ec;
    socket_.close(ec);
    auto peers = std::move(legs);
    legs.clear();
    for (auto& [peer, leg] : peers) {
        leg->close();
    }
    for (auto& weak : arriving) {
        if (auto leg = weak.lock()) {
            leg->close();
        }
    }
    arriving.clear();
}

UdpLeg::UdpLeg(Bridge& bridge, const std::shared_ptr<UdpPort>& port,
               const boost::asio::ip::udp::endpoint& peer)
    : Leg(bridge, port->family()), port_(port), peer_(peer) {
    last_received = Clock::now();
}

std::uint16_t UdpLeg::local_port() const noexcept {
    const auto port = port_.lock();
    return port ? port->port() : 0;
}

void UdpLeg::transmit(const MessagePtr& message) {
    if (moving_) {
        if (parked_.size() < kMaxParked) {
            parked_.push_back(message);
        }
        return;
    }
    if (auto port = port_.lock()) {
        port->send_to(peer_, message);
    }
}

void UdpLeg::begin_move(const std::shared_ptr<UdpPort>& next) {
    moving_ = true;
    next->arriving.push_back(std::static_pointer_cast<UdpLeg>(shared_from_this()));
}

void UdpLeg::finish_move(const std::shared_ptr<UdpPort>& next,
                         const boost::asio::ip::udp::endpoint& peer) {
    auto self = std::static_pointer_cast<UdpLeg>(shared_from_this());
    if (auto old = port_.lock()) {
        old->legs.erase(peer_);
    }
    port_ = next;
    peer_ = peer;
    next->legs[peer] = self;
    moving_ = false;
    while (!parked_.empty()) {
        next->send_to(peer_, parked_.front());
        parked_.pop_front();
    }
}

void UdpLeg::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    clear_delayed();
    parked_.clear();
    auto self = shared_from_this();
    if (auto session = this->session()) {
        session->remove_leg(this);
    }
    if (auto port = port_.lock()) {
        auto it = port->legs.find(peer_);
        if (it != port->legs.end() && it->second.get() == this) {
            port->legs.erase(it);
        }
    }
}

}  // namespace relay_standin

#pragma once
// One UDP port of a bridge. Each datagram is one message; the bridge
// answers pings from any peer and knows its session peers as UDP legs.
// Datagrams are read and sent in batches (recvmmsg, sendmmsg, and runs of
// one size to one peer as one segmented message): what the messages of one
// read answer leaves together, once the read is handled, so that the
// stand-in is not what limits a tunnel's throughput.
//
// Thread: the relay's io_context thread. Owned by its bridge.

#include <boost/asio/ip/udp.hpp>

#include <map>

#include "tests/standins/relay/leg.h"

namespace relay_standin {

class UdpLeg;

class UdpPort : public std::enable_shared_from_this<UdpPort> {
public:
    UdpPort(Bridge& bridge, boost::asio::ip::udp::socket socket, int family);

    void start();
    void close();
    bool closed() const noexcept { return closed_; }
    // Queues the datagram; the queue goes once the current handler is done
    // (a full queue drops it, as a full socket buffer would).
    void send_to(const boost::asio::ip::udp::endpoint& peer, const MessagePtr& message);

    std::uint16_t port() const noexcept { return port_; }
    int family() const noexcept { return family_; }

    // The session peers served from this port.
    std::map<boost::asio::ip::udp::endpoint, std::shared_ptr<UdpLeg>> legs;
    // Legs told to move here, waiting for their routing packet.
    std::vector<std::weak_ptr<UdpLeg>> arriving;

private:
    static constexpr std::size_t kBatch = 16;

    void receive();
    // Reads and hands on what waits, batch by batch; false once the port closed.
    bool read_waiting();
    // Sends what is queued while the socket takes it; waits for room else.
    void flush();

    Bridge& bridge_;
    boost::asio::ip::udp::socket socket_;
    int family_;
    std::uint16_t port_ = 0;
    std::vector<std::uint8_t> buffers_;  // room for kBatch reads
    std::deque<std::pair<boost::asio::ip::udp::endpoint, MessagePtr>> queue_;
    bool flush_posted_ = false;
    bool segmentation_ = true;
    bool waiting_ = false;
    bool closed_ = false;
};

class UdpLeg final : public Leg {
public:
    UdpLeg(Bridge& bridge, const std::shared_ptr<UdpPort>& port,
           const boost::asio::ip::udp::endpoint& peer);

    void close() override;
    bool tcp() const noexcept override { return false; }
    bool closed() const noexcept override { return closed_; }
    std::uint16_t local_port() const noexcept override;

    const boost::asio::ip::udp::endpoint& peer() const noexcept { return peer_; }
    std::shared_ptr<UdpPort> port() const { return port_.lock(); }

    // Messages wait until the client's routing packet shows up at `next`.
    void begin_move(const std::shared_ptr<UdpPort>& next);
    void finish_move(const std::shared_ptr<UdpPort>& next, const boost::asio::ip::udp::endpoint& peer);
    bool moving() const noexcept { return moving_; }

private:
    void transmit(const MessagePtr& message) override;

    std::weak_ptr<UdpPort> port_;
    boost::asio::ip::udp::endpoint peer_;
    bool moving_ = false;
    std::deque<MessagePtr> parked_;
    bool closed_ = false;
};

}  // namespace relay_standin

#pragma once
// One client socket as a bridge sees it: a TCP connection, or a UDP peer of
// one of the bridge's ports. Messages to it pass through the bridge's fault
// knobs. A leg joins a session after an accepted set-up request.
//
// Thread: the relay's io_context thread.

#include <boost/asio/steady_timer.hpp>

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "tests/standins/relay/config.h"

namespace relay_standin {

using MessagePtr = std::shared_ptr<const std::vector<std::uint8_t>>;

inline MessagePtr share(std::vector<std::uint8_t>&& bytes) {
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

class Bridge;
class Session;

class Leg : public std::enable_shared_from_this<Leg> {
public:
    Leg(Bridge& bridge, int family);
    virtual ~Leg() = default;

    Leg(const Leg&) = delete;
    Leg& operator=(const Leg&) = delete;

    // Sends through the fault knobs (drop, hold back, duplicate, delay).
    void send(const MessagePtr& message);
    // Lets a held-back message go when nothing followed it.
    void release_held();

    // Ends the leg: a TCP connection is closed; a UDP peer is forgotten.
    virtual void close() = 0;
    virtual bool tcp() const noexcept = 0;
    virtual bool closed() const noexcept = 0;
    virtual std::uint16_t local_port() const noexcept = 0;

    int family() const noexcept { return family_; }
    Bridge& bridge() noexcept { return bridge_; }
    std::shared_ptr<Session> session() const { return session_.lock(); }
    void join(const std::shared_ptr<Session>& session) { session_ = session; }
    void leave() { session_.reset(); }

    Clock::time_point last_received{};
    // The last gap asked for through this leg, so a burst of out-of-order
    // packets asks once.
    std::uint64_t requested_first = 0, requested_last = 0;
    Clock::time_point requested_at{};

protected:
    virtual void transmit(const MessagePtr& message) = 0;
    // Drops what waits in the delay line (on close).
    void clear_delayed();

private:
    // A line of messages sent when their time comes, oldest first.
    struct DelayLine {
        explicit DelayLine(boost::asio::io_context& io) : timer(io) {}
        boost::asio::steady_timer timer;
        std::deque<std::pair<Clock::time_point, MessagePtr>> waiting;
        bool armed = false;
    };

    void emit(const MessagePtr& message);
    void arm(DelayLine& line);

    Bridge& bridge_;
    int family_;
    std::weak_ptr<Session> session_;
    MessagePtr held_;
    DelayLine delayed_;
    // Confirmations held for FaultKnobs::confirm_delay: a line of their own,
    // for they leave later than what the bridge sends after them.
    DelayLine late_confirmations_;
};

}  // namespace relay_standin

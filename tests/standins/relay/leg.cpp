/*
 * Passes a bridge's outgoing messages through its fault knobs before the socket sees them. A
 * message may be dropped, held behind its successor or sent twice, then goes out at once or waits
 * in one of two timed lines. The derived class does the real sending and reports whether the leg
 * is closed.
 */
#include "tests/standins/relay/leg.h"

#include "tests/standins/relay/bridge.h"
#include "tests/standins/relay/relay.h"

namespace relay_standin {

namespace {

bool drops_flow_end(const FaultKnobs& f, wire::Bytes message) {
    if (!f.drop_fin_to_client && !f.drop_rst_to_client) {
        return false;
    }
    const auto id = wire::message_id(message);
    return (id == wire::kTcpFin && f.drop_fin_to_client) || (id == wire::kTcpRst && f.drop_rst_to_client);
}

}  // namespace

Leg::Leg(Bridge& bridge, int family)
    : bridge_(bridge), family_(family), delayed_(bridge.relay().io()), late_confirmations_(bridge.relay().io()) {}

void Leg::send(const MessagePtr& message) {
    const FaultKnobs& f = bridge_.faults();
    if (f.silent || closed()) {
        return;
    }
    auto& relay = bridge_.relay();
    auto& counters = bridge_.counters();
    // The chances are drawn one after another: with 0.1 for all messages and 0.1 for data, a data
    // packet is lost 19 times in 100.
    if (relay.chance(f.drop_outgoing) || drops_flow_end(f, *message) ||
        (f.drop_outgoing_data > 0 && wire::message_id(*message) == wire::kDataPacket &&
         relay.chance(f.drop_outgoing_data)) ||
        (f.drop_udp_session > 0 && !tcp() && wire::message_id(*message) >= wire::kKeepAliveRequest &&
         relay.chance(f.drop_udp_session))) {
        bridge_.count_dropped_out(*message);
        return;
    }
    // Only one message is held at a time. If A is held and B follows, B leaves first, then A; a
    // duplicate of B comes last.
    if (!held_ && relay.chance(f.reorder)) {
        held_ = message;
        ++counters.reordered;
        return;
    }
    emit(message);
    if (held_) {
        emit(std::exchange(held_, nullptr));
    }
    if (relay.chance(f.duplicate)) {
        ++counters.duplicated;
        emit(message);
    }
}

void Leg::release_held() {
    if (held_ && !closed()) {
        emit(std::exchange(held_, nullptr));
    }
}

void Leg::emit(const MessagePtr& message) {
    auto& counters = bridge_.counters();
    ++counters.messages_out;
    const auto id = wire::message_id(*message);
    counters.data_out += id == wire::kDataPacket ? 1 : 0;
    const FaultKnobs& f = bridge_.faults();
    if (f.confirm_delay.count() > 0 && id == wire::kConfirmation) {
        // With a delay of 20 ms and a confirmation delay of 50 ms, this leaves after 70 ms.
        late_confirmations_.waiting.emplace_back(Clock::now() + f.delay + f.confirm_delay, message);
        arm(late_confirmations_);
        return;
    }
    // While older messages wait, a new one must queue behind them even if the delay is now zero,
    // or it would overtake them.
    if (f.delay.count() <= 0 && delayed_.waiting.empty()) {
        transmit(message);
        return;
    }
    delayed_.waiting.emplace_back(Clock::now() + f.delay, message);
    arm(delayed_);
}

void Leg::arm(DelayLine& line) {
    if (line.armed || line.waiting.empty()) {
        return;
    }
    line.armed = true;
    line.timer.expires_at(line.waiting.front().first);
    // The line is a member: the leg it belongs to is kept by the handler.
    line.timer.async_wait([self = shared_from_this(), &line](const boost::system::error_code& ec) {
        line.armed = false;
        if (ec || self->closed()) {
            return;
        }
        const auto now = Clock::now();
        // Each message is taken off the line before it is sent, so the loop holds even if sending
        // clears the line.
        while (!line.waiting.empty() && line.waiting.front().first <= now) {
            auto message = std::move(line.waiting.front().second);
            line.waiting.pop_front();
            self->transmit(message);
        }
        self->arm(line);
    });
}

void Leg::clear_delayed() {
    for (DelayLine* line : {&delayed_, &late_confirmations_}) {
        line->waiting.clear();
        line->timer.cancel();
    }
    held_.reset();
}

}  // namespace relay_standin

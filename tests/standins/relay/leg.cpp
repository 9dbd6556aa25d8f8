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
    : bridge_(bridge), family_(family), delay_timer_(bridge.relay().io()) {}

void Leg::send(const MessagePtr& message) {
    const FaultKnobs& f = bridge_.faults();
    if (f.silent || closed()) {
        return;
    }
    auto& relay = bridge_.relay();
    auto& counters = bridge_.counters();
    if (relay.chance(f.drop_outgoing) || drops_flow_end(f, *message) ||
        (f.drop_outgoing_data > 0 && wire::message_id(*message) == wire::kDataPacket &&
         relay.chance(f.drop_outgoing_data)) ||
        (f.drop_udp_session > 0 && !tcp() && wire::message_id(*message) >= wire::kKeepAliveRequest &&
         relay.chance(f.drop_udp_session))) {
        bridge_.count_dropped_out(*message);
        return;
    }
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
    counters.data_out += wire::message_id(*message) == wire::kDataPacket ? 1 : 0;
    const auto delay = bridge_.faults().delay;
    if (delay.count() <= 0 && delayed_.empty()) {
        transmit(message);
        return;
    }
    delayed_.emplace_back(Clock::now() + delay, message);
    arm_delay();
}

void Leg::arm_delay() {
    if (delay_armed_ || delayed_.empty()) {
        return;
    }
    delay_armed_ = true;
    delay_timer_.expires_at(delayed_.front().first);
    delay_timer_.async_wait([self = shared_from_this()](const boost::system::error_code& ec) {
        self->delay_armed_ = false;
        if (ec || self->closed()) {
            return;
        }
        const auto now = Clock::now();
        while (!self->delayed_.empty() && self->delayed_.front().first <= now) {
            auto message = std::move(self->delayed_.front().second);
            self->delayed_.pop_front();
            self->transmit(message);
        }
        self->arm_delay();
    });
}

void Leg::clear_delayed() {
    delayed_.clear();
    held_.reset();
    delay_timer_.cancel();
}

}  // namespace relay_standin

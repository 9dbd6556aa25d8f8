#include "compat/flowpacer/pace_queue.h"

#include <algorithm>
#include <cmath>

namespace corvane::flowpacer {
namespace {

// The least backlog kept however low the rate: two full Ethernet frames, so
// a slow context still queues a packet behind one in flight.
constexpr std::uint64_t kMinBacklog = 2 * 1514;

}  // namespace

PaceQueue::PaceQueue(std::chrono::microseconds burst, std::chrono::microseconds backlog)
    : burst_(burst), backlog_(backlog) {}

double PaceQueue::depth() const {
    return static_cast<double>(rate_) * std::chrono::duration<double>(burst_).count();
}

std::uint64_t PaceQueue::backlog_bytes() const {
    const auto bytes = static_cast<std::uint64_t>(static_cast<double>(rate_) *
                                                  std::chrono::duration<double>(backlog_).count());
    return std::max(bytes, kMinBacklog);
}

void PaceQueue::refill(Clock::time_point now, bool waited) {
    if (last_ && now > *last_ && rate_ != 0) {
        const double earned = static_cast<double>(rate_) * std::chrono::duration<double>(now - *last_).count();
        if (waited || !held_.empty()) {
            // Packets waited all this time: the flow is owed the credit of
            // all of it, so a release that comes late (its thread starved of
            // CPU) lets out what the rate allowed meanwhile. What it cannot
            // spend at once stays for the packets the sender could not queue
            // while it waited for us (a sender held back by its own small
            // queue sends them right after). No wait is owed more than the
            // backlog, the longest one the queue lets build.
            tokens_ = std::min(tokens_ + earned, depth() + static_cast<double>(backlog_bytes()));
        } else if (tokens_ <= depth()) {
            tokens_ = std::min(tokens_ + earned, depth());
        } else {
            // Credit owed from a late release and left unspent lapses as
            // time passes with nothing waiting, so idling never builds more
            // than the burst.
            tokens_ = std::max(tokens_ - earned, depth());
        }
    }
    if (!last_ || now > *last_) {
        last_ = now;
    }
}

void PaceQueue::waited(Clock::time_point now) {
    if (rate_ != 0) {
        refill(now, true);
    }
}

void PaceQueue::pass(std::uint32_t length) {
    counters_.passed_bytes += length;
    ++counters_.passed_packets;
}

void PaceQueue::set_rate(std::uint64_t bytes_per_second, Clock::time_point now,
                         std::vector<std::uint32_t>& released) {
    refill(now);
    const bool was_unlimited = rate_ == 0;
    rate_ = bytes_per_second;
    if (rate_ == 0) {
        flush(released);
        tokens_ = 0;
        return;
    }
    // A limit that starts now starts with a full bucket, as a fresh one
    // would; a changed limit keeps what is left, within the new depth.
    tokens_ = was_unlimited ? depth() : std::min(tokens_, depth());
}

PaceQueue::Admit PaceQueue::admit(std::uint32_t packet_id, std::uint32_t length, Clock::time_point now) {
    if (rate_ == 0) {
        pass(length);
        return Admit::pass;
    }
    refill(now);
    if (held_.empty() && tokens_ >= 0) {
        tokens_ -= length;
        pass(length);
        return Admit::pass;
    }
    if (!held_.empty() && held_bytes_ + length > backlog_bytes()) {
        ++counters_.dropped_packets;
        return Admit::drop;
    }
    held_.push_back({packet_id, length});
    held_bytes_ += length;
    return Admit::hold;
}

std::optional<PaceQueue::Clock::time_point> PaceQueue::release(Clock::time_point now,
                                                               std::vector<std::uint32_t>& released) {
    if (held_.empty()) {
        return std::nullopt;
    }
    refill(now);
    while (!held_.empty() && tokens_ >= 0) {
        const Held head = held_.front();
        held_.pop_front();
        held_bytes_ -= head.length;
        tokens_ -= head.length;
        pass(head.length);
        released.push_back(head.id);
    }
    if (held_.empty()) {
        return std::nullopt;
    }
    const double wait = -tokens_ / static_cast<double>(rate_);
    return now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait)) +
           std::chrono::nanoseconds(1);
}

void PaceQueue::flush(std::vector<std::uint32_t>& released) {
    for (const Held& h : held_) {
        pass(h.length);
        released.push_back(h.id);
    }
    held_.clear();
    held_bytes_ = 0;
}

}  // namespace corvane::flowpacer

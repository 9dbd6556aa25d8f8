/*
 * Owns the bridges and the sessions behind them and drives both from one repeating timer. Bridges
 * hand set-up requests to find_or_create_session(), which maps a GID to one shared session, so
 * that sockets on different bridges can serve the same one. Each tick releases what the bridges
 * held back, lets the sessions do their timed work and drops the expired ones. Knobs and snapshots
 * are passed on to the bridges by ID.
 */
#include "tests/standins/relay/relay.h"

#include <stdexcept>

#include "tests/standins/relay/bridge.h"
#include "tests/standins/relay/session.h"

namespace relay_standin {

// IDs run upwards from first_id: count 3 and first_id 5 give 5, 6 and 7. Starting at 0 yields a
// list that the Relay constructor rejects.
std::vector<BridgeConfig> make_bridges(std::size_t count, std::uint32_t first_id) {
    std::vector<BridgeConfig> bridges(count);
    for (std::size_t i = 0; i < count; ++i) {
        bridges[i].id = first_id + static_cast<std::uint32_t>(i);
    }
    return bridges;
}

// The pointer refers into this snapshot's own vector, so it is valid no longer than the snapshot;
// an unknown ID gives null.
const BridgeStats* RelaySnapshot::bridge(std::uint32_t id) const {
    for (const auto& b : bridges) {
        if (b.id == id) {
            return &b;
        }
    }
    return nullptr;
}

Relay::Relay(boost::asio::io_context& io, RelayConfig config)
    : io_(io), config_(std::move(config)), timer_(io), random_(config_.seed) {
    for (auto& b : config_.bridges) {
        // has_bridge() looks at the bridges built so far, so the second of two equal IDs is the
        // one that throws.
        if (b.id == 0 || has_bridge(b.id)) {
            throw std::invalid_argument("bridge IDs must be unique and not 0");
        }
        bridges_.push_back(std::make_unique<Bridge>(*this, b));
    }
}

Relay::~Relay() {
    shutdown();
}

void Relay::start() {
    for (auto& b : bridges_) {
        b->open();
    }
    running_ = true;
    arm_tick();
}

// May run twice, since the destructor calls it again. Clearing running_ first keeps a timer
// handler that is already queued from arming the next tick.
void Relay::shutdown() {
    running_ = false;
    timer_.cancel();
    for (auto& [gid, session] : sessions_) {
        session->close();
    }
    sessions_.clear();
    for (auto& b : bridges_) {
        b->shutdown();
    }
}

std::vector<BridgeEndpoints> Relay::endpoints() const {
    std::vector<BridgeEndpoints> out;
    for (const auto& b : bridges_) {
        out.push_back(b->endpoints());
    }
    return out;
}

RelaySnapshot Relay::snapshot() const {
    RelaySnapshot s;
    for (const auto& b : bridges_) {
        s.bridges.push_back(b->stats());
    }
    for (const auto& [gid, session] : sessions_) {
        s.sessions.push_back(session->info());
    }
    return s;
}

Bridge* Relay::bridge(std::uint32_t id) {
    for (auto& b : bridges_) {
        if (b->id() == id) {
            return b.get();
        }
    }
    return nullptr;
}

bool Relay::has_bridge(std::uint32_t id) const {
    for (const auto& b : bridges_) {
        if (b->id() == id) {
            return true;
        }
    }
    return false;
}

// An unknown bridge ID is ignored without an error, here and in the other knobs that take one.
void Relay::set_faults(std::uint32_t bridge_id, const FaultKnobs& faults) {
    if (auto* b = bridge(bridge_id)) {
        b->set_faults(faults);
    }
}

void Relay::set_all_faults(const FaultKnobs& faults) {
    for (auto& b : bridges_) {
        b->set_faults(faults);
    }
}

void Relay::kill_bridge(std::uint32_t bridge_id, int family) {
    if (auto* b = bridge(bridge_id)) {
        b->kill(family);
    }
}

void Relay::close_connections(std::uint32_t bridge_id) {
    if (auto* b = bridge(bridge_id)) {
        b->close_connections();
    }
}

std::size_t Relay::change_udp_ports(std::uint32_t bridge_id) {
    auto* b = bridge(bridge_id);
    return b ? b->change_udp_ports() : 0;
}

// Returns null and fills error when the GID is taken by a session with different parameters; error
// is left alone on success.
std::shared_ptr<Session> Relay::find_or_create_session(const SetupRequest& request, std::string& error) {
    auto it = sessions_.find(request.gid);
    if (it != sessions_.end()) {
        if (!it->second->matches(request)) {
            error = "set-up request differs from the session it names";
            return nullptr;
        }
        return it->second;
    }
    auto session = std::make_shared<Session>(*this, request);
    sessions_.emplace(request.gid, session);
    // Must follow make_shared(), because start() sets up handlers through shared_from_this().
    session->start();
    return session;
}

// The draw lies in [0, 1), so 1.0 hits each time. A probability of 0 or less consumes no random
// number and leaves the seeded sequence where it was.
bool Relay::chance(double probability) {
    if (probability <= 0) {
        return false;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < probability;
}

void Relay::log(const std::string& line) const {
    if (config_.log) {
        config_.log(line);
    }
}

void Relay::arm_tick() {
    if (!running_) {
        return;
    }
    timer_.expires_after(config_.tick);
    timer_.async_wait([this](const boost::system::error_code& ec) {
        if (!ec && running_) {
            tick();
            arm_tick();
        }
    });
}

void Relay::tick() {
    const auto now = Clock::now();
    for (auto& b : bridges_) {
        b->release_held();
    }
    for (auto it = sessions_.begin(); it != sessions_.end();) {
        // This copy keeps the session alive across the erase below. The iterator moves on through
        // erase() or ++it, not both.
        auto session = it->second;
        session->tick(now);
        if (session->expired(now)) {
            session->give_up();
            it = sessions_.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<std::uint8_t> Relay::take_block() {
    if (spare_blocks_.empty()) {
        std::vector<std::uint8_t> block;
        block.reserve(kSessionBlock);
        return block;
    }
    std::vector<std::uint8_t> block = std::move(spare_blocks_.back());
    spare_blocks_.pop_back();
    return block;
}

void Relay::give_block(std::vector<std::uint8_t> block) {
    // At most 64 MiB kept.
    if (spare_blocks_.size() < 1024) {
        // clear() keeps the capacity, which is the point of the pool: take_block() hands the block
        // out again with its memory already there.
        block.clear();
        spare_blocks_.push_back(std::move(block));
    }
}

}  // namespace relay_standin

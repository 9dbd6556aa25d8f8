#include "client/app/connection.h"

#include <boost/format.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "client/app/client_base.h"
#include "client/log/log.h"
#include "libcorvane/api/route_queries.h"

namespace corvane {

namespace {

std::uint32_t selection_mode(std::uint32_t fs_mode) {
    switch (fs_mode) {
    case libcorvane::kFinalServerStatic: return 1;
    case libcorvane::kFinalServerInRegion: return 4;
    case libcorvane::kFinalServerOnContinents: return 3;
    default: return 2;
    }
}

std::uint32_t community_server_of(const libcorvane::CreateConnectionArgs& args) {
    const auto* id = std::get_if<libcorvane::CommunityServerID>(&args.target);
    return id != nullptr ? id->value : 0;
}

QString id_text(const libcorvane::BridgePoolStartupInfo& info) {
    const std::size_t n = strnlen(info.global_connection_id, sizeof(info.global_connection_id));
    return QString::fromUtf8(info.global_connection_id, static_cast<qsizetype>(n));
}

}  // namespace

std::int64_t TcpAppSide::steady_now() noexcept {
    return corvane_steady_clock_now();
}

std::int64_t ByteRateMeter::steady_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void ByteRateMeter::add(std::int32_t bytes) {
    const std::int64_t s = now_();
    std::uint64_t current = current_.load(std::memory_order_relaxed);
    if (buckets_[current].second.load(std::memory_order_relaxed) != s) {
        current = (current + 1) % buckets_.size();
        buckets_[current].bytes.store(0, std::memory_order_relaxed);
        buckets_[current].second.store(s, std::memory_order_relaxed);
        current_.store(current, std::memory_order_relaxed);
    }
    buckets_[current].bytes.fetch_add(bytes, std::memory_order_relaxed);
}

std::uint32_t ByteRateMeter::rate() const {
    const std::int64_t s = now_();
    std::int64_t sum = 0;
    for (const auto& bucket : buckets_) {
        const std::int64_t second = bucket.second.load(std::memory_order_relaxed);
        if (second < s && s - second <= kWindowSeconds) {
            sum += bucket.bytes.load(std::memory_order_relaxed);
        }
    }
    return static_cast<std::uint32_t>(sum / kWindowSeconds);
}

bool RttSpikeDetector::isSpike(std::int32_t rtt) {
    if (!first_seen_) {
        first_seen_ = true;
        return false;
    }
    bool spike = false;
    if (samples_.size() >= 3) {
        // Two passes over at most ten samples: no running update whose first
        // step divides by zero.
        double mean = 0;
        for (const std::int32_t x : samples_) mean += x;
        mean /= static_cast<double>(samples_.size());
        double squares = 0;
        for (const std::int32_t x : samples_) squares += (x - mean) * (x - mean);
        const double variance = squares / static_cast<double>(samples_.size());
        spike = rtt > mean + 3 * std::sqrt(variance) + 3;
    }
    samples_.push_back(rtt);
    return spike;
}

Connection::Connection(const libcorvane::CreateConnectionArgs& args, const libcorvane::BridgePoolStartupInfo& info,
                       App* app_, const std::shared_ptr<ProxyConnOwner>& owner_, bool is_ipv6_, bool launcher_,
                       std::optional<std::int64_t> report_lifetime_, bool uses_multi_internet_)
    : app(app_),
      descriptor(info.descriptor),
      id(id_text(info)),
      protocol(args.protocol),
      owner(owner_),
      start_time(std::chrono::steady_clock::now()),
      is_ipv6(is_ipv6_),
      launcher(launcher_),
      report_lifetime(report_lifetime_),
      fs_id(info.final_server_id.value),
      community_server_id(community_server_of(args)),
      fs_selection_mode(selection_mode(args.fs_mode)),
      uses_multi_internet(uses_multi_internet_) {
    const std::int64_t total = ++live_;
    if (Log::enabled()) {
        Log::debug("Constructed Connection (total: " + std::to_string(total) + ")");
    }
}

Connection::~Connection() {
    const std::int64_t total = --live_;
    if (Log::enabled()) {
        Log::debug("Destructed Connection (total: " + std::to_string(total) + ")");
    }
}

void Connection::set_flow(const ProxyConn& conn) {
    src_addr = conn.src_addr;
    dst_addr = conn.dst_addr;
    dst_addr_v4 = conn.dst_addr_v4;
    src_port = conn.src_port;
    dst_port = conn.dst_port;
}

void Connection::addPingSample(std::int32_t rtt) {
    std::lock_guard lock(stats_mutex_);
    if (last_ping_) {
        jitter_stats_.sum += std::abs(static_cast<std::int64_t>(*last_ping_) - rtt);
        ++jitter_stats_.count;
    }
    last_ping_ = rtt;
    ping_stats_.min = std::min(ping_stats_.min, rtt);
    ping_stats_.max = std::max(ping_stats_.max, rtt);
    ++ping_stats_.count;
    ping_stats_.sum += rtt;
}

std::optional<std::int32_t> Connection::lastPing() const {
    std::lock_guard lock(stats_mutex_);
    return last_ping_;
}

bool Connection::pingStats(std::int32_t& min, std::int32_t& max, std::int32_t& avg) const {
    std::lock_guard lock(stats_mutex_);
    if (ping_stats_.count == 0) {
        return false;
    }
    min = ping_stats_.min;
    max = ping_stats_.max;
    avg = static_cast<std::int32_t>(static_cast<double>(ping_stats_.sum) / static_cast<double>(ping_stats_.count));
    return true;
}

PingSummary Connection::pingSummary() const {
    std::lock_guard lock(stats_mutex_);
    PingSummary summary;
    if (ping_stats_.count != 0) {
        summary.measured = true;
        summary.min = ping_stats_.min;
        summary.max = ping_stats_.max;
        summary.avg =
            static_cast<std::int32_t>(static_cast<double>(ping_stats_.sum) / static_cast<double>(ping_stats_.count));
    }
    if (jitter_stats_.count != 0) {
        summary.jitter = static_cast<std::int32_t>(static_cast<double>(jitter_stats_.sum) /
                                                   static_cast<double>(jitter_stats_.count));
    }
    if (last_ping_) {
        summary.last = *last_ping_;
    }
    return summary;
}

void Connection::setPacketCounts(PacketCounts counts) {
    std::lock_guard lock(stats_mutex_);
    packet_counts_ = counts;
}

PacketCounts Connection::packetCounts() const {
    std::lock_guard lock(stats_mutex_);
    return packet_counts_;
}

QString Connection::destinationLocation(ClientBase* client) const {
    CORVANE_HOST_ADDRESS address{};
    if (dst_addr.is_v4()) {
        address.family = 4;
        address.ipv4 = dst_addr.to_v4().to_uint();
    } else if (dst_addr.is_v6()) {
        address.family = 6;
        const auto bytes = dst_addr.to_v6().to_bytes();
        std::copy(bytes.begin(), bytes.end(), address.ipv6);
    } else {
        return {};
    }
    if (client == nullptr) {
        return {};
    }
    QString result;
    client->post_and_wait([&] {
        _CORVANE_GEO_LOCATION location{};
        if (corvane_get_ip_geo_location(nullptr, &address, &location) == 0) {
            result = QStringLiteral("%1 %2").arg(
                QString::fromLatin1(location.country_code, static_cast<qsizetype>(location.country_code_length)),
                QString::fromLatin1(location.city, static_cast<qsizetype>(location.city_length)));
        }
    });
    return result;
}

}  // namespace corvane

#include "libcorvane/catalog/remote_pings.h"

#include <algorithm>
#include <limits>

#include <boost/numeric/conversion/cast.hpp>

#include "libcorvane/api/log.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

namespace libcorvane {
namespace {

constexpr std::int32_t clamp_ping(std::uint32_t ping) noexcept {
    return ping > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())
               ? std::numeric_limits<std::int32_t>::max()
               : static_cast<std::int32_t>(ping);
}

// Fills the pings of one source. Ids and pings pair by position; the list
// is sorted once here instead of inserting element by element, and a
// repeated id keeps its last ping.
template <typename Ids, typename PingValues>
void fill(RemotePings::Pings& pings, const Ids& ids, const PingValues& values, const char* kind,
          std::uint32_t source) {
    const int count = std::min(ids.size(), values.size());
    if (ids.size() > values.size()) {
        log_error("[RemotePings] %s #%u lists %d servers but only %d pings, the rest is left out", kind, source,
                  ids.size(), values.size());
    }
    RemotePings::Pings::sequence_type entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        entries.emplace_back(boost::numeric_cast<std::int32_t>(ids.Get(i)), clamp_ping(values.Get(i)));
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (kept > 0 && entries[kept - 1].first == entries[i].first) {
            entries[kept - 1].second = entries[i].second;
        } else {
            entries[kept++] = entries[i];
        }
    }
    entries.resize(kept);

    if (pings.empty()) {
        pings.adopt_sequence(boost::container::ordered_unique_range, std::move(entries));
        return;
    }
    // The same source listed twice: later pings overwrite earlier ones.
    pings.reserve(pings.size() + entries.size());
    for (const auto& [id, ping] : entries) {
        pings.insert_or_assign(id, ping);
    }
}

}  // namespace

RemotePings::RemotePings(const Corvane_WebService_Protocol_L2::RemotePings3& message) {
    // Released in reverse order on every way out, as scoped borrows are.
    auto bridges = bridge_to_bridge.exclusive();
    bridges->reserve(static_cast<std::size_t>(message.from_bridges_size()));
    for (const auto& from : message.from_bridges()) {
        const auto id = boost::numeric_cast<std::int32_t>(from.id());
        fill((*bridges)[id], from.to_bridges__bridge_id(), from.to_bridges__ping(), "Bridge", from.id());
    }

    auto finals = final_to_bridge.exclusive();
    finals->reserve(static_cast<std::size_t>(message.from_finals_size()));
    for (const auto& from : message.from_finals()) {
        const auto id = boost::numeric_cast<std::int32_t>(from.id());
        fill((*finals)[id], from.to_bridges__bridge_id(), from.to_bridges__ping(), "FS", from.id());
    }

    auto datacenters = datacenter_to_final.exclusive();
    datacenters->reserve(static_cast<std::size_t>(message.from_datacenters_size()));
    for (const auto& from : message.from_datacenters()) {
        fill((*datacenters)[from.id()], from.to_finals__final_id(), from.to_finals__ping(), "Datacenter",
             from.id());
    }
}

}  // namespace libcorvane

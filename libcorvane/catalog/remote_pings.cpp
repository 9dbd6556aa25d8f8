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

// Fills the pings of one source. Ids and pings pair by position. The usual
// case, distinct ids into an empty map, is sorted once and adopted whole
// instead of inserted element by element.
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
    const auto by_id = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::sort(entries.begin(), entries.end(), by_id);
    const bool distinct = std::adjacent_find(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
                              return a.first == b.first;
                          }) == entries.end();
    if (distinct && pings.empty()) {
        pings.adopt_sequence(boost::container::ordered_unique_range, std::move(entries));
        return;
    }
    // A repeated id, or the same source listed twice: apply in message
    // order so that the later ping wins.
    pings.reserve(pings.size() + entries.size());
    for (int i = 0; i < count; ++i) {
        pings.insert_or_assign(static_cast<std::int32_t>(ids.Get(i)), clamp_ping(values.Get(i)));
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

#pragma once
// Per-datagram hooks that the packet diversion asks before it decides on a
// captured UDP datagram of a flow. An empty answer means "no opinion": the
// caller goes on as if the filter did not exist.
//
// Threads: the hooks run on the packet-diversion threads; implementers guard
// their own state.

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace corvane {

struct ProxyConn;

enum class UdpPacketVerdict : std::int32_t {
    pass = 0,      // deliver the datagram unchanged
    drop = 1,      // consumed, not delivered
    modified = 3,  // changed in place, same length; deliver the changed one
    replaced = 4,  // a new payload stands in the caller's buffer
};

class UdpPacketFilter {
public:
    virtual ~UdpPacketFilter() = default;

    // flow: the game's side is the source, the remote side the destination,
    // in both directions. The payload view is valid during the call only.
    virtual std::optional<UdpPacketVerdict> filter_outbound(const ProxyConn& flow,
                                                            std::span<const std::uint8_t> payload) {
        return std::nullopt;
    }
    virtual std::optional<UdpPacketVerdict> filter_inbound(const ProxyConn& flow,
                                                           std::span<const std::uint8_t> payload) {
        return std::nullopt;
    }
};

}  // namespace corvane

Q_DECLARE_INTERFACE(corvane::UdpPacketFilter, "UdpPacketFilter")

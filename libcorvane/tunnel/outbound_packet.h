#pragma once
// One message a bridge pool sends: a data packet kept until a bridge
// confirms it, or a control message (confirmation, keep-alive, FIN, ...).
// One object is shared by the pool's list of unconfirmed packets and the
// send queue of every socket, so one body is sent by all of them.
//
// Packets come from make_outbound_packet(), which reuses the storage of
// packets that every holder has let go of: a steady flow makes no heap
// allocation per packet. The reuse is per thread; all packets of a pool are
// made and released on the host I/O thread.

#include <boost/container/small_vector.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "libcorvane/catalog/ping.h"

namespace libcorvane {

class BridgePoolSocket;

struct OutboundPacket {
    // One per socket slot that held a socket when the packet was made.
    struct Delivery {
        std::weak_ptr<BridgePoolSocket> socket;
        const BridgePoolSocket* socket_identity = nullptr;
        Ping rtt_ms = 0;
        bool confirmed = false;
    };

    std::int64_t created_at = 0;  // round trips are measured from here, also for resent copies
    // A numbered packet: when the pool last sent it, and how often it sent
    // it again since the first time (for the retransmission timer, and the
    // bound on a packet that never gets through).
    std::int64_t sent_at = 0;
    std::uint32_t resends = 0;
    // A socket's set-up sent it again (not a resend: the socket owes it).
    // Sent more than once, its confirmation measures no round trip.
    bool copied_at_set_up = false;
    boost::container::small_vector<Delivery, 4> deliveries;
    std::optional<std::uint64_t> number;  // data packets only
    std::vector<std::uint8_t> body;       // the whole tunnel message
    bool queued = false;                  // in the pool's list of unconfirmed packets
    bool confirmed = false;               // some socket has confirmed it
};

// A fresh packet (no number, no deliveries, not queued) whose body has room
// for at least `reserve` bytes and holds none yet.
std::shared_ptr<OutboundPacket> make_outbound_packet(std::size_t reserve);

// Packets, and the storage of their shared pointers' control blocks, kept
// for reuse by this thread (for tests and benchmarks).
std::size_t cached_outbound_packets() noexcept;
std::size_t cached_packet_control_blocks() noexcept;

// When a connection ends: frees the large packets this thread keeps for
// reuse and all but a few of the small ones, and, when that was much or
// `trim_heap` asks for it (the connection's other memory has gone too),
// hands the heap's free pages back to the system. Busy flows still running
// make new ones as they need them.
void release_outbound_packet_memory(bool trim_heap = false) noexcept;

}  // namespace libcorvane

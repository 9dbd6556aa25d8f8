#pragma once
// The in-process packet-filter driver model behind ndisapi.h. Tests load
// the driver, list adapters, queue frames an adapter captured (the packet
// event is set while any wait), and read back what the client sent to the
// network or up to the protocol stack, the modes and the filter table.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "compat/ndisapi/ndisapi.h"

namespace ndisapi::fake {

struct Adapter {
    std::string name;
    unsigned char mac[ETHER_ADDR_LENGTH] = {};
    std::uint16_t mtu = 1500;
};

struct SentFrame {
    HANDLE adapter = nullptr;
    bool to_stack = false;  // false: to the network
    std::uint32_t flags = 0;
    std::vector<std::uint8_t> frame;
};

// Forgets everything; the driver is not loaded.
void reset();
void set_driver_loaded(bool loaded, std::uint32_t version = 0x03040000);
// The adapter's handle, as the adapter list reports it.
HANDLE add_adapter(const Adapter& adapter);
// A frame the adapter captured, with its direction flags. As with offer(),
// one thread captures to an adapter at a time.
void capture(HANDLE adapter, std::uint32_t flags, const std::vector<std::uint8_t>& frame);
// Frames captured at once: a reader finds them all in one batch.
void capture_all(HANDLE adapter, const std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>>& frames);
std::vector<SentFrame> sent();
// Waits until at least `count` frames were sent; false on timeout.
bool wait_sent(std::size_t count, std::chrono::milliseconds timeout);
// The driver refuses the next filter tables while set.
void refuse_filter_table(bool refuse);
std::uint32_t mode(HANDLE adapter);
std::vector<STATIC_FILTER_TABLE> filter_tables();
std::size_t queued(HANDLE adapter);
// Signals the adapter-list change event.
void change_adapter_list();

// --- for a capture back-end (the TAP bridge) ------------------------------
// Where the driver's sends of an adapter go instead of the sent() record.
using Sink = std::function<void(bool to_stack, const std::uint8_t* frame, std::size_t size)>;
void set_sink(HANDLE adapter, Sink sink);
// What the driver does with a frame the adapter saw, by the adapter's mode
// and the static filter table: queue it for ReadPackets (true, the event is
// set), or let it go on (false). A frame matched by a drop row is queued
// nowhere and counts as handled (true). The adapter's queue holds
// kQueueSlots frames: a full one waits for the reader, up to a second,
// then loses the frame. One thread offers to an adapter at a time.
// Without `notify` the event waits for offered(): a capture thread that
// reads several frames at once hands them over with one wake-up.
bool offer(HANDLE adapter, std::uint32_t flags, const std::uint8_t* frame, std::size_t size, bool notify = true);
// Sets the adapter's event when frames wait.
void offered(HANDLE adapter);
// How many frames an adapter's queue holds.
inline constexpr std::size_t kQueueSlots = 1024;
void remove_adapter(HANDLE adapter);

}  // namespace ndisapi::fake

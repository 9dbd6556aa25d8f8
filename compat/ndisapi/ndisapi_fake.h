#pragma once
// The in-process packet-filter driver model behind ndisapi.h. Tests load
// the driver, list adapters, queue frames an adapter captured (the packet
// event is set while any wait), and read back what the client sent to the
// network or up to the protocol stack, the modes and the filter table.

#include <cstdint>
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
// A frame the adapter captured, with its direction flags.
void capture(HANDLE adapter, std::uint32_t flags, const std::vector<std::uint8_t>& frame);
std::vector<SentFrame> sent();
std::uint32_t mode(HANDLE adapter);
std::vector<STATIC_FILTER_TABLE> filter_tables();
std::size_t queued(HANDLE adapter);
// Signals the adapter-list change event.
void change_adapter_list();

}  // namespace ndisapi::fake

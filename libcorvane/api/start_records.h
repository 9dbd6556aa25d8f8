#pragma once
// Records the start sequence hands to the host's catalogue callbacks. Texts
// are a pointer and a length, valid only during the call.

#include <cstddef>
#include <cstdint>

#include "libcorvane/api/records.h"

namespace libcorvane {

struct CityInfo {
    std::uint32_t id;
    const char* name;
    std::size_t name_length;
    const char* country_code;
    std::size_t country_code_length;
    std::uint8_t continent;
};

struct DatacenterRange {
    std::uint32_t mask;
    std::uint32_t subnet;
};

struct DatacenterInfo {
    std::uint32_t id;
    std::uint32_t city_id;
    std::size_t range_count;
    const DatacenterRange* ranges;
    std::uint32_t game_ping_ipv4;      // host order
    std::uint32_t game_ping_protocol;  // holds the protocol byte
    std::uint16_t game_ping_port;
    const std::uint8_t* game_ping_payload;
    std::size_t game_ping_payload_length;
    const char* alias;
    std::size_t alias_length;
};

struct BridgeServerInfo {
    std::uint32_t id;
    const char* name;
    std::size_t name_length;
    CORVANE_HOST_ADDRESS ipv4;
    CORVANE_HOST_ADDRESS ipv6;
    std::uint16_t tcp_port;
    std::uint16_t udp_port;
    const char* country_code;
    std::size_t country_code_length;
    std::uint8_t continent;
};

}  // namespace libcorvane

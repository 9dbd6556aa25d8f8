#pragma once
// Plain records shared with the host across the library boundary.

#include <cstdint>

#ifdef __cplusplus
extern "C" {
#endif

// An IPv4 or IPv6 address. The IPv4 value is in host byte order with the
// first octet in the most significant byte; the IPv6 bytes are in network order.
typedef struct CORVANE_HOST_ADDRESS {
    std::uint8_t family;  // 4 or 6
    union {
        std::uint32_t ipv4;
        std::uint8_t ipv6[16];
    };
} CORVANE_HOST_ADDRESS;

// A continent as one bit: 1 North America, 2 South America, 4 Europe, 8 Asia,
// 16 Africa, 32 Oceania; 0 for none.
typedef std::uint8_t CORVANE_CONTINENT;

// Eight bytes the host chooses and gets back in its callbacks; the library
// never looks into it.
typedef union CORVANE_USER_DATA {
    void* pointer;
    std::uint64_t value;
} CORVANE_USER_DATA;

#ifdef __cplusplus
}
#endif

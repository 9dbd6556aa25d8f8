#pragma once
// The connection set-up request (message 3): read and checked field by
// field and in order, as a relay requires it; and written, for the
// stand-in's own tests.

#include <boost/asio/ip/address.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "tests/standins/relay/identity.h"
#include "tests/standins/relay/messages.h"

namespace relay_standin {

// Bits of the connection flags (field 10).
inline constexpr std::uint8_t kFlagUdpConnection = 0x01;
inline constexpr std::uint8_t kFlagTcpSockets = 0x04;
inline constexpr std::uint8_t kFlagUdpSockets = 0x08;

struct SetupRequest {
    Gid gid{};
    std::uint8_t flags = 0;
    std::string fs_alias;
    boost::asio::ip::address destination;
    std::uint16_t port = 0;
    Identity identity;
    // First and second bridge of a dual-bridge route.
    std::optional<std::array<std::uint32_t, 2>> bridge_pair;

    bool udp() const noexcept { return (flags & kFlagUdpConnection) != 0; }
};

struct ParsedSetup {
    std::optional<SetupRequest> request;
    bool identity_refused = false;  // the request was well formed but its identity was not
    std::string error;
};

ParsedSetup parse_setup_request(wire::Bytes message, const IdentityIv& iv);

std::vector<std::uint8_t> build_setup_request(const SetupRequest& request, const IdentityIv& iv);

}  // namespace relay_standin

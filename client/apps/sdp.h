#pragma once
// The few SDP lines the voice-chat handler reads from an accepted call: the
// connection line ('c') and the first media line ('m'). Views into the body,
// no copies. Errors are exceptions with fixed texts.

#include <cstdint>
#include <string_view>

namespace corvane {

struct SdpConnection {
    std::string_view net_type;      // "IN"
    std::string_view address_type;  // "IP4", "IP6"
    std::string_view address;
};

// The value of the first line (lines end with CR LF, the last one may not)
// whose first byte is `letter`: its bytes from the third on, trailing
// spaces, CR and LF removed; empty when there is no such line. Throws
// std::out_of_range for a line of one byte.
std::string_view sdp_line(std::string_view body, char letter);

// "<net type> <address type> <address>". Throws std::runtime_error "No net
// type found", "No address type found" or "No connection address found".
SdpConnection parse_sdp_connection(std::string_view value);

// The port token of "<media> <port> ...". Throws std::runtime_error "No media
// description found" or "No port found".
std::string_view parse_sdp_media(std::string_view value);

// A port token as a number: decimal digits only, 0 to 65535, optionally
// followed by "/<number of ports>" (a decimal count of at least 1), whose
// first port it is. Throws std::invalid_argument "Bad media port:
// \"<token>\"" (at most 16 bytes of the token) for anything else, signs and
// overlong numbers included.
std::uint16_t parse_sdp_port(std::string_view token);

}  // namespace corvane

#pragma once
// Conversions between the library's address records and Asio addresses, and
// the texts of interfaces in log lines.

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <string>

#include "libcorvane/api/records.h"
#include "libcorvane/routing/network_interface.h"

namespace libcorvane {

// The interface's address of IP version 4 or 6 (unspecified when it has
// none). Throws std::logic_error "Invalid IP-address version" otherwise.
boost::asio::ip::address interface_address(const NetworkInterface& interface, std::uint8_t ip_version);

// Dotted IPv4 or the usual IPv6 text of that address; "" for another version.
std::string interface_address_text(const NetworkInterface& interface, std::uint8_t ip_version);

// "#<id> (<addresses>)", or "#<id> (default)" for an interface without any.
std::string interface_text(const NetworkInterface& interface);

// Family 4 or 6; throws std::runtime_error "Bad IP-address version" otherwise.
boost::asio::ip::address to_address(const CORVANE_HOST_ADDRESS& host);

// "[address]:port" for IPv6, "address:port" for IPv4.
std::string endpoint_text(const boost::asio::ip::address& address, std::uint16_t port);

}  // namespace libcorvane

#pragma once
// Walks the system's TCP connections (IPv4, then IPv6), asks a predicate
// about each and forcibly closes the ones it picks.

#include "client/platform/net/proxy_conn.h"

#include <cstdint>
#include <functional>

namespace corvane {

// The predicate's answer: a set of the flags below (0: leave it, go on).
using TcpCloseDecision = std::uint8_t;
inline constexpr TcpCloseDecision kTcpStopWalk = 1;
inline constexpr TcpCloseDecision kTcpCloseConnection = 2;

using TcpClosePredicate = std::function<TcpCloseDecision(const ConnectionInfo&)>;

// True when both tables could be read; both passes always run, each with its
// own copy of the predicate.
bool close_tcp_connections(TcpClosePredicate predicate);
bool close_tcp_connections_ipv4(TcpClosePredicate predicate);
bool close_tcp_connections_ipv6(TcpClosePredicate predicate);

}  // namespace corvane

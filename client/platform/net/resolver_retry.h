#pragma once
// How soon the system resolver sends a lost DNS query again, for every
// lookup of the process (QHostInfo, getaddrinfo, Asio's resolver).

#include <string>

namespace corvane {

// Gives the process's lookups a second query after two seconds rather than
// glibc's default five, which come after the diagnostics' five-second limit,
// so that one lost datagram does not end a lookup; unless the user chose the
// resolver's timing: a RES_OPTIONS of their own, or a timeout or attempts in
// `resolv_conf`. Call it first in main, before any thread (it sets the
// environment) and before the first lookup (glibc reads RES_OPTIONS when it
// loads resolv.conf).
void use_resolver_retry(const std::string& resolv_conf = "/etc/resolv.conf");

}  // namespace corvane

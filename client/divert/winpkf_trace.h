#pragma once
// The diversion's Debug traces of captured frames, the owner text of its
// log lines, and the rule match of one app (shared by both back-ends).
// The traces are written only with the packet trace on
// (Log::packet_trace_enabled), and read only what the length checks let
// through.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/app/proxy_conn_owner.h"
#include "client/platform/net/packet_headers.h"
#include "client/platform/net/proxy_conn.h"

namespace corvane {

class App;
struct ProxyRule;

// One byte per character: the low byte of each unit.
std::string narrow(const std::wstring& text);
// "\"game.exe\" (PID: 42)"
std::string format_owner(const ProxyConnOwner& owner);

// The first rule of the app (or of its chosen community server) that the
// flow of the module matches; empty when none does.
std::shared_ptr<ProxyRule> find_matching_proxy_rule(const App& app, const ProxyConn& flow, std::u16string_view module);

void log_tcp_frame(const std::string& title, const IpHeaderView& ip, const std::uint8_t* tcp);
void log_udp_frame(const std::string& title, const IpHeaderView& ip, const std::uint8_t* udp);

}  // namespace corvane

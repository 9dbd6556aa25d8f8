#include "client/apps/proxy_rule.h"

namespace corvane {

const char* ProxyRule::type_name(RuleType type) noexcept {
    switch (type) {
    case RuleType::Default: return "default";
    case RuleType::Define: return "define";
    case RuleType::Proxify: return "proxify";
    case RuleType::Drop: return "drop";
    case RuleType::Pass: return "pass";
    case RuleType::Redirect: return "redirect";
    case RuleType::LogConnection: return "log_conn";
    case RuleType::LogError: return "log_err";
    case RuleType::ForceRegion:
    case RuleType::Unknown: break;
    }
    return "unknown";
}

unsigned ProxyRule::total_bridges(const ProxyRule& rule) noexcept {
    unsigned total = 0;
    if (rule.bridge_protocols & TcpBridge) total += rule.tcp_bridge_count;
    if (rule.bridge_protocols & UdpBridge) total += rule.udp_bridge_count;
    if (rule.bridge_protocols & IcmpBridge) total += rule.icmp_bridge_count;
    return total;
}

}  // namespace corvane

#pragma once
// The login's DNS component. It reads the DNS answers that pass through
// the machine (the inbound UDP hook) and learns, for every watched domain
// template, the IPv4 and IPv6 addresses they gave; and it keeps names that
// need one fixed address resolved on a background thread, refreshed three
// hours after each success and retried every three seconds after a failure.
// Its making flushes the system's DNS cache.
//
// Threads: filter_inbound on the packet-diversion threads, several at once;
// watch_domain from any thread; resolve_domain and stop_resolver on the
// GUI thread; the resolver thread is its own. Always made by make_shared:
// the resolver thread holds a strong reference while it runs.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "client/app/app_services.h"
#include "client/apps/udp_packet_filter.h"
#include "client/divert/domain_name_tree.h"
#include "client/divert/resolver_event.h"

namespace corvane {

// The first IPv4 address the system resolver (getaddrinfo) gives for the
// name, in host byte order; empty on any failure or a non-IPv4 first entry.
std::optional<std::uint32_t> resolve_ipv4(const std::string& name);

// Flushes the system's DNS resolver cache, logs the outcome and, after a
// flush, sends "dns_cache_clear" over the diagnostics link. Never throws.
void flush_windows_dns_cache();

// What the resolver thread uses of the world; tests replace any of it.
struct ResolverEnvironment {
    using TimePoint = std::chrono::system_clock::time_point;
    // Host byte order, like resolve_ipv4.
    std::function<std::optional<std::uint32_t>(const std::string&)> lookup = &resolve_ipv4;
    std::function<TimePoint()> now = [] { return std::chrono::system_clock::now(); };
    // Waits on the event until it is signalled or now() reaches the deadline
    // (TimePoint::max(): no deadline).
    std::function<void(Event&, TimePoint deadline)> wait_until;
    // The pause after a failed lookup (three seconds).
    std::function<void(std::chrono::steady_clock::duration)> pause = [](auto d) { std::this_thread::sleep_for(d); };

    ResolverEnvironment();
};

class DomainNameServer final : public DomainNameServerService,
                               public UdpPacketFilter,
                               public std::enable_shared_from_this<DomainNameServer> {
public:
    static constexpr std::chrono::hours kRefreshAfter{3};
    static constexpr std::chrono::seconds kRetryAfter{3};

    explicit DomainNameServer(ResolverEnvironment environment = {});
    ~DomainNameServer() override;
    DomainNameServer(const DomainNameServer&) = delete;
    DomainNameServer& operator=(const DomainNameServer&) = delete;

    std::shared_ptr<domain_name_server::SniffedRecord> watch_domain(const std::string& domain) override;
    std::shared_ptr<domain_name_server::SimpleRecord> resolve_domain(const std::string& name) override;
    void stop_resolver() override;

    // Sniffs A and AAAA answers from port 53; never has an opinion.
    std::optional<UdpPacketVerdict> filter_inbound(const ProxyConn& flow,
                                                   std::span<const std::uint8_t> payload) override;

private:
    void run_resolver();
    void resolver_pass();

    ResolverEnvironment environment_;
    std::atomic<bool> resolver_stopped_{false};
    std::once_flag resolver_once_;
    std::optional<std::thread> resolver_thread_;
    std::mutex event_mutex_;
    std::shared_ptr<Event> event_;
    std::mutex records_mutex_;
    std::list<std::weak_ptr<domain_name_server::SimpleRecord>> simple_records_;
    std::mutex tree_mutex_;
    DomainNameTree<domain_name_server::SniffedRecord> templates_;
};

}  // namespace corvane

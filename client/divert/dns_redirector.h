#pragma once
// Rewrites DNS answers for the names of the apps' "[dns] redirect" rules
// while the rule's app is enabled: A addresses are overwritten with the
// rule's address, an answer without records (or with a CNAME but no A) is
// replaced by a one-record A answer, and an AAAA question gets "no such
// name", so that the game connects to the rule's address over IPv4.
//
// Threads: filled before the packet paths start, then only read. The copy
// buffer is shared by all calls, so rewrite_answer calls must not overlap
// and a copy is valid only until the next call.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/apps/app_types.h"
#include "client/apps/udp_packet_filter.h"
#include "client/divert/domain_name_tree.h"

namespace corvane {

class App;

class DnsRedirector {
public:
    struct Redirection {
        const App* app = nullptr;    // not owned
        std::uint32_t address = 0;  // network byte order
    };

    DnsRedirector();
    ~DnsRedirector();
    DnsRedirector(const DnsRedirector&) = delete;
    DnsRedirector& operator=(const DnsRedirector&) = delete;

    void clear();
    // A null app adds nothing; for a template given twice the last one wins.
    void add_app_rules(const App* app, const std::vector<DnsRedirection>& rules);

    // message/size: the DNS message (UDP payload). copy null: changes go
    // into the message itself (in-place mode). copy set: the message is never
    // written; a change goes to an internal copy and *copy points at it.
    // replaced: `replacement` holds the whole new message.
    // The enabled state of an app is read at each call.
    std::optional<UdpPacketVerdict> rewrite_answer(std::uint8_t* message, std::size_t size,
                                                   std::vector<std::uint8_t>& replacement, std::uint8_t** copy);

private:
    std::unique_ptr<DomainNameTree<Redirection>> root_;
    std::uint8_t* scratch_ = nullptr;
    std::size_t scratch_capacity_ = 0;
};

}  // namespace corvane

#pragma once
// The pacer's nftables tables, one per family ("ip" and "ip6", the
// options' table name), written over a netlink session of the pacer's own,
// opened in the namespace the pacer starts in (compat/nftables): where the
// kernel gives tables owners, both are the session's, so a firewall reload
// leaves them, and they go when the pacer stops or its program ends. The
// queue rule is written the way the kernel takes (the queue statement, else
// the xtables NFQUEUE target), as the driver's is. Once a context is
// limited in a direction, each table has a chain at that direction's hook
// (the output or the input hook), at a priority of its own, that sends the
// packets of connections whose conntrack mark names a limited context to
// the pacer's queue, loopback left out; until then no chain of the
// pacer's is at that hook. A change of the limits changes the sets only:
// the kernel drops every packet queued in the namespace (the pacer's and
// the driver's alike) when a hook's chain goes, so a chain stays until the
// tables go. A packet the pacer lets go goes on to the hook's next chain,
// other tables' too, as if the pacer were not there; the pacer touches no
// packet's mark.
//
// Threads: one at a time (the pacer's rules mutex).

#include <cstdint>
#include <string>
#include <vector>

#include "compat/flowpacer/pacer_options.h"
#include "compat/nftables/nft_session.h"
#include "compat/nftables/nft_table.h"
#include "compat/nftables/queue_rule.h"

namespace corvane::flowpacer {

// The pacer's chains' priorities: after connection tracking, which gives
// the packets their conntrack mark.
inline constexpr int kOutputPriority = -190;
inline constexpr int kInputPriority = -140;

class PacerRules {
public:
    explicit PacerRules(const PacerOptions& options);
    PacerRules(const PacerRules&) = delete;
    PacerRules& operator=(const PacerRules&) = delete;

    // In the calling thread's namespace: takes out what an earlier run may
    // have left, then puts both tables in, with no context limited. False
    // with the failure in `error`; nothing stays then.
    bool install(std::string& error);
    // Both tables out, and the session closed.
    void remove();
    // Whether both tables are there; false too when that cannot be told.
    bool present();
    // The contexts whose packets go to the queue, by the conntrack-mark
    // bits that name them, per direction.
    bool set_limited(const std::vector<std::uint32_t>& in, const std::vector<std::uint32_t>& out, std::string& error);

private:
    void write_tables(corvane::nftables::NftBatch& batch, const corvane::nftables::QueueRule::Put& put,
                      std::uint8_t family);
    void write_hook_chain(corvane::nftables::NftBatch& batch, std::uint8_t family, bool out);

    const PacerOptions& options_;
    corvane::nftables::NftSession session_;
    corvane::nftables::NftTable ip_;
    corvane::nftables::NftTable ip6_;
    corvane::nftables::QueueRule queue_;
    bool hooked_in_ = false, hooked_out_ = false;
};

}  // namespace corvane::flowpacer

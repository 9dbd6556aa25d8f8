/*
 * Builds the pacer's rules as nftables batches and sends them over one netlink session, with the
 * same contents for IPv4 and IPv6. install() gives each family's table two empty mark sets and a
 * chain holding the queue rule. set_limited() then fills the sets and, at a direction's first
 * limit, adds the hook chain that looks connection marks up in them. The hooked flags carry
 * between calls which hook chains are in.
 */
#include "compat/flowpacer/pacer_rules.h"

#include <linux/netfilter.h>
#include <linux/netfilter/nf_tables.h>

namespace corvane::flowpacer {
namespace {

namespace nft = corvane::nftables;

}  // namespace

// Keeps a reference to the options, so they have to outlive this object; in FlowPacer, options_ is
// declared before rules_.
PacerRules::PacerRules(const PacerOptions& options)
    : options_(options),
      ip_(session_, NFPROTO_IPV4, options.table),
      ip6_(session_, NFPROTO_IPV6, options.table),
      queue_(options.queue_number, 1) {}

void PacerRules::write_tables(nft::NftBatch& b, const nft::QueueRule::Put& put, std::uint8_t family) {
    const std::string& t = options_.table;
    for (const char* set : {"limited_in", "limited_out"}) {
        nft::SetSpec spec;
        spec.name = set;
        spec.key_type = nft::kTypeMark;
        spec.key_length = 4;
        spec.host_order_key = true;
        b.add_set(family, t, spec);
    }
    b.add_chain(family, t, "to_queue");
    put(b, family, t, "to_queue");
}

void PacerRules::write_hook_chain(nft::NftBatch& b, std::uint8_t family, bool out) {
    const std::string& t = options_.table;
    const char* chain = out ? "out" : "in";
    b.add_base_chain(family, t, chain, out ? NF_INET_LOCAL_OUT : NF_INET_LOCAL_IN,
                     out ? kOutputPriority : kInputPriority);
    {
        // Has to precede the lookup: accept ends this chain for loopback packets, while later
        // chains at the hook still see them.
        nft::RuleWriter rule = b.add_rule(family, t, chain);
        (out ? rule.leaves_by_loopback() : rule.arrives_by_loopback()).accept();
    }
    // Only the handle's bits are compared: under the mask 0x00ff0000, a connection mark of
    // 0x00050007 is looked up as 0x00050000.
    b.add_rule(family, t, chain)
        .ct(NFT_CT_MARK, NFT_REG_1)
        .bitwise(NFT_REG_1, nft::host32(options_.mark_mask), nft::host32(0))
        .lookup(out ? "limited_out" : "limited_in", 0, NFT_REG_1)
        .go_to("to_queue");
}

bool PacerRules::install(std::string& error) {
    // Put back after another program took the tables (a kernel without
    // table owners), the session stays: tables it owns would go with it.
    if (!session_.is_open() && !session_.open(error)) return false;
    // New tables have no hook chains; with a flag left set, set_limited() would never add that
    // chain again.
    hooked_in_ = hooked_out_ = false;
    for (nft::NftTable* table : {&ip_, &ip6_}) {
        const std::uint8_t family = table->family();
        const auto contents = [this, family](nft::NftBatch& batch, const nft::QueueRule::Put& put) {
            write_tables(batch, put, family);
        };
        if (!table->install(queue_, contents, error)) {
            // The IPv4 table may already be in when the IPv6 one fails.
            remove();
            return false;
        }
    }
    return true;
}

void PacerRules::remove() {
    if (!session_.is_open()) return;
    std::string ignored;
    ip_.remove(ignored);
    ip6_.remove(ignored);
    session_.close();
    hooked_in_ = hooked_out_ = false;
}

bool PacerRules::present() {
    for (nft::NftTable* table : {&ip_, &ip6_}) {
        bool there = false;
        std::string error;
        if (!table->exists(there, error) || !there) return false;
    }
    return true;
}

bool PacerRules::set_limited(const std::vector<std::uint32_t>& in, const std::vector<std::uint32_t>& out,
                             std::string& error) {
    const bool hook_in = !in.empty() && !hooked_in_, hook_out = !out.empty() && !hooked_out_;
    nft::NftBatch batch;
    for (nft::NftTable* table : {&ip_, &ip6_}) {
        const std::uint8_t family = table->family();
        for (const auto& [set, marks] : {std::pair{"limited_in", &in}, std::pair{"limited_out", &out}}) {
            batch.flush_set(family, options_.table, set);
            for (const std::uint32_t mark : *marks) {
                batch.add_element(family, options_.table, nft::Element{set, nft::host32(mark), {}, 0});
            }
        }
        if (hook_in) write_hook_chain(batch, family, false);
        if (hook_out) write_hook_chain(batch, family, true);
    }
    // The flags change only after a successful commit, so after a failure the next call tries the
    // hook chains again.
    if (!session_.commit(batch, error)) return false;
    hooked_in_ = hooked_in_ || hook_in;
    hooked_out_ = hooked_out_ || hook_out;
    return true;
}

}  // namespace corvane::flowpacer

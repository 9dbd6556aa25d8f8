#include "compat/netfilter/nf_queue_table.h"

#include <netinet/in.h>

#include <linux/netfilter.h>
#include <linux/netfilter/nf_tables.h>

namespace nfapi::model {
namespace {

namespace nft = corvane::nftables;

constexpr std::uint8_t kInet = NFPROTO_INET;

// A connect's four-tuple as the sets key it, from the register the lookup
// reads: local address, local port, remote address, remote port, each
// field rounded up to four bytes.
nft::RuleWriter& load_tuple(nft::RuleWriter& rule, bool v6) {
    if (!v6) {
        return rule.payload(NFT_PAYLOAD_NETWORK_HEADER, 12, 4, NFT_REG32_00)
            .payload(NFT_PAYLOAD_TRANSPORT_HEADER, 0, 2, NFT_REG32_01)
            .payload(NFT_PAYLOAD_NETWORK_HEADER, 16, 4, NFT_REG32_02)
            .payload(NFT_PAYLOAD_TRANSPORT_HEADER, 2, 2, NFT_REG32_03);
    }
    return rule.payload(NFT_PAYLOAD_NETWORK_HEADER, 8, 16, NFT_REG32_00)
        .payload(NFT_PAYLOAD_TRANSPORT_HEADER, 0, 2, NFT_REG32_04)
        .payload(NFT_PAYLOAD_NETWORK_HEADER, 24, 16, NFT_REG32_05)
        .payload(NFT_PAYLOAD_TRANSPORT_HEADER, 2, 2, NFT_REG32_09);
}

}  // namespace

void write_queue_table(nft::NftBatch& b, const nft::QueueRule::Put& put_queue_rule, const QueueTableShape& shape) {
    const std::string& t = shape.name;
    const std::uint64_t timeout = static_cast<std::uint64_t>(shape.element_seconds) * 1000;
    // Set ids in this batch: refused4, redirect4, refused6, redirect6.
    constexpr std::uint32_t kRefused[] = {1, 3}, kRedirect[] = {2, 4};
    for (const bool v6 : {false, true}) {
        const std::uint32_t address = v6 ? nft::kTypeIpv6 : nft::kTypeIpv4;
        const std::uint32_t tuple = nft::concatenation({address, nft::kTypeService, address, nft::kTypeService});
        const std::uint32_t tuple_length = v6 ? 40 : 16;
        const std::string v = v6 ? "6" : "4";
        b.add_set(kInet, t, {"refused" + v, kRefused[v6], NFT_SET_TIMEOUT, tuple, tuple_length, 0, 0, timeout});
        b.add_set(kInet, t,
                  {"redirect" + v, kRedirect[v6], NFT_SET_TIMEOUT | NFT_SET_MAP, tuple, tuple_length,
                   nft::concatenation({address, nft::kTypeService}), v6 ? 20u : 8u, timeout});
    }
    b.add_chain(kInet, t, "to_queue");
    put_queue_rule(b, kInet, t, "to_queue");
    b.add_chain(kInet, t, "to_view");
    if (shape.logging) b.add_rule(kInet, t, "to_view").log(shape.log_group);

    // What leaves is judged before connection tracking files it: an entry
    // left on a connect's four-tuple can go first, and a rebuilt datagram
    // is tracked as it goes. Datagrams are shown to the IP view before they
    // are judged, everything else once it is.
    b.add_base_chain(kInet, t, "connect", NF_INET_LOCAL_OUT, -250);
    b.add_rule(kInet, t, "connect").leaves_by_loopback().accept();
    b.add_rule(kInet, t, "connect").l4proto_is(IPPROTO_UDP).jump("to_view");
    b.add_rule(kInet, t, "connect")
        .l4proto_is(IPPROTO_TCP)
        .payload(NFT_PAYLOAD_TRANSPORT_HEADER, 13, 1, NFT_REG_1)
        .bitwise(NFT_REG_1, nft::u8(0x12), nft::u8(0))  // syn and ack
        .cmp(NFT_REG_1, NFT_CMP_EQ, nft::u8(0x02))      // syn alone
        .go_to("to_queue");
    b.add_rule(kInet, t, "connect").l4proto_is(IPPROTO_UDP).go_to("to_queue");

    b.add_base_chain(kInet, t, "shown", NF_INET_LOCAL_OUT, -140);
    b.add_rule(kInet, t, "shown").leaves_by_loopback().accept();
    b.add_rule(kInet, t, "shown").l4proto_is(IPPROTO_UDP, false).jump("to_view");

    b.add_base_chain(kInet, t, "inbound", NF_INET_LOCAL_IN, -160);
    b.add_rule(kInet, t, "inbound").arrives_by_loopback().accept();
    b.add_rule(kInet, t, "inbound").jump("to_view");
    b.add_rule(kInet, t, "inbound").l4proto_is(IPPROTO_UDP).go_to("to_queue");

    b.add_base_chain(kInet, t, "redirects", NF_INET_LOCAL_OUT, -100, "nat");
    for (const bool v6 : {false, true}) {
        nft::RuleWriter rule = b.add_rule(kInet, t, "redirects");
        rule.nfproto_is(v6 ? NFPROTO_IPV6 : NFPROTO_IPV4).l4proto_is(IPPROTO_TCP);
        // The map's value (address, port) lands where the key began.
        load_tuple(rule, v6)
            .lookup(v6 ? "redirect6" : "redirect4", kRedirect[v6], NFT_REG_1, NFT_REG_1)
            .dnat(v6 ? NFPROTO_IPV6 : NFPROTO_IPV4, NFT_REG_1, v6 ? NFT_REG32_04 : NFT_REG32_01);
    }
    b.add_base_chain(kInet, t, "refusals", NF_INET_LOCAL_OUT, 0);
    for (const bool v6 : {false, true}) {
        nft::RuleWriter rule = b.add_rule(kInet, t, "refusals");
        rule.nfproto_is(v6 ? NFPROTO_IPV6 : NFPROTO_IPV4).l4proto_is(IPPROTO_TCP);
        load_tuple(rule, v6).lookup(v6 ? "refused6" : "refused4", kRefused[v6], NFT_REG_1).reject_with_tcp_reset();
    }
}

void write_logging(nft::NftBatch& b, const QueueTableShape& shape) {
    b.flush_chain(kInet, shape.name, "to_view");
    if (shape.logging) b.add_rule(kInet, shape.name, "to_view").log(shape.log_group);
}

}  // namespace nfapi::model

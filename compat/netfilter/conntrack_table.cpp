#include "compat/netfilter/conntrack_table.h"

#include <linux/netfilter/nfnetlink.h>
#include <linux/netfilter/nfnetlink_conntrack.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <libmnl/libmnl.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>

#include "compat/nftables/netfilter_socket.h"

namespace nfapi::model {
namespace {

std::atomic<int> g_removal_failure{0};

// The attributes of one nesting level, by type.
struct Attributes {
    explicit Attributes(int max) : max(max) {}
    const nlattr* at[CTA_MAX + 1] = {};
    int max;
};

int keep_attribute(const nlattr* attribute, void* data) {
    auto* attributes = static_cast<Attributes*>(data);
    const int type = mnl_attr_get_type(attribute);
    if (type <= attributes->max) attributes->at[type] = attribute;
    return MNL_CB_OK;
}

Attributes nested(const nlattr* attribute, int max) {
    Attributes inside(max);
    if (attribute != nullptr) mnl_attr_parse_nested(attribute, keep_attribute, &inside);
    return inside;
}

void put_tuple(nlmsghdr* nlh, const TcpTuple& tuple, std::uint16_t which) {
    const std::size_t size = tuple.v6 ? 16 : 4;
    nlattr* orig = mnl_attr_nest_start(nlh, which);
    nlattr* ip = mnl_attr_nest_start(nlh, CTA_TUPLE_IP);
    mnl_attr_put(nlh, tuple.v6 ? CTA_IP_V6_SRC : CTA_IP_V4_SRC, size, tuple.src);
    mnl_attr_put(nlh, tuple.v6 ? CTA_IP_V6_DST : CTA_IP_V4_DST, size, tuple.dst);
    mnl_attr_nest_end(nlh, ip);
    nlattr* proto = mnl_attr_nest_start(nlh, CTA_TUPLE_PROTO);
    mnl_attr_put_u8(nlh, CTA_PROTO_NUM, IPPROTO_TCP);
    // Network order both ways: the bytes go as they are.
    mnl_attr_put_u16(nlh, CTA_PROTO_SRC_PORT, tuple.sport);
    mnl_attr_put_u16(nlh, CTA_PROTO_DST_PORT, tuple.dport);
    mnl_attr_nest_end(nlh, proto);
    mnl_attr_nest_end(nlh, orig);
}

// A tuple attribute's addresses and ports, those of the expected size.
void read_tuple(const nlattr* tuple, bool v6, TcpEnds& ends) {
    const Attributes parts = nested(tuple, CTA_TUPLE_MAX);
    const Attributes ip = nested(parts.at[CTA_TUPLE_IP], CTA_IP_MAX);
    const Attributes proto = nested(parts.at[CTA_TUPLE_PROTO], CTA_PROTO_MAX);
    const std::size_t size = v6 ? 16 : 4;
    ends.v6 = v6;
    const auto copy_address = [&](int type, unsigned char* to) {
        const nlattr* address = ip.at[type];
        if (address != nullptr && mnl_attr_get_payload_len(address) == size) {
            std::memcpy(to, mnl_attr_get_payload(address), size);
        }
    };
    copy_address(v6 ? CTA_IP_V6_SRC : CTA_IP_V4_SRC, ends.src);
    copy_address(v6 ? CTA_IP_V6_DST : CTA_IP_V4_DST, ends.dst);
    if (proto.at[CTA_PROTO_SRC_PORT] != nullptr) ends.sport = mnl_attr_get_u16(proto.at[CTA_PROTO_SRC_PORT]);
    if (proto.at[CTA_PROTO_DST_PORT] != nullptr) ends.dport = mnl_attr_get_u16(proto.at[CTA_PROTO_DST_PORT]);
}

}  // namespace

// What a get tells of the entry: both its tuples, and its id.
struct ConntrackTable::Entry {
    bool found = false;
    bool v6 = false;
    TcpEnds original;
    TcpEnds reply;
    std::optional<std::uint32_t> id;
};

void set_conntrack_removal_failure(int error_number) {
    g_removal_failure = error_number;
}

bool ConntrackTable::open() {
    close();
    nl_ = corvane::nftables::open_netfilter_socket(port_);
    return nl_ != nullptr;
}

void ConntrackTable::close() {
    if (nl_ != nullptr) mnl_socket_close(nl_);
    nl_ = nullptr;
}

int ConntrackTable::request(std::uint16_t type, const TcpTuple& tuple, const std::uint32_t* id, Entry* found,
                            bool by_reply) {
    if (nl_ == nullptr) return EBADF;
    char buffer[MNL_SOCKET_BUFFER_SIZE];
    nlmsghdr* nlh = mnl_nlmsg_put_header(buffer);
    nlh->nlmsg_type = static_cast<std::uint16_t>((NFNL_SUBSYS_CTNETLINK << 8) | type);
    // A get answers with the entry or an error: no acknowledgement to wait for.
    const bool acknowledged = type != IPCTNL_MSG_CT_GET;
    nlh->nlmsg_flags = acknowledged ? NLM_F_REQUEST | NLM_F_ACK : NLM_F_REQUEST;
    const std::uint32_t sequence = ++sequence_;
    nlh->nlmsg_seq = sequence;
    auto* header = static_cast<nfgenmsg*>(mnl_nlmsg_put_extra_header(nlh, sizeof(nfgenmsg)));
    header->nfgen_family = tuple.v6 ? AF_INET6 : AF_INET;
    header->version = NFNETLINK_V0;
    header->res_id = 0;
    put_tuple(nlh, tuple, by_reply ? CTA_TUPLE_REPLY : CTA_TUPLE_ORIG);
    if (id != nullptr) mnl_attr_put_u32(nlh, CTA_ID, *id);
    if (mnl_socket_sendto(nl_, nlh, nlh->nlmsg_len) < 0) {
        const int failed = errno;
        open();
        return failed;
    }
    const auto on_entry = [](const nlmsghdr* message, void* data) {
        auto* entry = static_cast<Entry*>(data);
        if (entry == nullptr) return MNL_CB_OK;
        Attributes top(CTA_MAX);
        if (mnl_attr_parse(message, sizeof(nfgenmsg), keep_attribute, &top) < 0) return MNL_CB_OK;
        entry->found = true;
        read_tuple(top.at[CTA_TUPLE_ORIG], entry->v6, entry->original);
        read_tuple(top.at[CTA_TUPLE_REPLY], entry->v6, entry->reply);
        if (top.at[CTA_ID] != nullptr) entry->id = mnl_attr_get_u32(top.at[CTA_ID]);
        return MNL_CB_OK;
    };
    char answer[MNL_SOCKET_BUFFER_SIZE];
    for (;;) {
        const ssize_t n = mnl_socket_recvfrom(nl_, answer, sizeof answer);
        if (n < 0) {
            const int failed = errno;
            open();
            return failed;
        }
        const int run = mnl_cb_run(answer, static_cast<std::size_t>(n), sequence, port_, on_entry, found);
        if (run == MNL_CB_STOP) return 0;  // acknowledged
        if (!acknowledged && run >= MNL_CB_OK && found != nullptr && found->found) return 0;
        if (run == MNL_CB_ERROR) {
            const int failed = errno;
            // Not ours (another sender, an earlier request's answer): start clean.
            if (failed == ESRCH || failed == EPROTO) open();
            return failed;
        }
    }
}

bool ConntrackTable::clear_for_connect(const TcpTuple& tuple, const unsigned char* destination, std::string& error) {
    Entry entry;
    entry.v6 = tuple.v6;
    const int got = request(IPCTNL_MSG_CT_GET, tuple, nullptr, &entry);
    if (got != 0 || !entry.found) return true;  // none, or none we could see
    std::uint16_t destination_port = 0;
    std::memcpy(&destination_port, destination + 2, 2);
    const unsigned char* destination_address = destination + (tuple.v6 ? 8 : 4);
    if (entry.reply.sport == destination_port &&
        std::memcmp(entry.reply.src, destination_address, tuple.v6 ? 16 : 4) == 0) {
        return true;  // this connect's own, from an earlier copy of its SYN
    }
    const std::uint32_t* id = entry.id ? &*entry.id : nullptr;
    const int forced = g_removal_failure.load();
    const int removed = forced != 0 ? forced : request(IPCTNL_MSG_CT_DELETE, tuple, id, nullptr);
    if (removed == 0 || removed == ENOENT) return true;
    error = std::string("cannot remove the connection-tracking entry a connect would join: ") + std::strerror(removed);
    return false;
}

bool ConntrackTable::original_of_reply(const TcpTuple& reply, TcpEnds& original) {
    if (nl_ == nullptr && !open()) return false;
    Entry entry;
    entry.v6 = reply.v6;
    if (request(IPCTNL_MSG_CT_GET, reply, nullptr, &entry, true) != 0 || !entry.found) return false;
    original = entry.original;
    return true;
}

}  // namespace nfapi::model

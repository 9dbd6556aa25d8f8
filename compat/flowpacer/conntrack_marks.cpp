/*
 * Reads and changes the conntrack mark of one connection at a time over a netlink socket. set()
 * and get() both end in request(), which names the connection by its addresses, protocol and
 * ports, sends one message and reads until the kernel acknowledges or refuses it. The result is an
 * errno value, EBADF when the socket is not open. Nothing here locks, so calls on one object must
 * not overlap.
 */
#include "compat/flowpacer/conntrack_marks.h"

#include <arpa/inet.h>
#include <linux/netfilter/nfnetlink.h>
#include <linux/netfilter/nfnetlink_conntrack.h>
#include <sys/socket.h>

#include <libmnl/libmnl.h>

#include <cerrno>

namespace corvane::flowpacer {

bool ConntrackMarks::open() {
    close();
    nl_ = mnl_socket_open(NETLINK_NETFILTER);
    if (nl_ == nullptr) return false;
    if (mnl_socket_bind(nl_, 0, MNL_SOCKET_AUTOPID) < 0) {
        close();
        return false;
    }
    port_ = mnl_socket_get_portid(nl_);
    // A connection nobody has: its answer says the interface is there.
    Flow none;
    none.protocol = 17;
    // Mask 0 changes no bit, whatever entry this might match. ENOENT is the usual answer; another
    // error, such as missing rights, means marks cannot be written here.
    const int answer = set(none, 0, 0);
    return answer == 0 || answer == ENOENT;
}

void ConntrackMarks::close() {
    if (nl_ != nullptr) mnl_socket_close(nl_);
    nl_ = nullptr;
}

int ConntrackMarks::set(const Flow& flow, std::uint32_t mark, std::uint32_t mask) {
    return request(IPCTNL_MSG_CT_NEW, flow, &mark, mask, nullptr);
}

int ConntrackMarks::get(const Flow& flow, std::uint32_t& mark) {
    // Cleared first, so that a failure or an entry sent without a mark attribute leaves 0.
    mark = 0;
    return request(IPCTNL_MSG_CT_GET, flow, nullptr, 0, &mark);
}

namespace {

int read_mark(const nlmsghdr* nlh, void* data) {
    // A set passes no place for a mark; MNL_CB_OK lets the run go on to the acknowledgement.
    if (data == nullptr) return MNL_CB_OK;
    const auto keep = [](const nlattr* attribute, void* out) {
        if (mnl_attr_get_type(attribute) == CTA_MARK && mnl_attr_get_payload_len(attribute) == 4) {
            *static_cast<std::uint32_t*>(out) = ntohl(mnl_attr_get_u32(attribute));
        }
        return MNL_CB_OK;
    };
    mnl_attr_parse(nlh, sizeof(nfgenmsg), keep, data);
    return MNL_CB_OK;
}

}  // namespace

int ConntrackMarks::request(std::uint16_t type, const Flow& flow, const std::uint32_t* set_mark, std::uint32_t mask,
                            std::uint32_t* mark) {
    if (nl_ == nullptr) return EBADF;
    char buffer[MNL_SOCKET_BUFFER_SIZE];
    nlmsghdr* nlh = mnl_nlmsg_put_header(buffer);
    nlh->nlmsg_type = static_cast<std::uint16_t>((NFNL_SUBSYS_CTNETLINK << 8) | type);
    // No NLM_F_CREATE: only an entry that is there changes.
    nlh->nlmsg_flags = NLM_F_REQUEST | NLM_F_ACK;
    const std::uint32_t sequence = ++sequence_;
    nlh->nlmsg_seq = sequence;
    auto* header = static_cast<nfgenmsg*>(mnl_nlmsg_put_extra_header(nlh, sizeof(nfgenmsg)));
    header->nfgen_family = flow.v6 ? AF_INET6 : AF_INET;
    header->version = NFNETLINK_V0;
    header->res_id = 0;
    // The kernel finds an entry by either of its tuples, so the machine's
    // side may go first whichever side opened the connection.
    const std::size_t size = flow.v6 ? 16 : 4;
    nlattr* orig = mnl_attr_nest_start(nlh, CTA_TUPLE_ORIG);
    nlattr* ip = mnl_attr_nest_start(nlh, CTA_TUPLE_IP);
    mnl_attr_put(nlh, flow.v6 ? CTA_IP_V6_SRC : CTA_IP_V4_SRC, size, flow.local.data());
    mnl_attr_put(nlh, flow.v6 ? CTA_IP_V6_DST : CTA_IP_V4_DST, size, flow.remote.data());
    mnl_attr_nest_end(nlh, ip);
    nlattr* proto = mnl_attr_nest_start(nlh, CTA_TUPLE_PROTO);
    mnl_attr_put_u8(nlh, CTA_PROTO_NUM, flow.protocol);
    // Ports go in unconverted: a Flow holds them in network order, as ctnetlink wants them.
    mnl_attr_put_u16(nlh, CTA_PROTO_SRC_PORT, flow.local_port);
    mnl_attr_put_u16(nlh, CTA_PROTO_DST_PORT, flow.remote_port);
    mnl_attr_nest_end(nlh, proto);
    mnl_attr_nest_end(nlh, orig);
    // With mask 0xff00 and mark 0x0300, an entry marked 0x1207 becomes 0x0307.
    if (set_mark != nullptr) {
        // The kernel keeps the bits outside the mask.
        mnl_attr_put_u32(nlh, CTA_MARK, htonl(*set_mark & mask));
        mnl_attr_put_u32(nlh, CTA_MARK_MASK, htonl(mask));
    }
    if (mnl_socket_sendto(nl_, nlh, nlh->nlmsg_len) < 0) return errno;
    char answer[MNL_SOCKET_BUFFER_SIZE];
    // A get brings the entry before its acknowledgement, perhaps in another datagram, so anything
    // but an acknowledgement or error reads on.
    for (;;) {
        const ssize_t n = mnl_socket_recvfrom(nl_, answer, sizeof answer);
        if (n < 0) return errno;
        const int run = mnl_cb_run(answer, static_cast<std::size_t>(n), sequence, port_, read_mark, mark);
        if (run == MNL_CB_STOP) return 0;
        if (run == MNL_CB_ERROR) return errno;
    }
}

}  // namespace corvane::flowpacer

#include "compat/netfilter/nft_table.h"

#include <arpa/inet.h>
#include <endian.h>
#include <linux/netfilter/nf_tables.h>
#include <linux/netfilter/nf_tables_compat.h>
#include <linux/netfilter/nfnetlink.h>

#include <libmnl/libmnl.h>

#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "compat/netfilter/netfilter_socket.h"

namespace nfapi::model {
namespace {

// Takes an element out, and is content when it is not there (kernel 6.3 on;
// the headers of the build machine predate it).
constexpr std::uint16_t kDestroySetElem = 30;

nlmsghdr* put_header(char* at, std::uint16_t type, std::uint8_t family, std::uint16_t flags, std::uint32_t sequence,
                     std::uint16_t resource) {
    nlmsghdr* nlh = mnl_nlmsg_put_header(at);
    nlh->nlmsg_type = type;
    nlh->nlmsg_flags = NLM_F_REQUEST | flags;
    nlh->nlmsg_seq = sequence;
    auto* nfg = static_cast<nfgenmsg*>(mnl_nlmsg_put_extra_header(nlh, sizeof(nfgenmsg)));
    nfg->nfgen_family = family;
    nfg->version = NFNETLINK_V0;
    nfg->res_id = htons(resource);
    return nlh;
}

void put_data(nlmsghdr* nlh, std::uint16_t type, const std::vector<unsigned char>& value) {
    nlattr* nest = mnl_attr_nest_start(nlh, type);
    mnl_attr_put(nlh, NFTA_DATA_VALUE, value.size(), value.data());
    mnl_attr_nest_end(nlh, nest);
}

}  // namespace

bool NftTable::open(std::string table, std::uint8_t family) {
    close();
    table_ = std::move(table);
    family_ = family;
    nl_ = open_netfilter_socket(port_);
    return nl_ != nullptr;
}

void NftTable::close() {
    if (nl_ != nullptr) mnl_socket_close(nl_);
    nl_ = nullptr;
}

bool NftTable::add_target_rule(const std::string& chain, const std::string& target, std::uint32_t revision,
                               const void* info, std::size_t size, std::string& error) {
    std::vector<char> buffer(MNL_SOCKET_BUFFER_SIZE);
    mnl_nlmsg_batch* batch = mnl_nlmsg_batch_start(buffer.data(), buffer.size());
    put_header(static_cast<char*>(mnl_nlmsg_batch_current(batch)), NFNL_MSG_BATCH_BEGIN, AF_UNSPEC, 0, ++sequence_,
               NFNL_SUBSYS_NFTABLES);
    mnl_nlmsg_batch_next(batch);
    nlmsghdr* nlh = put_header(static_cast<char*>(mnl_nlmsg_batch_current(batch)),
                               (NFNL_SUBSYS_NFTABLES << 8) | NFT_MSG_NEWRULE, family_,
                               NLM_F_CREATE | NLM_F_APPEND | NLM_F_ACK, ++sequence_, 0);
    mnl_attr_put_strz(nlh, NFTA_RULE_TABLE, table_.c_str());
    mnl_attr_put_strz(nlh, NFTA_RULE_CHAIN, chain.c_str());
    nlattr* expressions = mnl_attr_nest_start(nlh, NFTA_RULE_EXPRESSIONS);
    nlattr* element = mnl_attr_nest_start(nlh, NFTA_LIST_ELEM);
    mnl_attr_put_strz(nlh, NFTA_EXPR_NAME, "target");
    nlattr* data = mnl_attr_nest_start(nlh, NFTA_EXPR_DATA);
    mnl_attr_put_strz(nlh, NFTA_TARGET_NAME, target.c_str());
    mnl_attr_put_u32(nlh, NFTA_TARGET_REV, htonl(revision));
    mnl_attr_put(nlh, NFTA_TARGET_INFO, size, info);
    mnl_attr_nest_end(nlh, data);
    mnl_attr_nest_end(nlh, element);
    mnl_attr_nest_end(nlh, expressions);
    mnl_nlmsg_batch_next(batch);
    put_header(static_cast<char*>(mnl_nlmsg_batch_current(batch)), NFNL_MSG_BATCH_END, AF_UNSPEC, 0, ++sequence_,
               NFNL_SUBSYS_NFTABLES);
    mnl_nlmsg_batch_next(batch);
    buffer.resize(mnl_nlmsg_batch_size(batch));
    mnl_nlmsg_batch_stop(batch);
    return commit(buffer, 1, error);
}

bool NftTable::update(const std::vector<Element>& remove, const std::vector<Element>& add, std::string& error) {
    if (remove.empty() && add.empty()) return true;
    std::size_t room = 2 * MNL_SOCKET_BUFFER_SIZE;
    for (const auto* list : {&remove, &add}) {
        for (const auto& e : *list) room += 256 + e.set.size() + e.key.size() + e.data.size();
    }
    std::vector<char> buffer(room);
    mnl_nlmsg_batch* batch = mnl_nlmsg_batch_start(buffer.data(), buffer.size());
    put_header(static_cast<char*>(mnl_nlmsg_batch_current(batch)), NFNL_MSG_BATCH_BEGIN, AF_UNSPEC, 0, ++sequence_,
               NFNL_SUBSYS_NFTABLES);
    mnl_nlmsg_batch_next(batch);
    std::size_t messages = 0;
    const auto put = [&](const Element& e, bool adding) {
        const std::uint16_t type = adding ? static_cast<std::uint16_t>(NFT_MSG_NEWSETELEM) : kDestroySetElem;
        nlmsghdr* nlh = put_header(static_cast<char*>(mnl_nlmsg_batch_current(batch)),
                                   (NFNL_SUBSYS_NFTABLES << 8) | type, family_,
                                   (adding ? NLM_F_CREATE : 0) | NLM_F_ACK, ++sequence_, 0);
        mnl_attr_put_strz(nlh, NFTA_SET_ELEM_LIST_TABLE, table_.c_str());
        mnl_attr_put_strz(nlh, NFTA_SET_ELEM_LIST_SET, e.set.c_str());
        nlattr* elements = mnl_attr_nest_start(nlh, NFTA_SET_ELEM_LIST_ELEMENTS);
        nlattr* element = mnl_attr_nest_start(nlh, NFTA_LIST_ELEM);
        put_data(nlh, NFTA_SET_ELEM_KEY, e.key);
        if (adding && !e.data.empty()) put_data(nlh, NFTA_SET_ELEM_DATA, e.data);
        if (adding && e.timeout_ms != 0) mnl_attr_put_u64(nlh, NFTA_SET_ELEM_TIMEOUT, htobe64(e.timeout_ms));
        mnl_attr_nest_end(nlh, element);
        mnl_attr_nest_end(nlh, elements);
        mnl_nlmsg_batch_next(batch);
        ++messages;
    };
    for (const auto& e : remove) put(e, false);
    for (const auto& e : add) put(e, true);
    put_header(static_cast<char*>(mnl_nlmsg_batch_current(batch)), NFNL_MSG_BATCH_END, AF_UNSPEC, 0, ++sequence_,
               NFNL_SUBSYS_NFTABLES);
    mnl_nlmsg_batch_next(batch);
    buffer.resize(mnl_nlmsg_batch_size(batch));
    mnl_nlmsg_batch_stop(batch);
    return commit(buffer, messages, error);
}

bool NftTable::commit(std::vector<char>& buffer, std::size_t messages, std::string& error) {
    // The batch's requests, between its begin and end messages.
    const std::uint32_t first = sequence_ - static_cast<std::uint32_t>(messages), last = sequence_ - 1;
    if (nl_ == nullptr) {
        error = "no nf_tables socket";
        return false;
    }
    if (mnl_socket_sendto(nl_, buffer.data(), buffer.size()) < 0) {
        error = std::string("nf_tables: ") + std::strerror(errno);
        return false;
    }
    // One acknowledgement per request; the first error answers the whole
    // transaction, which the kernel then aborts.
    alignas(nlmsghdr) char answer[MNL_SOCKET_BUFFER_SIZE];
    int failure = 0;
    std::size_t acknowledged = 0;
    while (acknowledged < messages) {
        const ssize_t n = mnl_socket_recvfrom(nl_, answer, sizeof answer);
        if (n <= 0) {
            failure = errno != 0 ? errno : EIO;
            break;
        }
        int length = static_cast<int>(n);
        for (auto* h = reinterpret_cast<nlmsghdr*>(answer); mnl_nlmsg_ok(h, length); h = mnl_nlmsg_next(h, &length)) {
            if (h->nlmsg_type != NLMSG_ERROR || h->nlmsg_seq < first || h->nlmsg_seq > last) continue;
            const auto* e = static_cast<const nlmsgerr*>(mnl_nlmsg_get_payload(h));
            ++acknowledged;
            if (e->error != 0 && failure == 0) failure = -e->error;
        }
        if (failure != 0) break;
    }
    if (failure != 0) {
        // What else the kernel answered to the aborted batch goes unread.
        while (::recv(mnl_socket_get_fd(nl_), answer, sizeof answer, MSG_DONTWAIT) > 0) {
        }
        error = std::string("nf_tables: ") + std::strerror(failure);
        return false;
    }
    return true;
}

}  // namespace nfapi::model

#include "compat/netfilter/nft_table.h"

#include <arpa/inet.h>
#include <endian.h>
#include <linux/netfilter.h>
#include <linux/netfilter/nf_tables.h>
#include <linux/netfilter/nf_tables_compat.h>
#include <linux/netfilter/nfnetlink.h>
#include <netinet/in.h>

#include <libmnl/libmnl.h>

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "compat/netfilter/netfilter_socket.h"

namespace nfapi::model {
namespace {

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

// One nf_tables transaction: its requests between a begin and an end message.
class Batch {
public:
    Batch(std::size_t room, std::uint32_t& sequence) : buffer_(room), sequence_(sequence) {
        batch_ = mnl_nlmsg_batch_start(buffer_.data(), buffer_.size());
        put_header(current(), NFNL_MSG_BATCH_BEGIN, AF_UNSPEC, 0, ++sequence_, NFNL_SUBSYS_NFTABLES);
        mnl_nlmsg_batch_next(batch_);
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() {
        if (batch_ != nullptr) mnl_nlmsg_batch_stop(batch_);
    }

    // A request of the transaction, to be filled before the next one.
    nlmsghdr* request(std::uint16_t type, std::uint8_t family, std::uint16_t flags) {
        if (open_) mnl_nlmsg_batch_next(batch_);
        open_ = true;
        ++requests_;
        return put_header(current(), (NFNL_SUBSYS_NFTABLES << 8) | type, family, flags | NLM_F_ACK, ++sequence_, 0);
    }
    std::size_t requests() const { return requests_; }
    // The batch as it goes to the kernel.
    std::vector<char>& end() {
        if (open_) mnl_nlmsg_batch_next(batch_);
        open_ = false;
        put_header(current(), NFNL_MSG_BATCH_END, AF_UNSPEC, 0, ++sequence_, NFNL_SUBSYS_NFTABLES);
        mnl_nlmsg_batch_next(batch_);
        buffer_.resize(mnl_nlmsg_batch_size(batch_));
        mnl_nlmsg_batch_stop(batch_);
        batch_ = nullptr;
        return buffer_;
    }

private:
    char* current() { return static_cast<char*>(mnl_nlmsg_batch_current(batch_)); }

    std::vector<char> buffer_;
    std::uint32_t& sequence_;
    mnl_nlmsg_batch* batch_ = nullptr;
    std::size_t requests_ = 0;
    bool open_ = false;
};

std::string failure_text(int error_number) {
    return std::string("nf_tables: ") + std::strerror(error_number);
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

int NftTable::ask(char* request, bool* answered) {
    auto* nlh = reinterpret_cast<nlmsghdr*>(request);
    nlh->nlmsg_flags |= NLM_F_ACK;
    const std::uint32_t sequence = nlh->nlmsg_seq = ++sequence_;
    if (nl_ == nullptr) return EBADF;
    if (mnl_socket_sendto(nl_, nlh, nlh->nlmsg_len) < 0) return errno;
    struct Seen {
        bool* answered;
    } seen{answered};
    const auto on_answer = [](const nlmsghdr*, void* data) {
        auto* s = static_cast<Seen*>(data);
        if (s->answered != nullptr) *s->answered = true;
        return MNL_CB_OK;
    };
    alignas(nlmsghdr) char answer[MNL_SOCKET_BUFFER_SIZE];
    for (;;) {
        const ssize_t n = mnl_socket_recvfrom(nl_, answer, sizeof answer);
        if (n < 0) return errno;
        const int run = mnl_cb_run(answer, static_cast<std::size_t>(n), sequence, port_, on_answer, &seen);
        if (run == MNL_CB_STOP) return 0;
        if (run == MNL_CB_ERROR) return errno;
    }
}

bool NftTable::add_target_rule(const std::string& chain, const std::string& target, std::uint32_t revision,
                               const void* info, std::size_t size, std::string& error) {
    {
        // Its answer does not matter: only that the kernel looked for it.
        alignas(nlmsghdr) char request[MNL_SOCKET_BUFFER_SIZE];
        nlmsghdr* nlh = put_header(request, (NFNL_SUBSYS_NFT_COMPAT << 8) | NFNL_MSG_COMPAT_GET, NFPROTO_IPV4, 0, 0, 0);
        mnl_attr_put_strz(nlh, NFTA_COMPAT_NAME, target.c_str());
        mnl_attr_put_u32(nlh, NFTA_COMPAT_REV, htonl(revision));
        mnl_attr_put_u32(nlh, NFTA_COMPAT_TYPE, htonl(1));  // a target
        ask(request);
    }
    Batch batch(MNL_SOCKET_BUFFER_SIZE, sequence_);
    nlmsghdr* nlh = batch.request(NFT_MSG_NEWRULE, family_, NLM_F_CREATE | NLM_F_APPEND);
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
    std::vector<int> errors;
    if (!commit(batch.end(), 1, errors, error)) return false;
    if (errors[0] == 0) return true;
    error = failure_text(errors[0] > 0 ? errors[0] : EIO);
    return false;
}

bool NftTable::update(const std::vector<Element>& remove, const std::vector<Element>& add, std::string& error) {
    std::vector<const Element*> removing;
    for (const auto& e : remove) removing.push_back(&e);
    for (;;) {
        if (removing.empty() && add.empty()) return true;
        std::size_t room = 2 * MNL_SOCKET_BUFFER_SIZE;
        for (const Element* e : removing) room += 256 + e->set.size() + e->key.size();
        for (const auto& e : add) room += 256 + e.set.size() + e.key.size() + e.data.size();
        Batch batch(room, sequence_);
        const auto put = [&](const Element& e, bool adding) {
            nlmsghdr* nlh = batch.request(adding ? NFT_MSG_NEWSETELEM : NFT_MSG_DELSETELEM, family_,
                                          adding ? NLM_F_CREATE : 0);
            mnl_attr_put_strz(nlh, NFTA_SET_ELEM_LIST_TABLE, table_.c_str());
            mnl_attr_put_strz(nlh, NFTA_SET_ELEM_LIST_SET, e.set.c_str());
            nlattr* elements = mnl_attr_nest_start(nlh, NFTA_SET_ELEM_LIST_ELEMENTS);
            nlattr* element = mnl_attr_nest_start(nlh, NFTA_LIST_ELEM);
            put_data(nlh, NFTA_SET_ELEM_KEY, e.key);
            if (adding && !e.data.empty()) put_data(nlh, NFTA_SET_ELEM_DATA, e.data);
            if (adding && e.timeout_ms != 0) mnl_attr_put_u64(nlh, NFTA_SET_ELEM_TIMEOUT, htobe64(e.timeout_ms));
            mnl_attr_nest_end(nlh, element);
            mnl_attr_nest_end(nlh, elements);
        };
        for (const Element* e : removing) put(*e, false);
        for (const auto& e : add) put(e, true);
        const std::size_t requests = batch.requests();
        std::vector<int> errors;
        if (!commit(batch.end(), requests, errors, error)) return false;
        // The kernel answers every request of a failed transaction: the
        // removals of elements that are not there go, and the rest again.
        std::vector<const Element*> present;
        int failure = 0;
        for (std::size_t i = 0; i < requests; ++i) {
            const bool removal = i < removing.size();
            if (removal && errors[i] == ENOENT) continue;
            if (removal) present.push_back(removing[i]);
            if (errors[i] != 0 && failure == 0) failure = errors[i] > 0 ? errors[i] : EIO;
        }
        if (failure == 0 && present.size() == removing.size()) return true;
        if (failure != 0) {
            error = failure_text(failure);
            return false;
        }
        removing = std::move(present);
    }
}

bool NftTable::exists(bool& there, std::string& error) {
    alignas(nlmsghdr) char request[MNL_SOCKET_BUFFER_SIZE];
    nlmsghdr* nlh = put_header(request, (NFNL_SUBSYS_NFTABLES << 8) | NFT_MSG_GETTABLE, family_, 0, 0, 0);
    mnl_attr_put_strz(nlh, NFTA_TABLE_NAME, table_.c_str());
    bool answered = false;
    const int failed = ask(request, &answered);
    if (failed == ENOENT) {
        there = false;
        return true;
    }
    if (failed != 0) {
        // Not ours to read any more (an answer cut short): start clean.
        open(table_, family_);
        error = failure_text(failed);
        return false;
    }
    there = answered;
    return true;
}

bool NftTable::commit(std::vector<char>& buffer, std::size_t messages, std::vector<int>& errors,
                      std::string& error) {
    // The batch's requests, between its begin and end messages.
    const std::uint32_t first = sequence_ - static_cast<std::uint32_t>(messages), last = sequence_ - 1;
    errors.assign(messages, -1);
    if (nl_ == nullptr) {
        error = "no nf_tables socket";
        return false;
    }
    if (mnl_socket_sendto(nl_, buffer.data(), buffer.size()) < 0) {
        error = failure_text(errno);
        return false;
    }
    // One acknowledgement per request. The kernel answers a whole batch
    // while it takes it in, so once one has failed, the rest of its
    // answers are already there to be read.
    alignas(nlmsghdr) char answer[MNL_SOCKET_BUFFER_SIZE];
    bool failed = false;
    std::size_t acknowledged = 0;
    while (acknowledged < messages) {
        const ssize_t n = failed ? ::recv(mnl_socket_get_fd(nl_), answer, sizeof answer, MSG_DONTWAIT)
                                 : mnl_socket_recvfrom(nl_, answer, sizeof answer);
        if (n <= 0) {
            if (failed) break;
            error = failure_text(errno != 0 ? errno : EIO);
            return false;
        }
        int length = static_cast<int>(n);
        for (auto* h = reinterpret_cast<nlmsghdr*>(answer); mnl_nlmsg_ok(h, length); h = mnl_nlmsg_next(h, &length)) {
            if (h->nlmsg_type != NLMSG_ERROR) continue;
            const auto* e = static_cast<const nlmsgerr*>(mnl_nlmsg_get_payload(h));
            // An error about the batch itself (its begin) answers no request.
            failed = failed || e->error != 0;
            if (h->nlmsg_seq < first || h->nlmsg_seq > last) continue;
            int& slot = errors[h->nlmsg_seq - first];
            if (slot == -1) ++acknowledged;
            slot = -e->error;
        }
    }
    // What else the kernel answered to an aborted batch goes unread.
    while (failed && ::recv(mnl_socket_get_fd(nl_), answer, sizeof answer, MSG_DONTWAIT) > 0) {
    }
    return true;
}

}  // namespace nfapi::model

#include "compat/nftables/nft_session.h"

#include <arpa/inet.h>
#include <linux/netfilter.h>
#include <linux/netfilter/nf_tables.h>
#include <linux/netfilter/nf_tables_compat.h>
#include <linux/netfilter/nfnetlink.h>

#include <libmnl/libmnl.h>

#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "compat/nftables/netfilter_socket.h"

namespace corvane::nftables {
namespace {

// A request outside a batch, its header and family.
nlmsghdr* put_request(char* at, std::uint16_t type, std::uint8_t family) {
    nlmsghdr* nlh = mnl_nlmsg_put_header(at);
    nlh->nlmsg_type = type;
    nlh->nlmsg_flags = NLM_F_REQUEST;
    auto* nfg = static_cast<nfgenmsg*>(mnl_nlmsg_put_extra_header(nlh, sizeof(nfgenmsg)));
    nfg->nfgen_family = family;
    nfg->version = NFNETLINK_V0;
    nfg->res_id = 0;
    return nlh;
}

}  // namespace

std::string failure_text(int error_number) {
    return std::string("nf_tables: ") + std::strerror(error_number);
}

bool NftSession::open(std::string& error) {
    close();
    std::lock_guard lock(mutex_);
    nl_ = open_netfilter_socket(port_);
    if (nl_ == nullptr) {
        error = failure_text(errno);
        return false;
    }
    return true;
}

void NftSession::close() {
    std::lock_guard lock(mutex_);
    if (nl_ != nullptr) mnl_socket_close(nl_);
    nl_ = nullptr;
}

bool NftSession::is_open() const {
    std::lock_guard lock(mutex_);
    return nl_ != nullptr;
}

void NftSession::drain() {
    alignas(nlmsghdr) char answer[MNL_SOCKET_BUFFER_SIZE];
    while (::recv(mnl_socket_get_fd(nl_), answer, sizeof answer, MSG_DONTWAIT) > 0) {
    }
}

int NftSession::ask(char* request, bool* answered) {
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
        if (n < 0) {
            const int failed = errno;
            drain();
            return failed;
        }
        const int run = mnl_cb_run(answer, static_cast<std::size_t>(n), sequence, port_, on_answer, &seen);
        if (run == MNL_CB_STOP) return 0;
        if (run == MNL_CB_ERROR) {
            const int failed = errno;
            drain();
            return failed;
        }
    }
}

bool NftSession::commit(NftBatch& batch, std::vector<int>& errors, std::string& error) {
    const std::size_t messages = batch.requests();
    errors.assign(messages, -1);
    if (batch.overflowed()) {
        error = "nf_tables: the transaction does not fit its batch";
        return false;
    }
    std::lock_guard lock(mutex_);
    if (nl_ == nullptr) {
        error = "nf_tables: no socket";
        return false;
    }
    // The begin message, the requests, the end message.
    const std::uint32_t begin = sequence_ + 1;
    sequence_ += static_cast<std::uint32_t>(messages) + 2;
    std::vector<char>& buffer = batch.finish(begin);
    const std::uint32_t first = begin + 1, last = begin + static_cast<std::uint32_t>(messages);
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
            drain();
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
    if (failed) drain();
    return true;
}

bool NftSession::commit(NftBatch& batch, std::string& error) {
    std::vector<int> errors;
    if (!commit(batch, errors, error)) return false;
    for (const int e : errors) {
        if (e != 0) {
            error = failure_text(e > 0 ? e : EIO);
            return false;
        }
    }
    return true;
}

bool NftSession::table_exists(std::uint8_t family, const std::string& name, bool& there, std::string& error) {
    alignas(nlmsghdr) char request[MNL_SOCKET_BUFFER_SIZE];
    nlmsghdr* nlh = put_request(request, (NFNL_SUBSYS_NFTABLES << 8) | NFT_MSG_GETTABLE, family);
    mnl_attr_put_strz(nlh, NFTA_TABLE_NAME, name.c_str());
    bool answered = false;
    std::lock_guard lock(mutex_);
    const int failed = ask(request, &answered);
    if (failed == ENOENT) {
        there = false;
        return true;
    }
    if (failed != 0) {
        error = failure_text(failed);
        return false;
    }
    there = answered;
    return true;
}

void NftSession::ask_for_target(const std::string& name, std::uint32_t revision) {
    alignas(nlmsghdr) char request[MNL_SOCKET_BUFFER_SIZE];
    nlmsghdr* nlh = put_request(request, (NFNL_SUBSYS_NFT_COMPAT << 8) | NFNL_MSG_COMPAT_GET, NFPROTO_IPV4);
    mnl_attr_put_strz(nlh, NFTA_COMPAT_NAME, name.c_str());
    mnl_attr_put_u32(nlh, NFTA_COMPAT_REV, htonl(revision));
    mnl_attr_put_u32(nlh, NFTA_COMPAT_TYPE, htonl(1));  // a target
    std::lock_guard lock(mutex_);
    // Its answer does not matter: only that the kernel looked for it.
    ask(request, nullptr);
}

}  // namespace corvane::nftables

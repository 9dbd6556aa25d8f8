#pragma once
// One netlink socket to nf_tables, in the network namespace it was opened
// in, and the transactions sent over it. A table made over it can be its
// own (the kernel's table ownership, 5.12 on): then only this socket may
// change or delete the table, a flush of the ruleset by another program
// passes it by, and the kernel takes it away when the socket closes, so a
// program that is killed leaves nothing behind. Every write to such a
// table goes over this socket; reads may come from anywhere.
//
// Threads: any; one transaction at a time (a mutex).

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "compat/nftables/nft_batch.h"

struct mnl_socket;

namespace corvane::nftables {

// The kernel's error text for an nf_tables request.
std::string failure_text(int error_number);

class NftSession {
public:
    NftSession() = default;
    NftSession(const NftSession&) = delete;
    NftSession& operator=(const NftSession&) = delete;
    ~NftSession() { close(); }

    // In the calling thread's network namespace. False with `error` when
    // no netfilter socket can be had there.
    bool open(std::string& error);
    // Tables this socket owns go with it.
    void close();
    bool is_open() const;

    // The batch as one transaction: in `errors` the kernel's error number
    // for each of its requests (0 done). False with `error` when it could
    // not be sent or went unanswered.
    bool commit(NftBatch& batch, std::vector<int>& errors, std::string& error);
    // The same, true only when every request was done; `error` names the
    // first that failed.
    bool commit(NftBatch& batch, std::string& error);
    // Whether the family's table is there; false with `error` when that
    // cannot be told.
    bool table_exists(std::uint8_t family, const std::string& name, bool& there, std::string& error);
    // Asks the kernel for an xtables target of IPv4, so that it loads the
    // target's module where it is one: xtables names a module after the
    // family (ipt_NFQUEUE), which a rule of an inet table does not give.
    void ask_for_target(const std::string& name, std::uint32_t revision);

private:
    // One request outside a batch, read to its acknowledgement: the
    // kernel's error number (0 done); `answered` tells whether anything
    // but the acknowledgement came. Called with mutex_ held.
    int ask(char* request, bool* answered);
    // What an answer cut short left unread, read away. The socket is never
    // replaced: the tables it owns would go with it.
    void drain();

    mutable std::mutex mutex_;
    mnl_socket* nl_ = nullptr;
    unsigned port_ = 0;
    std::uint32_t sequence_ = 0;
};

}  // namespace corvane::nftables

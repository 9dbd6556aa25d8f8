#pragma once
// One nftables table of ours over an NftSession: put in afresh with its
// chains, sets and rules as one transaction, owned by the session where the
// kernel gives tables owners (5.12 on: then another program's flush of the
// ruleset leaves it, its deletion or change of it is refused, and the
// kernel takes it away when the session's socket closes), taken out, the
// elements of its sets changed while it is in use, and whether it is there.
//
// Threads: any (the session serialises the transactions).

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "compat/nftables/nft_batch.h"
#include "compat/nftables/nft_session.h"
#include "compat/nftables/queue_rule.h"

namespace corvane::nftables {

// Tests: no table is asked to be its session's, as on a kernel without
// table owners.
void set_refused_table_ownership(bool refused);

// A family as nft names it ("inet", "ip", "ip6").
std::string family_name(std::uint8_t family);

class NftTable {
public:
    NftTable(NftSession& session, std::uint8_t family, std::string name)
        : session_(session), family_(family), name_(std::move(name)) {}
    NftTable(const NftTable&) = delete;
    NftTable& operator=(const NftTable&) = delete;

    std::uint8_t family() const { return family_; }
    const std::string& name() const { return name_; }

    // The table afresh, in place of one an earlier run or another program
    // left (not of one another running program owns: that is refused):
    // the table, then what `contents` writes into the batch, as one
    // transaction, its queue rules written the way `queue` takes. False
    // with the failure in `error`; nothing of it stays then.
    using Contents = std::function<void(NftBatch&, const QueueRule::Put&)>;
    bool install(QueueRule& queue, const Contents& contents, std::string& error);
    // Whether the last install made the table its session's.
    bool owned() const { return owned_.load(); }
    // Takes the table out; one that is not there is fine.
    bool remove(std::string& error);
    // Takes elements out and puts others in, as one transaction. An element
    // to take out that is not there (expired, or taken by another program)
    // is fine: the removal of one that is not there fails the whole
    // transaction, which then goes again without it.
    bool update(const std::vector<Element>& remove, const std::vector<Element>& add, std::string& error);
    // Whether the table is there; false with `error` when that cannot be told.
    bool exists(bool& there, std::string& error) { return session_.table_exists(family_, name_, there, error); }

private:
    NftSession& session_;
    const std::uint8_t family_;
    const std::string name_;
    std::atomic<bool> owned_{false};
};

}  // namespace corvane::nftables

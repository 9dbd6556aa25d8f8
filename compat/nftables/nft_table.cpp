#include "compat/nftables/nft_table.h"

#include <linux/netfilter/nf_tables.h>

#include <atomic>
#include <cerrno>

namespace corvane::nftables {
namespace {

std::atomic<bool> g_refused_ownership{false};

}  // namespace

void set_refused_table_ownership(bool refused) { g_refused_ownership = refused; }

std::string family_name(std::uint8_t family) {
    switch (family) {
    case NFPROTO_INET: return "inet";
    case NFPROTO_IPV4: return "ip";
    case NFPROTO_IPV6: return "ip6";
    default: return std::to_string(family);
    }
}

bool NftTable::remove(std::string& error) {
    NftBatch batch(4096);
    batch.delete_table(family_, name_);
    std::vector<int> errors;
    if (!session_.commit(batch, errors, error)) return false;
    if (errors[0] == 0 || errors[0] == ENOENT) return true;
    error = failure_text(errors[0] > 0 ? errors[0] : EIO);
    return false;
}

bool NftTable::install(QueueRule& queue, const Contents& contents, std::string& error) {
    std::string ignored;
    // A table of the name another run left goes first. One that another
    // running program owns refuses its deletion, and so the install.
    if (!remove(error)) {
        if (error == failure_text(EPERM)) {
            error = "the table " + family_name(family_) + " " + name_ + " is another running program's: " + error;
        }
        return false;
    }
    bool owner = !g_refused_ownership.load();
    for (;;) {
        QueueRule::Failure failure;
        const auto write = [&](NftBatch& batch, const QueueRule::Put& put) {
            batch.add_table(family_, name_, owner ? NFT_TABLE_F_OWNER : 0);
            contents(batch, put);
        };
        if (queue.commit(session_, write, failure)) {
            owned_ = owner;
            return true;
        }
        // A kernel before table owners refuses the flag: a table of no
        // owner's then, which another program may delete.
        if (owner && failure.request == 0 && failure.error_number == EOPNOTSUPP) {
            owner = false;
            continue;
        }
        error = failure.message;
        remove(ignored);
        return false;
    }
}

bool NftTable::update(const std::vector<Element>& remove, const std::vector<Element>& add, std::string& error) {
    std::vector<const Element*> removing;
    for (const auto& e : remove) removing.push_back(&e);
    for (;;) {
        if (removing.empty() && add.empty()) return true;
        std::size_t room = 0;
        for (const Element* e : removing) room += 256 + e->set.size() + e->key.size();
        for (const auto& e : add) room += 256 + e.set.size() + e.key.size() + e.data.size();
        NftBatch batch(room);
        for (const Element* e : removing) batch.delete_element(family_, name_, *e);
        for (const auto& e : add) batch.add_element(family_, name_, e);
        const std::size_t requests = batch.requests();
        std::vector<int> errors;
        if (!session_.commit(batch, errors, error)) return false;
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

}  // namespace corvane::nftables

#pragma once
// The rule that sends packets to NFQUEUE queues, letting them pass while
// nobody reads the queues, as the driver and the pacer both write it: the
// kernel's own queue statement where it has one (Debian 12's kernel loads
// the module nft_queue for it), else the xtables NFQUEUE target through
// nft_compat (the kernel of the build machines has that built in and no
// queue statement). Which way the kernel takes is learnt at the first
// transaction that writes the rule; a kernel that takes neither fails it
// with one message that names both.
//
// Threads: one object per user, used by one thread at a time.

#include <cstdint>
#include <functional>
#include <string>

#include "compat/nftables/nft_batch.h"
#include "compat/nftables/nft_session.h"

namespace corvane::nftables {

// Tests: the ways of queueing the kernel is taken to refuse, as one without
// them would (0: none).
inline constexpr unsigned kQueueStatement = 1;  // nf_tables' queue statement
inline constexpr unsigned kQueueTarget = 2;     // the xtables NFQUEUE target
void set_refused_queue_ways(unsigned ways);
unsigned refused_queue_ways();

class QueueRule {
public:
    // Queues `first` to first + total - 1, balanced by flow.
    QueueRule(std::uint16_t first, std::uint16_t total) : first_(first), total_(total) {}

    // Appends the queue rule to a chain of a table the batch writes.
    using Put = std::function<void(NftBatch&, std::uint8_t family, const std::string& table, const std::string& chain)>;
    // What a failed commit failed at: the request (its index in the batch)
    // and the kernel's error number; `message` says it in words.
    struct Failure {
        std::size_t request = 0;
        int error_number = 0;
        std::string message;
    };

    // Commits the transaction `write` makes in a batch of its own, with the
    // queue rules it asks `put` for written the way the kernel takes: the
    // learnt way, or the queue statement and then, where the kernel refuses
    // that rule, the xtables target. False with the failure otherwise.
    bool commit(NftSession& session, const std::function<void(NftBatch&, const Put&)>& write, Failure& failure);

private:
    enum class Way { unknown, statement, target };
    bool attempt(NftSession& session, const std::function<void(NftBatch&, const Put&)>& write, Way way,
                 Failure& failure, bool& queue_refused);

    std::uint16_t first_;
    std::uint16_t total_;
    Way way_ = Way::unknown;
};

}  // namespace corvane::nftables

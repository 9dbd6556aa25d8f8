#include "compat/nftables/queue_rule.h"

#include <linux/netfilter/xt_NFQUEUE.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <vector>

namespace corvane::nftables {
namespace {

std::atomic<unsigned> g_refused_ways{0};

}  // namespace

void set_refused_queue_ways(unsigned ways) { g_refused_ways = ways; }
unsigned refused_queue_ways() { return g_refused_ways.load(); }

bool QueueRule::attempt(NftSession& session, const std::function<void(NftBatch&, const Put&)>& write, Way way,
                        Failure& failure, bool& queue_refused) {
    queue_refused = false;
    if (way == Way::target) session.ask_for_target("NFQUEUE", 3);
    std::vector<std::size_t> queue_requests;
    const Put put = [&](NftBatch& batch, std::uint8_t family, const std::string& table, const std::string& chain) {
        RuleWriter rule = batch.add_rule(family, table, chain);
        queue_requests.push_back(rule.index());
        if (way == Way::statement) {
            rule.queue(first_, total_, true);
            return;
        }
        xt_NFQ_info_v3 info{};
        info.queuenum = first_;
        info.queues_total = total_;
        info.flags = NFQ_FLAG_BYPASS;
        rule.target("NFQUEUE", 3, &info, sizeof info);
    };
    NftBatch batch;
    write(batch, put);
    const unsigned refused = refused_queue_ways() & (way == Way::statement ? kQueueStatement : kQueueTarget);
    if (refused != 0 && !queue_requests.empty()) {
        queue_refused = true;
        failure = Failure{queue_requests.front(), EOPNOTSUPP, "refused"};
        return false;
    }
    std::vector<int> errors;
    std::string error;
    if (!session.commit(batch, errors, error)) {
        failure = Failure{0, EIO, error};
        return false;
    }
    // The first request that failed is the cause; later ones may fail for it.
    const auto first = std::find_if(errors.begin(), errors.end(), [](int e) { return e != 0; });
    if (first == errors.end()) return true;
    const auto index = static_cast<std::size_t>(first - errors.begin());
    const int number = *first > 0 ? *first : EIO;
    failure = Failure{index, number, failure_text(number)};
    queue_refused = std::find(queue_requests.begin(), queue_requests.end(), index) != queue_requests.end();
    return false;
}

bool QueueRule::commit(NftSession& session, const std::function<void(NftBatch&, const Put&)>& write,
                       Failure& failure) {
    std::string statement_failure = "refused";
    bool queue_refused = false;
    if (way_ != Way::target) {
        if (attempt(session, write, Way::statement, failure, queue_refused)) {
            way_ = Way::statement;
            return true;
        }
        if (!queue_refused) return false;  // something else failed
        statement_failure = failure.message;
    }
    if (attempt(session, write, Way::target, failure, queue_refused)) {
        way_ = Way::target;
        return true;
    }
    if (!queue_refused) return false;
    failure.message = "the queue rule: this kernel takes neither the nf_tables queue statement (module nft_queue: " +
                      statement_failure + ") nor the xtables NFQUEUE target through nft_compat (modules nft_compat "
                      "and xt_NFQUEUE: " + failure.message + ")";
    return false;
}

}  // namespace corvane::nftables

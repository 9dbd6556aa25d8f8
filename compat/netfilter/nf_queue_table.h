#pragma once
// The queue driver's own nftables table (family inet): what it holds, as
// the transaction that puts it in writes it. Base chains at priorities of
// its own, so that a packet the driver lets through goes on to the next
// table at its hook and never comes back to this one, whatever other
// programs' rules do to its mark, and theirs see it once, with the mark it
// came with. What a verdict decides for a connect is carried to nat and
// filter by the connect's four-tuple in the table's sets (refused4/6, and
// the redirect maps redirect4/6 to a target's address and port), not in
// the packet's mark.
//
// - connect (output, -250, before connection tracking files a packet): an
//   outbound SYN and every outbound UDP datagram not over loopback go to
//   the queues; datagrams are shown to the IP view first;
// - shown (output, -140): what else leaves is shown to the IP view;
// - inbound (input, -160, before the mangle tables): everything is shown,
//   datagrams go to the queues;
// - redirects (nat, output, -100): a connect's four-tuple in a redirect map
//   is translated to the target;
// - refusals (filter, output, 0): a connect's four-tuple in a refusal set
//   is answered with a reset.
// The queue rule (to_queue) lets packets pass while nobody reads the queues.

#include <cstdint>
#include <string>

#include "compat/nftables/nft_batch.h"
#include "compat/nftables/queue_rule.h"

namespace nfapi::model {

struct QueueTableShape {
    std::string name;
    std::uint16_t log_group = 0;
    int element_seconds = 30;  // how long an element of the sets lives
    bool logging = false;      // whether to_view logs to the IP view's group
};

// The table's sets, chains and rules, after the table itself in `batch`.
void write_queue_table(corvane::nftables::NftBatch& batch, const corvane::nftables::QueueRule::Put& put_queue_rule,
                       const QueueTableShape& shape);
// The IP view's log rule in or out of to_view.
void write_logging(corvane::nftables::NftBatch& batch, const QueueTableShape& shape);

}  // namespace nfapi::model

#pragma once
// The pacer's nftables tables, one per family ("ip" and "ip6", the
// options' table name), written with the nft program as argument vectors
// (never a shell) in a given network namespace. While a context is
// limited in a direction, each has a chain at that direction's hook (the
// output or the input hook), at a priority of its own, that sends the
// packets of connections whose conntrack mark names such a context to the
// pacer's queue (the xtables NFQUEUE target, put in over netlink: that
// works on kernels with and without the native queue statement), loopback
// left out; with no limit set, no chain of the pacer's is at a hook. A
// packet the pacer lets go goes on to the hook's next chain, other tables'
// too, as if the pacer were not there; the pacer touches no packet's mark.

#include <cstdint>
#include <string>
#include <vector>

#include "compat/flowpacer/flow_pacer.h"

namespace corvane::flowpacer {

// The pacer's chains' priorities: after connection tracking, which gives
// the packets their conntrack mark.
inline constexpr int kOutputPriority = -190;
inline constexpr int kInputPriority = -140;

// Runs a program in the network namespace `netns_fd`; its exit code (-1 when
// it could not start) and, in `output`, what it wrote to standard error.
// `input`, when given, is the program's standard input (a short text).
int run_in_netns(int netns_fd, const std::vector<std::string>& argv, std::string* output = nullptr,
                 const std::string* input = nullptr);

// In the calling thread's namespace, which `netns_fd` names: takes out
// what an earlier run may have left, then puts both tables in, with no
// context limited. False with the failure in `error`; nothing stays then.
bool install_rules(int netns_fd, const PacerOptions& options, std::string& error);
void remove_rules(int netns_fd, const PacerOptions& options);
// Whether both tables are there, in the calling thread's namespace; false
// too when that cannot be told.
bool rules_present(const PacerOptions& options);

// The contexts whose packets go to the queue, by the conntrack-mark bits
// that name them, per direction: both tables' sets and hook chains at once.
bool set_limited(int netns_fd, const PacerOptions& options, const std::vector<std::uint32_t>& in,
                 const std::vector<std::uint32_t>& out, std::string& error);

}  // namespace corvane::flowpacer

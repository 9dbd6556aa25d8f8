#pragma once
// The pacer's iptables chains, run as argument vectors (never a shell) in a
// given network namespace.

#include <string>
#include <vector>

#include "compat/flowpacer/flow_pacer.h"

namespace corvane::flowpacer {

// Runs a program in the network namespace `netns_fd`; its exit code (-1 when
// it could not start) and, in `output`, what it wrote to standard error.
int run_in_netns(int netns_fd, const std::vector<std::string>& argv, std::string* output = nullptr);

// Takes out what an earlier run may have left, then puts the chains in for
// IPv4 and IPv6. False with the failing command's message in `error`.
bool install_rules(int netns_fd, const PacerOptions& options, std::string& error);
void remove_rules(int netns_fd, const PacerOptions& options);

}  // namespace corvane::flowpacer

#pragma once
// The pacer's iptables chains, run as argument vectors (never a shell) in a
// given network namespace.

#include <string>
#include <utility>
#include <vector>

#include "compat/flowpacer/flow_pacer.h"

namespace corvane::flowpacer {

// Runs a program in the network namespace `netns_fd`; its exit code (-1 when
// it could not start) and, in `output`, what it wrote to standard error.
// `input`, when given, is the program's standard input (a short text).
int run_in_netns(int netns_fd, const std::vector<std::string>& argv, std::string* output = nullptr,
                 const std::string* input = nullptr);

// The iptables-restore scripts (per tool, "iptables" or "ip6tables") that
// apply `commands` as one transaction per tool: each command is an argument
// vector {tool, "-w", "-t", table, ...}, kept in its order within its table.
// Empty when a command has another shape or an argument that the restore
// format would read differently (white space, quotes, a leading '#').
std::vector<std::pair<std::string, std::string>> restore_scripts(
    const std::vector<std::vector<std::string>>& commands);

// Takes out rules and chains: as one transaction per tool when all of them
// are there (iptables reads a large ruleset once, not once a command), else
// one command at a time, where absent rules and chains are fine.
void remove_all(int netns_fd, const std::vector<std::vector<std::string>>& commands);

// Takes out what an earlier run may have left, then puts the chains in for
// IPv4 and IPv6. False with the failing command's message in `error`.
bool install_rules(int netns_fd, const PacerOptions& options, std::string& error);
void remove_rules(int netns_fd, const PacerOptions& options);

}  // namespace corvane::flowpacer

#pragma once
// Firewall rules for the program, through netsh run by the command runner
// (the model's firewall on Linux), and forced closing of system TCP
// connections that a predicate picks.

#include "client/platform/net/proxy_conn.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace corvane {

// Adds one inbound and one outbound allow rule for the program and waits for
// both tool runs (30 s each at most). The name and the path travel as
// single arguments; either holding a double quote is refused with
// std::invalid_argument, since netsh would read the quote as the end of the value.
void add_firewall_rule(const QString& name, const QString& program);
// Removes every rule of the name.
void delete_firewall_rule(const QString& name);

}  // namespace corvane

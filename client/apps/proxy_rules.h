#pragma once
// Entry point of the proxy-rules language: a rules text becomes one
// ProxyRule record per top-level statement, in text order.
//
// Runs entirely on the caller's thread; the records are complete when it
// returns and the parser never touches them again.

#include "client/apps/proxy_rule.h"

#include <memory>
#include <string_view>

namespace corvane {

class Datacenters;

namespace kv_list {

// Throws std::invalid_argument, std::logic_error or std::runtime_error (all
// std::exception) with a fixed English text at the first error; nothing is
// returned then. Unknown statements and keys are no errors: they are
// reported in the records' messages. remote_dc ids are looked up in
// datacenters, which may be null (then any id is an error).
std::shared_ptr<ProxyRules> parse(std::u16string_view text, std::shared_ptr<Datacenters> datacenters);

}  // namespace kv_list

}  // namespace corvane

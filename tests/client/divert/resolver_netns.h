#pragma once
#include <string>

namespace corvane::divert_test {
// Empty when the process resolves names through the stand-in on 127.0.0.1:53.
const std::string& resolver_netns_skip_reason();
}  // namespace corvane::divert_test

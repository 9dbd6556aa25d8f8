#include "client/platform/net/resolver_retry.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace corvane {
namespace {

// glibc waits `timeout` for server 0 of n and (timeout << i) / n (at least
// 1 s) for server i > 0, and goes round the servers `attempts` times; a lost
// query of an A/AAAA pair is sent again after the same wait. timeout:2
// attempts:5 sends a query every 2 s: one server gives up after 10 s, two
// after 20 s (2 + 4/2 a round), as glibc's default timeout:5 attempts:2 does
// (5, and 5 + 10/2 a round), so no lookup gives up sooner than before, and a
// lookup without any answer still outlasts the diagnostics' 5-s limit and
// ends with its message. timeout:1 could not: glibc allows at most five
// attempts, 5 s with one server.
constexpr const char* kRetryOptions = "timeout:2 attempts:5";

// A timeout or attempts on an options line is the machine's own choice; the
// other options (systemd-resolved's edns0 and trust-ad, ndots, rotate) do
// not set the timing, so they leave it to us.
bool sets_timing(std::istream& resolv_conf) {
    std::string line;
    while (std::getline(resolv_conf, line)) {
        std::istringstream words(line);
        std::string word;
        // glibc reads "options" only at the start of a line.
        if (line.rfind("options", 0) != 0 || !(words >> word) || word != "options") {
            continue;
        }
        while (words >> word) {
            if (word.rfind("timeout:", 0) == 0 || word.rfind("attempts:", 0) == 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void use_resolver_retry(const std::string& resolv_conf) {
    // Whoever sets RES_OPTIONS tunes the resolver for this process: all of
    // it stays theirs. An empty one chooses nothing.
    if (const char* own = std::getenv("RES_OPTIONS"); own != nullptr && *own != '\0') {
        return;
    }
    if (std::ifstream conf(resolv_conf); conf && sets_timing(conf)) {
        return;
    }
    ::setenv("RES_OPTIONS", kRetryOptions, 1);
}

}  // namespace corvane

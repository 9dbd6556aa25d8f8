#pragma once
// A small blocking HTTPS GET for tests that play the host's part (the update
// check is fetched by the host, not by the library). Verifies the peer
// against the given CA file.

#include <string>
#include <utility>
#include <vector>

namespace corvane::standins {

struct TestHttpsResponse {
    unsigned status = 0;
    std::string body;
};

// `url` is "https://host:port/target". Throws on transport failures.
TestHttpsResponse https_get(const std::string& url,
                            const std::vector<std::pair<std::string, std::string>>& headers,
                            const std::string& ca_file);

}  // namespace corvane::standins

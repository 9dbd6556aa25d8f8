// Fuzz target of the proxy-rules parser: any input must end in records or in
// a std::exception, never in a crash, a hang or unbounded memory. The bytes
// are read as UTF-8; an input starting with 0xFE is read as raw UTF-16 code
// units instead, so that lone surrogates and odd units are reached too.

#include "client/apps/proxy_rules.h"
#include "client/apps/rules_text.h"
#include "tests/client/apps/test_datacenters.h"

#include <boost/asio/ip/address.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string_view>

using namespace corvane;

namespace {

void touch(const ProxyRules& rules) {
    static const auto v4 = boost::asio::ip::make_address("10.1.2.3");
    static const auto v6 = boost::asio::ip::make_address("2001:db8::1");
    unsigned sink = 0;
    for (const auto& rule : rules) {
        sink += ProxyRule::total_bridges(*rule);
        sink += static_cast<unsigned>(std::strlen(ProxyRule::type_name(rule->type)));
        for (const auto& mask : rule->files) {
            sink += mask.matches(u"game-launcher.exe") ? 1u : 0u;
        }
        if (rule->remote_ip_ranges) {
            std::uint64_t payload = 0;
            sink += rule->remote_ip_ranges->find(v4, &payload) ? 1u : 0u;
            sink += rule->remote_ip_ranges->find(v6, &payload) ? 1u : 0u;
        }
    }
    // Keep the reads from being optimised away.
    asm volatile("" : : "r"(sink));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto catalog = make_datacenters({1, 2, 7});
    std::u16string text;
    if (size > 0 && data[0] == 0xFE) {
        text.resize((size - 1) / 2);
        std::memcpy(text.data(), data + 1, text.size() * 2);
    } else {
        text = rules_text::from_utf8(std::string_view(reinterpret_cast<const char*>(data), size));
    }
    try {
        const auto rules = kv_list::parse(text, catalog);
        touch(*rules);
    } catch (const std::exception&) {
        // Rejected texts are fine; anything that is not a std::exception is not.
    }
    return 0;
}

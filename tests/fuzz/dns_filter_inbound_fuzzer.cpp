// Fuzz target of the DNS sniffing hook: any datagram from port 53 must be
// read without a crash or a read outside it, never get an opinion, and add
// only addresses to the watched records.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "client/divert/domain_name_server.h"
#include "client/platform/net/proxy_conn.h"
#include "tests/fuzz/dns_answer_fuzz_setup.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto server = [] {
        dns_fuzz::set_up_process();
        auto made = std::make_shared<DomainNameServer>();
        for (const char* name : dns_fuzz::kTemplates) {
            made->watch_domain(name);
        }
        return made;
    }();
    static const ProxyConn from_dns(17, 50000, 53, boost::asio::ip::make_address("10.0.0.2"),
                                    boost::asio::ip::make_address("192.0.2.53"));
    const dns_fuzz::ExactCopy message(data, size);
    if (server->filter_inbound(from_dns, std::span<const std::uint8_t>(message.bytes, message.size))) {
        std::abort();  // the server never has an opinion
    }
    return 0;
}

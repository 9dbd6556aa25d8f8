// Attaches the queue driver model in its own network namespace, judging
// every outgoing connect and every datagram (each passed on as it came),
// and holds it until it is killed: the tests' program that ends without
// taking its table away itself.
//
//   queue_driver_holder [refused ways, as set_refused_queue_ways takes them] [unowned]
//   prints "attached", or "failed: <the driver's error>" and exits with 1.
//   With "unowned" its table is asked to be nobody's, as on a kernel
//   without table owners.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "compat/netfilter/nf_queue_driver.h"
#include "compat/netfilter/nfapi.h"
#include "compat/nftables/nft_table.h"
#include "compat/nftables/queue_rule.h"

namespace {

class Passing final : public nfapi::NfEventHandler {
public:
    void udpReceive(nfapi::ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len,
                    nfapi::NF_UDP_OPTIONS* options) override {
        nfapi::nf_udpPostReceive(id, remote, buf, len, options);
    }
    void udpSend(nfapi::ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len,
                 nfapi::NF_UDP_OPTIONS* options) override {
        nfapi::nf_udpPostSend(id, remote, buf, len, options);
    }
};

}  // namespace

int main(int argc, char** argv) {
    corvane::nftables::set_refused_queue_ways(argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 0);
    corvane::nftables::set_refused_table_ownership(argc > 2 && std::strcmp(argv[2], "unowned") == 0);
    std::string error;
    if (!nfapi::model::enable_queue_driver({}, &error)) {
        std::printf("failed: %s\n", error.c_str());
        return 1;
    }
    static Passing handler;
    if (nfapi::nf_init("nfcorvan", &handler) != nfapi::NF_STATUS_SUCCESS) {
        std::printf("failed: %s\n", nfapi::model::queue_driver_error().c_str());
        return 1;
    }
    std::vector<nfapi::NF_RULE_EX> rules(2);
    std::memset(rules.data(), 0, rules.size() * sizeof rules[0]);
    rules[0].protocol = 6;
    rules[0].direction = 2;
    rules[0].filteringFlag = 16;  // indicate the connect
    rules[1].protocol = 17;
    rules[1].filteringFlag = 2;  // filter UDP
    nfapi::nf_setRulesEx(rules.data(), static_cast<int>(rules.size()));
    std::printf("attached\n");
    std::fflush(stdout);
    for (;;) ::pause();
}

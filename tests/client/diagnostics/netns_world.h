#pragma once
// The network of the diagnostics' namespace tests, made once in main before
// any thread of Qt starts: the client namespace behind three routers, the
// far end's addresses (the public resolvers, the speed-test servers, the
// gateway-probe host), a DNS stand-in per resolver address and the system
// resolver of the test process pointed at one of them (10.53.0.53). The
// process stays in the client namespace; stand-ins are made in "net".

#include <QTcpServer>

#include <map>
#include <memory>
#include <string>

#include "tests/netns/router_chain.h"
#include "tests/standins/dns/dns_server.h"

namespace corvane::diagnostics_test {

struct NetnsWorld {
    static constexpr const char* kResolver = "10.53.0.53";
    static constexpr const char* kSpeedtest = "10.80.0.1";
    static constexpr const char* kGatewayProbe = "10.90.0.1";
    // Where the system's DNS servers of the DNS test's cases live.
    static constexpr const char* kLocalDns = "192.168.1.1";
    static constexpr const char* kOtherDns = "203.0.113.5";

    std::unique_ptr<corvane_test::RouterChain> chain;
    // A DNS stand-in on each address (port 53), answering the DNS test's
    // query name; the resolver also knows the test hosts and the routers'
    // names.
    std::map<std::string, std::unique_ptr<dns_standin::DnsServer>> dns;
    std::string failure;

    // Makes the world and moves the calling thread into the client
    // namespace for good; call it once in main before any thread starts.
    // `resolverOptions`: the options line of the system resolver's file
    // (none when empty).
    static void make(const std::string& resolverOptions = "timeout:1 attempts:2");
    // Takes the world down (at the end of main).
    static void destroy();
    // Null, with the reason in skipReason(), when the world could not be made.
    static NetnsWorld* get();
    static const std::string& skipReason();

    // Runs `make` inside "net" (sockets made there stay there).
    template <typename F>
    auto inNet(F&& make) -> decltype(make()) {
        corvane_test::NetnsEnter enter(chain->net);
        return make();
    }

    // A TCP listener in "net" on address:port that accepts and closes.
    std::unique_ptr<QTcpServer> listen(const std::string& address, quint16 port);
};

}  // namespace corvane::diagnostics_test

// Skips the test when the namespaces are not there.
#define CORVANE_NEEDS_NETNS_WORLD()                                                      \
    auto* world = ::corvane::diagnostics_test::NetnsWorld::get();                        \
    if (world == nullptr) {                                                              \
        GTEST_SKIP() << ::corvane::diagnostics_test::NetnsWorld::skipReason();           \
    }

// The diagnostics' namespace world: made once before any thread of Qt
// starts (the resolver's mount namespace is inherited only by threads made
// afterwards); the calling thread then stays in the client namespace.

#include "tests/client/diagnostics/netns_world.h"

#include <QTcpSocket>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include "tests/client/divert/resolver_netns.h"

namespace corvane::diagnostics_test {

namespace {

// Set only when build() has succeeded, and points at the object g_owned holds. A null pointer is
// what tells the tests to skip.
NetnsWorld* g_world = nullptr;
// The initial text is what a skipped test prints if make() was never called. Each failing step in
// build() replaces it with its own reason.
std::string g_skip = "not set up";

// The names the resolver knows: hosts of the tests and the routers.
void fill_resolver(dns_standin::DnsServer& resolver) {
    using dns_standin::Entry;
    // The AAAA entry has no answers, so a lookup that asks for both families is given the IPv4
    // address alone.
    auto a = [&](const std::string& name, const std::string& address) {
        Entry e;
        e.answers.push_back(dns_standin::a("", address));
        resolver.set(name, dns_standin::kA, e);
        resolver.set(name, dns_standin::kAaaa, Entry{});
    };
    a("one.one.one.one", "1.1.1.1");
    a("example.com", "10.80.0.2");
    a("speedtest.corvane.invalid", NetnsWorld::kSpeedtest);
    a("gateway-probe.corvane.invalid", NetnsWorld::kGatewayProbe);
    a("resolved.test", "10.80.0.2");
    Entry silent;
    silent.silent = true;
    resolver.set("silent.test", 0, silent);
    resolver.set_name_of("1.1.1.1", "one.one.one.one");
    for (int i = 1; i <= 3; ++i) {
        resolver.set_name_of(corvane_test::RouterChain::router_address(i), "r" + std::to_string(i) + ".chain.test");
    }
}

// Stops at the first step that fails and leaves the reason in g_skip. Whatever w holds by then is
// released when make() drops the world.
bool build(NetnsWorld& w, const std::string& resolverOptions) {
    if (!corvane_test::netns_usable()) {
        g_skip = "needs root and the ip tool";
        return false;
    }
    w.chain = std::make_unique<corvane_test::RouterChain>(3, "dg");
    if (!w.chain->ok()) {
        g_skip = "the namespaces were not made";
        return false;
    }
    const char* addresses[] = {NetnsWorld::kResolver, "1.1.1.1", "1.0.0.1", "8.8.8.8", "8.8.4.4", "208.67.222.222",
                               "208.67.220.220", "9.9.9.9", "149.112.112.112", NetnsWorld::kLocalDns,
                               NetnsWorld::kOtherDns, NetnsWorld::kSpeedtest, "10.80.0.2", NetnsWorld::kGatewayProbe};
    for (const char* address : addresses) {
        if (!w.chain->add_service_address(address)) {
            g_skip = std::string("cannot add ") + address;
            return false;
        }
    }
    try {
        // A socket belongs to the network namespace it was created in. The servers are therefore
        // constructed while this guard is alive and stay reachable there after it ends.
        corvane_test::NetnsEnter net(w.chain->net);
        for (const char* address : addresses) {
            // The rfind call tests for a prefix. The two 10.80 hosts and the gateway-probe host
            // serve no DNS, so eleven of the fourteen addresses get a server.
            if (std::string(address).rfind("10.80.", 0) == 0 || std::string(address) == NetnsWorld::kGatewayProbe) {
                continue;
            }
            auto server = std::make_unique<dns_standin::DnsServer>(address, 53);
            dns_standin::Entry answer;
            answer.answers.push_back(dns_standin::a("", "10.80.0.2"));
            server->set("example.com", dns_standin::kA, answer);
            w.dns[address] = std::move(server);
        }
    } catch (const std::exception& e) {
        g_skip = std::string("DNS stand-ins: ") + e.what();
        return false;
    }
    // The resolver's address must stay in the list above and pass its filter: operator[] on a
    // missing key would insert a null pointer, which is dereferenced here.
    fill_resolver(*w.dns[NetnsWorld::kResolver]);
    if (const auto why = divert_test::use_private_resolver(NetnsWorld::kResolver, resolverOptions); !why.empty()) {
        g_skip = "cannot point the resolver at the stand-in: " + why;
        return false;
    }
    // Comes last, so that a failure in an earlier step leaves the thread in the network namespace
    // it started in.
    const int cli = ::open(("/run/netns/" + w.chain->cli).c_str(), O_RDONLY | O_CLOEXEC);
    // setns moves the calling thread alone; threads it creates later inherit the namespace. The
    // descriptor is needed only for the call, so it is closed either way.
    const bool entered = cli >= 0 && ::setns(cli, CLONE_NEWNET) == 0;
    if (cli >= 0) ::close(cli);
    if (!entered) {
        g_skip = "cannot enter the client namespace";
        return false;
    }
    return true;
}

std::unique_ptr<NetnsWorld> g_owned;

}  // namespace

void NetnsWorld::make(const std::string& resolverOptions) {
    auto world = std::make_unique<NetnsWorld>();
    // On failure the half-built world is destroyed when this function returns, and get() goes on
    // returning null.
    if (build(*world, resolverOptions)) {
        g_world = world.get();
        g_owned = std::move(world);
    }
}

void NetnsWorld::destroy() {
    // Cleared before the object is freed, so get() cannot hand out a pointer to a destroyed world.
    g_world = nullptr;
    g_owned.reset();
}

NetnsWorld* NetnsWorld::get() {
    return g_world;
}

const std::string& NetnsWorld::skipReason() {
    return g_skip;
}

std::unique_ptr<QTcpServer> NetnsWorld::listen(const std::string& address, quint16 port) {
    auto server = std::make_unique<QTcpServer>();
    {
        // listen() creates the socket, so it has to run inside the guard's scope. Afterwards the
        // server is used from the client namespace while its socket stays in the other one. A
        // failed bind gives null.
        corvane_test::NetnsEnter enter(chain->net);
        if (!server->listen(QHostAddress(QString::fromStdString(address)), port)) {
            return nullptr;
        }
    }
    QTcpServer* raw = server.get();
    QObject::connect(raw, &QTcpServer::newConnection, raw, [raw] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        // This runs only while the calling thread's event loop does.
        while (QTcpSocket* socket = raw->nextPendingConnection()) {
            socket->close();
            socket->deleteLater();
        }
    });
    return server;
}

}  // namespace corvane::diagnostics_test

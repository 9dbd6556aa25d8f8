#pragma once
// A client namespace "cli" behind a chain of router namespaces, with the
// network's far end "net" after them:
//
//   cli c0 10.73.0.2 -- a0 10.73.0.1 r1 b0 10.73.1.1 -- a0 10.73.1.2 r2 b0 10.73.2.1 -- ...
//       ... rN b0 10.73.N.1 -- n0 10.73.N.2 net (its lo: the service addresses)
//
// Every router forwards, routes the client's subnet back along the chain
// and sends everything else on towards "net", whose loopback holds
// whatever public-looking addresses a test plays (resolvers, speed-test
// servers); no route leaves the namespaces. Routers answer every expired
// or refused probe (ICMP rate limits off). A router's address is the one
// of its interface towards the client (a0), which is what it answers from.
// The service addresses sit on the far end's loopback device: the test
// machines' kernels have no dummy interfaces.
//
// Needs root and the `ip` tool (netns_usable()).

#include <unistd.h>

#include <string>
#include <vector>

#include "tests/netns/netns_harness.h"

namespace corvane_test {

class RouterChain {
public:
    explicit RouterChain(int routers = 3, const std::string& prefix = "rc") : tag_(std::to_string(::getpid())) {
        cli = prefix + "c" + tag_;
        net = prefix + "n" + tag_;
        for (int i = 1; i <= routers; ++i) {
            this->routers.push_back(prefix + "r" + std::to_string(i) + "x" + tag_);
        }
        remove();
        ok_ = build();
    }
    ~RouterChain() { remove(); }
    RouterChain(const RouterChain&) = delete;
    RouterChain& operator=(const RouterChain&) = delete;

    bool ok() const { return ok_; }

    static std::string client_address() { return "10.73.0.2"; }
    // The address router i (from 1) answers the client from (its a0).
    static std::string router_address(int i) {
        return i == 1 ? "10.73.0.1" : "10.73." + std::to_string(i - 1) + ".2";
    }
    std::string net_link_address() const { return "10.73." + std::to_string(routers.size()) + ".2"; }

        // An address of the far end, e.g. "8.8.8.8".
    bool add_service_address(const std::string& address) const {
        return in_ns(net, {"ip", "addr", "add", address + "/32", "dev", "lo"}) == 0;
    }

    // Runs a command in router i (from 1).
    int in_router(int i, const std::vector<std::string>& argv) const { return in_ns(routers.at(i - 1), argv); }

    std::string cli, net;
    std::vector<std::string> routers;

private:
    void remove() {
        for (const auto& ns : all()) {
            run({"ip", "netns", "del", ns});
        }
    }
    std::vector<std::string> all() const {
        std::vector<std::string> names{cli};
        names.insert(names.end(), routers.begin(), routers.end());
        names.push_back(net);
        return names;
    }
    bool link(const std::string& a, const std::string& a_if, const std::string& b, const std::string& b_if,
              int index) {
        const std::string tmp_a = ("ta" + std::to_string(index) + "x" + tag_).substr(0, 15);
        const std::string tmp_b = ("tb" + std::to_string(index) + "x" + tag_).substr(0, 15);
        return run({"ip", "link", "add", tmp_a, "type", "veth", "peer", "name", tmp_b}) == 0 &&
               run({"ip", "link", "set", tmp_a, "netns", a, "name", a_if}) == 0 &&
               run({"ip", "link", "set", tmp_b, "netns", b, "name", b_if}) == 0 &&
               in_ns(a, {"ip", "link", "set", a_if, "up"}) == 0 && in_ns(b, {"ip", "link", "set", b_if, "up"}) == 0;
    }
    bool build() {
        for (const auto& ns : all()) {
            if (run({"ip", "netns", "add", ns}) != 0 || in_ns(ns, {"ip", "link", "set", "lo", "up"}) != 0) {
                return false;
            }
        }
        const auto count = static_cast<int>(routers.size());
        // Links: cli-r1, r1-r2, ..., rN-net; subnet i joins hop i and i+1.
        std::vector<std::string> hops = all();
        for (int i = 0; i <= count; ++i) {
            const std::string left_if = i == 0 ? "c0" : "b0";
            const std::string right_if = i == count ? "n0" : "a0";
            if (!link(hops[i], left_if, hops[i + 1], right_if, i)) {
                return false;
            }
            const std::string subnet = "10.73." + std::to_string(i) + ".";
            // The router side of subnet i is .1, except between cli and r1,
            // where the client is .2 and r1 .1.
            const std::string left_address = i == 0 ? subnet + "2/24" : subnet + "1/24";
            const std::string right_address = i == 0 ? subnet + "1/24" : subnet + "2/24";
            if (in_ns(hops[i], {"ip", "addr", "add", left_address, "dev", left_if}) != 0 ||
                in_ns(hops[i + 1], {"ip", "addr", "add", right_address, "dev", right_if}) != 0) {
                return false;
            }
        }
        // cli: everything through r1.
        if (in_ns(cli, {"ip", "route", "add", "default", "via", "10.73.0.1"}) != 0) {
            return false;
        }
        for (int r = 1; r <= count; ++r) {
            const std::string& ns = routers[r - 1];
            // The next hop's side of subnet r.
            const std::string next = "10.73." + std::to_string(r) + ".2";
            if (in_ns(ns, {"sysctl", "-qw", "net.ipv4.ip_forward=1"}) != 0 ||
                in_ns(ns, {"sysctl", "-qw", "net.ipv4.icmp_ratelimit=0"}) != 0 ||
                in_ns(ns, {"sysctl", "-qw", "net.ipv6.icmp.ratelimit=0"}) != 0 ||
                in_ns(ns, {"ip", "route", "add", "default", "via", next}) != 0) {
                return false;
            }
            // Back towards the client: every subnet before this router.
            for (int s = 0; s < r - 1; ++s) {
                const std::string back = "10.73." + std::to_string(r - 1) + ".1";
                if (in_ns(ns, {"ip", "route", "add", "10.73." + std::to_string(s) + ".0/24", "via", back}) != 0) {
                    return false;
                }
            }
        }
        return in_ns(net, {"ip", "route", "add", "default", "via", "10.73." + std::to_string(count) + ".1"}) == 0;
    }

    std::string tag_;
    bool ok_ = false;
};

}  // namespace corvane_test

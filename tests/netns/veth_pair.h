#pragma once
// Two named namespaces joined by one veth link, for traffic that must cross
// a real link (rate limits, queues): "a" 10.72.0.1/fd72::1 on `va`, "b"
// 10.72.0.2/fd72::2 on `vb`. Names carry a prefix and the process id; a
// pair a crashed run left under the same names is removed first, and the
// destructor removes this one.
//
// Needs root and the `ip` tool (netns_usable()).

#include <unistd.h>

#include <string>

#include "tests/netns/netns_harness.h"

namespace corvane_test {

class VethPair {
public:
    static constexpr const char* a_address = "10.72.0.1";
    static constexpr const char* b_address = "10.72.0.2";

    explicit VethPair(const std::string& prefix) {
        const std::string tag = std::to_string(::getpid());
        a = prefix + "a" + tag;
        b = prefix + "b" + tag;
        remove();
        ok_ = build(prefix + tag);
    }
    ~VethPair() { remove(); }
    VethPair(const VethPair&) = delete;
    VethPair& operator=(const VethPair&) = delete;

    bool ok() const { return ok_; }

    std::string a, b;

private:
    void remove() {
        run({"ip", "netns", "del", a});
        run({"ip", "netns", "del", b});
    }
    bool build(const std::string& tag) {
        const std::string tmp_a = "ta" + tag, tmp_b = "tb" + tag;
        for (const auto& ns : {a, b}) {
            if (run({"ip", "netns", "add", ns}) != 0 || in_ns(ns, {"ip", "link", "set", "lo", "up"}) != 0 ||
                in_ns(ns, {"sysctl", "-qw", "net.ipv6.conf.all.accept_dad=0"}) != 0 ||
                in_ns(ns, {"sysctl", "-qw", "net.ipv6.conf.default.accept_dad=0"}) != 0) {
                return false;
            }
        }
        return run({"ip", "link", "add", tmp_a.substr(0, 15), "type", "veth", "peer", "name", tmp_b.substr(0, 15)}) == 0 &&
               run({"ip", "link", "set", tmp_a.substr(0, 15), "netns", a, "name", "va"}) == 0 &&
               run({"ip", "link", "set", tmp_b.substr(0, 15), "netns", b, "name", "vb"}) == 0 &&
               in_ns(a, {"ip", "addr", "add", "10.72.0.1/24", "dev", "va"}) == 0 &&
               in_ns(a, {"ip", "addr", "add", "fd72::1/64", "dev", "va", "nodad"}) == 0 &&
               in_ns(b, {"ip", "addr", "add", "10.72.0.2/24", "dev", "vb"}) == 0 &&
               in_ns(b, {"ip", "addr", "add", "fd72::2/64", "dev", "vb", "nodad"}) == 0 &&
               in_ns(a, {"ip", "link", "set", "va", "up"}) == 0 && in_ns(b, {"ip", "link", "set", "vb", "up"}) == 0;
    }

    bool ok_ = false;
};

}  // namespace corvane_test

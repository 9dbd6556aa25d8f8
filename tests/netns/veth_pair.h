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

// Addresses with their prefix lengths, for a pair with other addresses.
struct VethAddresses {
    std::string a4 = "10.72.0.1/24", a6 = "fd72::1/64", b4 = "10.72.0.2/24", b6 = "fd72::2/64";

    // The game's link, as the packet-filter model's TAP pair has it: the
    // machine's side a, the game server's side b.
    static VethAddresses game_link() {
        return {"192.168.77.1/24", "3fff:77::1/64", "192.168.77.2/24", "3fff:77::2/64"};
    }
};

class VethPair {
public:
    static constexpr const char* a_address = "10.72.0.1";
    static constexpr const char* b_address = "10.72.0.2";

    using Addresses = VethAddresses;

    explicit VethPair(const std::string& prefix, Addresses addresses = Addresses()) : addresses_(std::move(addresses)) {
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
               in_ns(a, {"ip", "addr", "add", addresses_.a4, "dev", "va"}) == 0 &&
               in_ns(a, {"ip", "addr", "add", addresses_.a6, "dev", "va", "nodad"}) == 0 &&
               in_ns(b, {"ip", "addr", "add", addresses_.b4, "dev", "vb"}) == 0 &&
               in_ns(b, {"ip", "addr", "add", addresses_.b6, "dev", "vb", "nodad"}) == 0 &&
               in_ns(a, {"ip", "link", "set", "va", "up"}) == 0 && in_ns(b, {"ip", "link", "set", "vb", "up"}) == 0;
    }

    Addresses addresses_;
    bool ok_ = false;
};

}  // namespace corvane_test

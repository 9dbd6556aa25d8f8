#pragma once
// IPv4 and IPv6 address prefixes ("10.0.0.0/8", "fe80::/10"), each with a
// 64-bit payload, answering the payload of the longest prefix that contains
// an address. One PATRICIA trie per family, created with its first prefix.
//
// No lock of its own: find() only reads and may run on several threads at
// once; add, clear, copy_from and assignment need exclusive access. Owners
// that share a set guard it with a reader-writer lock.

#include "client/core/patricia_tree.h"

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <memory>
#include <string_view>

namespace corvane {

class IpPrefixSet {
public:
    enum AddResult : int {
        Added = 0,           // new prefix stored with the payload
        AlreadyPresent = 1,  // equal prefix stored before; payload replaced only with overwrite
        Invalid = 2,         // not a prefix; the set is unchanged
        NoMemory = 3,        // storing failed; the set is unchanged
    };

    IpPrefixSet() = default;
    IpPrefixSet(const IpPrefixSet& other);
    IpPrefixSet(IpPrefixSet&& other) noexcept = default;
    IpPrefixSet& operator=(const IpPrefixSet& other);
    IpPrefixSet& operator=(IpPrefixSet&& other) noexcept = default;
    ~IpPrefixSet() = default;

    // text: an address with an optional "/length"; IPv6 when it holds a ':'.
    AddResult add(std::string_view text, std::uint64_t payload, bool overwrite);

    // The payload of the longest prefix of the address's family that
    // contains it; an IPv4-mapped IPv6 address is an IPv6 address here.
    bool find(const boost::asio::ip::address& address, std::uint64_t* payload) const noexcept;

    // Adds every prefix of other with its payload, overwriting; false when a
    // prefix could not be stored, or when other is this set.
    bool copy_from(const IpPrefixSet& other);

    void clear() noexcept;
    bool empty() const noexcept;

private:
    static bool copy_tree(const PatriciaTree& from, std::unique_ptr<PatriciaTree>& to);

    std::unique_ptr<PatriciaTree> ipv4_tree;
    std::unique_ptr<PatriciaTree> ipv6_tree;
};

}  // namespace corvane

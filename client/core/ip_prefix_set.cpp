#include "client/core/ip_prefix_set.h"

#include <arpa/inet.h>

#include <cstring>
#include <new>
#include <optional>

namespace corvane {

namespace {

constexpr std::size_t kMaxAddressText = 1023;

// One to four decimal numbers of at most 255 separated by single dots;
// missing trailing numbers count as 0 ("172.16" is 172.16.0.0).
bool parse_ipv4(std::string_view text, std::uint8_t* bytes) {
    std::memset(bytes, 0, 4);
    std::size_t index = 0;
    std::size_t pos = 0;
    while (true) {
        if (index == 4 || pos == text.size()) {
            return false;  // a fifth number, or an empty number
        }
        unsigned value = 0;
        std::size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + static_cast<unsigned>(text[pos] - '0');
            if (value > 255) {
                return false;
            }
            ++pos;
            ++digits;
        }
        if (digits == 0) {
            return false;
        }
        bytes[index++] = static_cast<std::uint8_t>(value);
        if (pos == text.size()) {
            return true;
        }
        if (text[pos] != '.') {
            return false;
        }
        ++pos;
    }
}

bool parse_ipv6(std::string_view text, std::uint8_t* bytes) {
    char buffer[kMaxAddressText + 1];
    if (text.size() > kMaxAddressText || text.find('\0') != std::string_view::npos) {
        return false;
    }
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return inet_pton(AF_INET6, buffer, bytes) == 1;
}

// The prefix length must be a decimal number. Reading it the way atol does
// would turn a typo such as "/x" into /0, a prefix that holds every address.
std::optional<unsigned> parse_length(std::string_view text, unsigned max_bits) {
    if (text.empty()) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > max_bits) {
            return std::nullopt;
        }
    }
    return value;
}

std::optional<PatriciaTree::Prefix> parse_prefix(std::string_view text, bool& ipv6) {
    ipv6 = text.find(':') != std::string_view::npos;
    const unsigned max_bits = ipv6 ? 128 : 32;

    std::string_view address = text;
    unsigned length = max_bits;
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const auto length_text = text.substr(slash + 1);
        if (length_text.find('/') != std::string_view::npos) {
            return std::nullopt;
        }
        const auto parsed = parse_length(length_text, max_bits);
        if (!parsed) {
            return std::nullopt;
        }
        length = *parsed;
        address = text.substr(0, slash);
    }
    if (address.size() > kMaxAddressText) {
        return std::nullopt;
    }

    PatriciaTree::Prefix prefix;
    if (!(ipv6 ? parse_ipv6(address, prefix.bytes.data()) : parse_ipv4(address, prefix.bytes.data()))) {
        return std::nullopt;
    }
    // Only the leading `length` bits take part: "10.1.2.3/8" is "10.0.0.0/8".
    for (unsigned bit = length; bit < max_bits; ++bit) {
        prefix.bytes[bit >> 3] &= static_cast<std::uint8_t>(~(0x80u >> (bit & 7u)));
    }
    prefix.length = static_cast<std::uint16_t>(length);
    return prefix;
}

}  // namespace

IpPrefixSet::IpPrefixSet(const IpPrefixSet& other) {
    *this = other;
}

IpPrefixSet& IpPrefixSet::operator=(const IpPrefixSet& other) {
    if (this != &other) {
        clear();
        copy_from(other);
    }
    return *this;
}

IpPrefixSet::AddResult IpPrefixSet::add(std::string_view text, std::uint64_t payload, bool overwrite) {
    bool ipv6 = false;
    const auto prefix = parse_prefix(text, ipv6);
    if (!prefix) {
        return Invalid;
    }
    auto& tree = ipv6 ? ipv6_tree : ipv4_tree;
    if (!tree) {
        tree.reset(new (std::nothrow) PatriciaTree(ipv6 ? 128 : 32));
        if (!tree) {
            return NoMemory;
        }
    }
    switch (tree->insert(*prefix, payload, overwrite)) {
    case PatriciaTree::InsertResult::Added: return Added;
    case PatriciaTree::InsertResult::AlreadyPresent: return AlreadyPresent;
    case PatriciaTree::InsertResult::NoMemory: break;
    }
    return NoMemory;
}

bool IpPrefixSet::find(const boost::asio::ip::address& address, std::uint64_t* payload) const noexcept {
    if (address.is_v4()) {
        if (!ipv4_tree) {
            return false;
        }
        const auto bytes = address.to_v4().to_bytes();
        return ipv4_tree->find(bytes.data(), payload);
    }
    if (!ipv6_tree) {
        return false;
    }
    const auto bytes = address.to_v6().to_bytes();
    return ipv6_tree->find(bytes.data(), payload);
}

bool IpPrefixSet::copy_tree(const PatriciaTree& from, std::unique_ptr<PatriciaTree>& to) {
    if (from.empty()) {
        return true;
    }
    if (!to) {
        to.reset(new (std::nothrow) PatriciaTree(from.max_bits()));
        if (!to) {
            return false;
        }
    }
    bool stored = true;
    from.for_each([&](const PatriciaTree::Prefix& prefix, std::uint64_t payload) {
        if (to->insert(prefix, payload, true) == PatriciaTree::InsertResult::NoMemory) {
            stored = false;
        }
        return true;
    });
    return stored;
}

bool IpPrefixSet::copy_from(const IpPrefixSet& other) {
    if (this == &other) {
        return false;
    }
    bool stored = true;
    if (other.ipv4_tree) {
        stored = copy_tree(*other.ipv4_tree, ipv4_tree) && stored;
    }
    if (other.ipv6_tree) {
        stored = copy_tree(*other.ipv6_tree, ipv6_tree) && stored;
    }
    return stored;
}

void IpPrefixSet::clear() noexcept {
    ipv4_tree.reset();
    ipv6_tree.reset();
}

bool IpPrefixSet::empty() const noexcept {
    return (!ipv4_tree || ipv4_tree->empty()) && (!ipv6_tree || ipv6_tree->empty());
}

}  // namespace corvane

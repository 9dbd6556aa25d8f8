#pragma once
// A PATRICIA trie (path-compressed binary trie) of address prefixes of one
// family, each carrying a 64-bit payload. Keys are the leading bits of an
// address in network byte order; a lookup walks one path and returns the
// payload of the longest stored prefix that contains the address.
//
// Not thread-safe: lookups only read, so concurrent lookups are fine while
// nobody inserts.

#include <array>
#include <cstdint>
#include <memory>

namespace corvane {

class PatriciaTree {
public:
    static constexpr unsigned kMaxBytes = 16;

    struct Prefix {
        // Bits past `length` are always zero.
        std::array<std::uint8_t, kMaxBytes> bytes{};
        std::uint16_t length = 0;
    };

    enum class InsertResult { Added, AlreadyPresent, NoMemory };

    // max_bits: 32 for IPv4, 128 for IPv6.
    explicit PatriciaTree(unsigned max_bits);
    ~PatriciaTree();
    PatriciaTree(const PatriciaTree&) = delete;
    PatriciaTree& operator=(const PatriciaTree&) = delete;

    unsigned max_bits() const noexcept { return max_bits_; }
    bool empty() const noexcept { return prefix_count_ == 0; }

    // Stores the prefix, or replaces the payload of an equal one when
    // overwrite is set. A failed allocation leaves the tree unchanged.
    InsertResult insert(const Prefix& prefix, std::uint64_t payload, bool overwrite);

    // Longest-prefix match of a full-length address (max_bits / 8 bytes).
    // Allocates nothing.
    bool find(const std::uint8_t* address, std::uint64_t* payload) const noexcept;

    // Calls visit(prefix, payload) for every stored prefix, a node before its
    // subtrees; stops early when visit returns false. Returns false if it did.
    template <class Visit>
    bool for_each(Visit&& visit) const;

private:
    struct Node {
        Prefix prefix;
        std::uint64_t payload = 0;
        bool has_prefix = false;
        // The bit this node tests; equals the prefix length for prefix nodes.
        std::uint16_t bit = 0;
        Node* parent = nullptr;
        Node* left = nullptr;
        Node* right = nullptr;
    };

    static bool bit_set(const std::uint8_t* bytes, unsigned bit) noexcept {
        return (bytes[bit >> 3] & (0x80u >> (bit & 7u))) != 0;
    }
    static bool leading_bits_equal(const std::uint8_t* a, const std::uint8_t* b, unsigned bits) noexcept;
    static void destroy(Node* node) noexcept;

    template <class Visit>
    static bool visit_node(const Node* node, Visit& visit);

    unsigned max_bits_;
    Node* head_ = nullptr;
    std::size_t prefix_count_ = 0;
};

template <class Visit>
bool PatriciaTree::for_each(Visit&& visit) const {
    return visit_node(head_, visit);
}

template <class Visit>
bool PatriciaTree::visit_node(const Node* node, Visit& visit) {
    // The depth is bounded by the address length (at most 129 levels).
    if (node == nullptr) {
        return true;
    }
    if (node->has_prefix && !visit(node->prefix, node->payload)) {
        return false;
    }
    return visit_node(node->left, visit) && visit_node(node->right, visit);
}

}  // namespace corvane

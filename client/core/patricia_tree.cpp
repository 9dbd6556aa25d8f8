#include "client/core/patricia_tree.h"

#include <algorithm>
#include <new>

namespace corvane {

PatriciaTree::PatriciaTree(unsigned max_bits) : max_bits_(std::min(max_bits, kMaxBytes * 8)) {}

PatriciaTree::~PatriciaTree() {
    destroy(head_);
}

void PatriciaTree::destroy(Node* node) noexcept {
    if (node == nullptr) {
        return;
    }
    destroy(node->left);
    destroy(node->right);
    delete node;
}

bool PatriciaTree::leading_bits_equal(const std::uint8_t* a, const std::uint8_t* b, unsigned bits) noexcept {
    const unsigned whole = bits >> 3;
    for (unsigned i = 0; i < whole; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    const unsigned rest = bits & 7u;
    if (rest == 0) {
        return true;
    }
    const std::uint8_t mask = static_cast<std::uint8_t>(0xFFu << (8 - rest));
    return ((a[whole] ^ b[whole]) & mask) == 0;
}

PatriciaTree::InsertResult PatriciaTree::insert(const Prefix& prefix, std::uint64_t payload, bool overwrite) {
    const unsigned length = std::min<unsigned>(prefix.length, max_bits_);
    const std::uint8_t* address = prefix.bytes.data();

    // Both nodes an insertion may need are allocated before anything is
    // linked, so running out of memory leaves the tree as it was.
    std::unique_ptr<Node> fresh;
    std::unique_ptr<Node> glue;
    try {
        fresh = std::make_unique<Node>();
        glue = std::make_unique<Node>();
    } catch (const std::bad_alloc&) {
        return InsertResult::NoMemory;
    }
    fresh->prefix = prefix;
    fresh->prefix.length = static_cast<std::uint16_t>(length);
    fresh->has_prefix = true;
    fresh->bit = static_cast<std::uint16_t>(length);
    fresh->payload = payload;

    if (head_ == nullptr) {
        head_ = fresh.release();
        ++prefix_count_;
        return InsertResult::Added;
    }

    // Walk down to a prefix node at or below the new prefix's length, or to
    // the end of the path the address leads to.
    Node* node = head_;
    while (node->bit < length || !node->has_prefix) {
        Node* next = (node->bit < max_bits_ && bit_set(address, node->bit)) ? node->right : node->left;
        if (next == nullptr) {
            break;
        }
        node = next;
    }

    // The first bit at which the new prefix leaves the path's prefix.
    const std::uint8_t* found = node->prefix.bytes.data();
    const unsigned check_bit = std::min<unsigned>(node->bit, length);
    unsigned differ_bit = 0;
    while (differ_bit < check_bit) {
        const unsigned byte = differ_bit >> 3;
        const std::uint8_t diff = address[byte] ^ found[byte];
        if (diff == 0) {
            differ_bit = std::min(check_bit, (byte + 1) * 8);
            continue;
        }
        unsigned bit = byte * 8;
        for (std::uint8_t probe = 0x80; (diff & probe) == 0; probe >>= 1) {
            ++bit;
        }
        differ_bit = std::min(bit, check_bit);
        break;
    }

    Node* parent = node->parent;
    while (parent != nullptr && parent->bit >= differ_bit) {
        node = parent;
        parent = node->parent;
    }

    if (differ_bit == length && node->bit == length) {
        if (node->has_prefix) {
            if (overwrite) {
                node->payload = payload;
            }
            return InsertResult::AlreadyPresent;
        }
        // A branch node at exactly this length takes the prefix.
        node->prefix = fresh->prefix;
        node->payload = payload;
        node->has_prefix = true;
        ++prefix_count_;
        return InsertResult::Added;
    }

    Node* added = fresh.release();
    if (node->bit == differ_bit) {
        // The new prefix hangs below the node.
        added->parent = node;
        if (node->bit < max_bits_ && bit_set(address, node->bit)) {
            node->right = added;
        } else {
            node->left = added;
        }
    } else if (length == differ_bit) {
        // The new prefix becomes the node's parent. The node may be a branch
        // without prefix; the path's prefix tells on which side it lies.
        if (length < max_bits_ && bit_set(found, length)) {
            added->right = node;
        } else {
            added->left = node;
        }
        added->parent = node->parent;
        if (node->parent == nullptr) {
            head_ = added;
        } else if (node->parent->right == node) {
            node->parent->right = added;
        } else {
            node->parent->left = added;
        }
        node->parent = added;
    } else {
        // The paths part at differ_bit: a branch node without prefix joins them.
        Node* branch = glue.release();
        branch->bit = static_cast<std::uint16_t>(differ_bit);
        branch->parent = node->parent;
        if (differ_bit < max_bits_ && bit_set(address, differ_bit)) {
            branch->right = added;
            branch->left = node;
        } else {
            branch->right = node;
            branch->left = added;
        }
        added->parent = branch;
        if (node->parent == nullptr) {
            head_ = branch;
        } else if (node->parent->right == node) {
            node->parent->right = branch;
        } else {
            node->parent->left = branch;
        }
        node->parent = branch;
    }
    ++prefix_count_;
    return InsertResult::Added;
}

bool PatriciaTree::find(const std::uint8_t* address, std::uint64_t* payload) const noexcept {
    // Every prefix node on the path is a candidate; the deepest one that
    // really contains the address wins. At most max_bits + 1 candidates.
    const Node* candidates[kMaxBytes * 8 + 1];
    unsigned count = 0;

    const Node* node = head_;
    while (node != nullptr && node->bit < max_bits_) {
        if (node->has_prefix) {
            candidates[count++] = node;
        }
        node = bit_set(address, node->bit) ? node->right : node->left;
    }
    if (node != nullptr && node->has_prefix) {
        candidates[count++] = node;
    }

    while (count > 0) {
        const Node* candidate = candidates[--count];
        if (leading_bits_equal(candidate->prefix.bytes.data(), address, candidate->bit)) {
            if (payload != nullptr) {
                *payload = candidate->payload;
            }
            return true;
        }
    }
    return false;
}

}  // namespace corvane

#pragma once
// Domain templates ("a.b.c", or "*.b.c" for every subdomain of b.c) kept as
// a tree of labels from the top-level label down, each template with one
// shared payload. Callers hand find() the labels of a name as views into
// their own buffer; nothing is copied on a lookup.
//
// Threads: no lock of its own; the owner serialises add, find and the
// replacement of the whole tree. Payloads handed out outlive the tree.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <functional>

namespace corvane {

// True for "*." followed by one or more characters, none of them '*'.
bool is_subdomain_wildcard(const std::string& text);

namespace domain_name_tree_detail {
// Checks a template and logs why it is refused; false: refuse it.
bool accept_template(const std::string& domain);
// Splits at every dot, keeping empty parts ("" gives one empty label).
std::vector<std::string> split_labels(const std::string& domain);
}  // namespace domain_name_tree_detail

template <typename T>
class DomainNameTree {
public:
    struct LabelHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view label) const noexcept {
            return std::hash<std::string_view>{}(label);
        }
    };
    struct Node {
        std::unordered_map<std::string, Node, LabelHash, std::equal_to<>> children;
        std::shared_ptr<T> payload;
    };

    // The template's payload, made on first use; empty when the template is
    // refused (the reason is logged).
    std::shared_ptr<T> add(const std::string& domain) {
        if (!domain_name_tree_detail::accept_template(domain)) {
            return nullptr;
        }
        const auto labels = domain_name_tree_detail::split_labels(domain);
        Node* node = &root_;
        for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
            auto child = node->children.find(*it);
            if (child == node->children.end()) {
                child = node->children.emplace(*it, Node{}).first;
            }
            node = &child->second;
        }
        if (!node->payload) {
            node->payload = std::make_shared<T>();
        }
        return node->payload;
    }

    // The payload of the template covering the name whose labels stand in
    // [first, last), leftmost label first; empty when none covers it.
    template <typename It>
    std::shared_ptr<T> find(It first, It last) const {
        const Node* node = &root_;
        while (first != last) {
            --last;
            const std::string_view label(*last);
            const auto exact = find_child(*node, label);
            if (exact != nullptr) {
                node = exact;
                continue;
            }
            const auto wildcard = find_child(*node, std::string_view("*"));
            return wildcard != nullptr ? wildcard->payload : nullptr;
        }
        return node->payload;
    }

private:
    static const Node* find_child(const Node& node, std::string_view label) {
        const auto it = node.children.find(label);
        return it != node.children.end() ? &it->second : nullptr;
    }

    Node root_;
};

}  // namespace corvane

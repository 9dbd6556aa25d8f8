#pragma once
// The node tree of the proxy-rules push parser. The tokenizer hands each
// token to the root; a node consumes it, passes it to its open last child, or
// answers that it does not handle it so that its parent applies its own
// rules. A node is closed once its final token has been seen.
//
// One tree per parse, built and dropped on the caller's thread.

#include "client/apps/rules_tokenizer.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvane {

class Datacenters;
struct ProxyRule;

struct ParseResult {
    bool accepted = false;  // the token is valid where it arrived
    bool handled = false;   // this node dealt with the token
};

inline constexpr ParseResult kAccepted{true, true};
inline constexpr ParseResult kRejected{false, true};
inline constexpr ParseResult kNotHandled{false, false};

struct ParseContext {
    // "$name" -> values in definition order.
    std::unordered_map<std::u16string, std::vector<std::u16string>> variables;
    std::shared_ptr<Datacenters> datacenters;  // may be null

    // The values of a variable token; throws std::runtime_error when it is
    // undefined. Every value handed out counts against a budget that keeps a
    // text from multiplying itself through variables ("define { x: $x; }"
    // doubles x each time); running out throws std::runtime_error.
    const std::vector<std::u16string>& expand(std::u16string_view token);
    // Counts one value of the given length against that budget.
    void charge(std::size_t length);

    static constexpr std::size_t kExpansionBudget = std::size_t{1} << 22;
    std::size_t expansion_spent = 0;
};

class Expression {
public:
    explicit Expression(ParseContext* context) noexcept : context_(context) {}
    virtual ~Expression();
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;

    virtual ParseResult parse(TokenKind kind, std::u16string_view text) = 0;
    // Writes the node into the record; by default every child in order.
    virtual void export_to(ProxyRule& rule) const;

    bool closed() const noexcept { return closed_; }
    bool wants_whitespace() const noexcept { return wants_whitespace_; }

protected:
    // The first step most nodes share: while the last child is open, it gets
    // every token (whitespace is dropped unless it wants whitespace). Gives
    // the child's answer when it handled the token, nothing otherwise.
    std::optional<ParseResult> pass_to_open_child(TokenKind kind, std::u16string_view text);

    Expression* open_child() const noexcept;

    template <class Node, class... Args>
    Node& add_child(Args&&... args) {
        auto node = std::make_unique<Node>(context_, std::forward<Args>(args)...);
        Node& ref = *node;
        children_.push_back(std::move(node));
        return ref;
    }

    void export_children(ProxyRule& rule) const;

    bool closed_ = false;
    bool wants_whitespace_ = false;
    std::vector<std::unique_ptr<Expression>> children_;
    ParseContext* context_;
};

}  // namespace corvane

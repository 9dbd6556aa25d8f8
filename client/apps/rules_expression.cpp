/*
 * Holds the steps that parser nodes share: routing a token to the open last child, exporting
 * children in order, and expanding variables under a budget that lasts for the whole parse.
 */
#include "client/apps/rules_expression.h"

#include "client/apps/rules_text.h"

#include <stdexcept>

namespace corvane {

const std::vector<std::u16string>& ParseContext::expand(std::u16string_view token) {
    const auto found = variables.find(std::u16string(token));
    if (found == variables.end()) {
        throw std::runtime_error("Variable `" + rules_text::excerpt(token) + "` is undefined");
    }
    // Charging comes before the list is handed out, so a list that is too costly never reaches the
    // caller.
    for (const auto& value : found->second) {
        charge(value.size());
    }
    return found->second;
}

void ParseContext::charge(std::size_t length) {
    // A value costs its length plus a fixed share for the entry holding it.
    const std::size_t cost = length + 16;
    // The amount spent never exceeds the budget, so the subtraction cannot wrap. A value of five
    // characters costs 21 of the 4194304 units, and an empty one still costs 16.
    if (cost > kExpansionBudget - expansion_spent) {
        throw std::runtime_error("Variables expand to too many values");
    }
    expansion_spent += cost;
}

Expression::~Expression() = default;

void Expression::export_to(ProxyRule& rule) const {
    export_children(rule);
}

void Expression::export_children(ProxyRule& rule) const {
    for (const auto& child : children_) {
        child->export_to(rule);
    }
}

Expression* Expression::open_child() const noexcept {
    if (children_.empty() || children_.back()->closed()) {
        return nullptr;
    }
    return children_.back().get();
}

std::optional<ParseResult> Expression::pass_to_open_child(TokenKind kind, std::u16string_view text) {
    Expression* child = open_child();
    if (child == nullptr) {
        return std::nullopt;
    }
    if (kind == TokenKind::Whitespace && !child->wants_whitespace()) {
        return kAccepted;
    }
    const ParseResult result = child->parse(kind, text);
    if (result.handled) {
        return result;
    }
    // The child may have closed itself while declining; the caller now applies its own rules to
    // the same token.
    return std::nullopt;
}

}  // namespace corvane

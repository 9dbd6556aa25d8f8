#pragma once
// Bracket lists before a statement: "[off]", "[cdn]", "[dns]", "[launcher]",
// "[launcher enabled]" or "[]". One attribute per bracket pair.

#include "client/apps/rules_expression.h"

namespace corvane {

class Attribute final : public Expression {
public:
    using Expression::Expression;
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
};

namespace attribute {

// Closes on "]" without handling it, so that the enclosing list closes too.
class Flag : public Expression {
public:
    using Expression::Expression;
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
};

class Off final : public Flag {
public:
    using Flag::Flag;
    void export_to(ProxyRule& rule) const override;
};

class CDN final : public Flag {
public:
    using Flag::Flag;
    void export_to(ProxyRule& rule) const override;
};

class DNS final : public Flag {
public:
    using Flag::Flag;
    void export_to(ProxyRule& rule) const override;
};

class Launcher final : public Expression {
public:
    using Expression::Expression;
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
    void export_to(ProxyRule& rule) const override;

private:
    bool enabled_ = false;
};

}  // namespace attribute

}  // namespace corvane

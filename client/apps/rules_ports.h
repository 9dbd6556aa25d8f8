#pragma once
// remote_port and local_port values: ranges "N", "N-M", "from N", "to M",
// the two-bound forms optionally followed by "except P" or "except (P, Q)".

#include "client/apps/proxy_rule.h"
#include "client/apps/rules_expression.h"

#include <cstdint>

namespace corvane {

namespace kv_list {

enum class PortKind { Remote, Local };

class Ports final : public Expression {
public:
    Ports(ParseContext* context, PortKind kind);
    ParseResult parse(TokenKind kind, std::u16string_view text) override;

private:
    PortKind kind_;
};

class PortRange final : public Expression {
public:
    PortRange(ParseContext* context, PortKind kind) noexcept : Expression(context), kind_(kind) {}
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
    void export_to(ProxyRule& rule) const override;

private:
    ParseResult close() noexcept;

    PortKind kind_;
    PortRangeEntry entry_;
    std::uint8_t state_ = 0;
};

}  // namespace kv_list

}  // namespace corvane

#pragma once
// The blocks of statements: "{ key: value; ... }" of items with fixed keys,
// and "{ name: value, value; ... }" of variable definitions.

#include "client/apps/rules_expression.h"

#include <string>

namespace corvane {

namespace kv_list {

template <class Item>
class List final : public Expression {
public:
    using Expression::Expression;

    ParseResult parse(TokenKind kind, std::u16string_view text) override {
        if (auto result = pass_to_open_child(kind, text)) {
            return *result;
        }
        if (kind == TokenKind::CloseBrace) {
            // The statement closes on the same brace.
            closed_ = true;
            return kNotHandled;
        }
        if (kind == TokenKind::Word) {
            add_child<Item>(text);
            return kAccepted;
        }
        return kRejected;
    }
};

enum class KeyKind {
    File,
    DomainName,
    RemoteDc,
    RemoteIp,
    RemotePort,
    LocalPort,
    TcpBridges,
    UdpBridges,
    IcmpBridges,
    TcpConnectionRoutes,
    UdpConnectionRoutes,
    SemiAutoFs,
    Duration,
    Name,
    Alias,
    Unknown,
};

// "key: value;" — the key picks the value's class when the colon arrives.
class SystemItem final : public Expression {
public:
    SystemItem(ParseContext* context, std::u16string_view key);
    ParseResult parse(TokenKind kind, std::u16string_view text) override;

private:
    void create_value();

    KeyKind key_kind_;
    std::u16string key_;  // kept for unknown keys only
};

// "name[:] value, value;" of a define block. Each comma or semicolon ends a
// value; values append to the variable "$name".
class UserItem final : public Expression {
public:
    UserItem(ParseContext* context, std::u16string_view name);
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
    void commit();

private:
    std::u16string key_;  // "$" + name
    std::u16string pending_;
    bool colon_allowed_ = true;
};

}  // namespace kv_list

}  // namespace corvane

#pragma once
// The root of a proxy-rules tree and the statement nodes below it.

#include "client/apps/proxy_rule.h"
#include "client/apps/rules_expression.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace corvane {

class Root final : public Expression {
public:
    using Expression::Expression;
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
    // One record per top-level node, in text order.
    std::shared_ptr<ProxyRules> export_rules() const;

private:
    std::unique_ptr<Expression> make_statement(std::u16string_view keyword);

    bool in_comment_ = false;
};

// A statement node that adopts the attribute lists written before it.
class Statement : public Expression {
public:
    using Expression::Expression;
    void adopt(std::unique_ptr<Expression> attribute) { children_.push_back(std::move(attribute)); }

protected:
    // The block every statement but redirect ends with: tokens go to the
    // open item list first; "{" opens a list of `Item`s and "}" closes the
    // statement. Empty for a token left to the statement's header.
    template <class Item>
    std::optional<ParseResult> parse_block(TokenKind kind, std::u16string_view text);
};

class Default final : public Statement {
public:
    using Statement::Statement;
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
    void export_to(ProxyRule& rule) const override;
};

class Define final : public Statement {
public:
    using Statement::Statement;
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
    void export_to(ProxyRule& rule) const override;
};

// "tcp" or "udp" in a statement header.
class HasConnTransportInHeader {
public:
    // True when the word named a transport; throws when one was named before.
    bool parse_transport(std::u16string_view word);
    void export_transport(ProxyRule& rule) const;

private:
    std::uint8_t protocol_ = 0;
    bool protocol_set_ = false;
};

// "ipv4" or "ipv6" in a statement header.
class HasConnIPVersionInHeader {
public:
    bool parse_ip_version(std::u16string_view word);
    void export_ip_version(ProxyRule& rule) const;

private:
    std::uint8_t version_ = 0;
    bool version_set_ = false;
};

// proxify [tcp|udp] [ipv4|ipv6] [via N proto [and N proto]...] { items }
class Proxify final : public Statement, public HasConnTransportInHeader, public HasConnIPVersionInHeader {
public:
    using Statement::Statement;
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
    void export_to(ProxyRule& rule) const override;

private:
    std::uint8_t bridge_protocols_ = 0;  // ProxyRule::BridgeProtocol bits
    std::uint8_t tcp_bridges_ = 0;
    std::uint8_t udp_bridges_ = 0;
    std::uint8_t icmp_bridges_ = 0;
    std::uint8_t pending_count_ = 0;
    bool pending_set_ = false;
    // 0: header words; 1: after "via"/"and", a count is due; 2: its protocol is due.
    std::uint8_t header_state_ = 0;
};

// pass, drop, logconnection, logerror, forceregion: a transport and an IP
// version in the header, then a block.
class HasOnlyConnProtoInHeader : public Statement,
                                 public HasConnTransportInHeader,
                                 public HasConnIPVersionInHeader {
public:
    using Statement::Statement;
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
    void export_to(ProxyRule& rule) const override;
    virtual void set_rule_type(ProxyRule& rule) const = 0;
};

class Pass final : public HasOnlyConnProtoInHeader {
public:
    using HasOnlyConnProtoInHeader::HasOnlyConnProtoInHeader;
    void set_rule_type(ProxyRule& rule) const override { rule.type = RuleType::Pass; }
};

class Drop final : public HasOnlyConnProtoInHeader {
public:
    using HasOnlyConnProtoInHeader::HasOnlyConnProtoInHeader;
    void set_rule_type(ProxyRule& rule) const override { rule.type = RuleType::Drop; }
};

class LogConnection final : public HasOnlyConnProtoInHeader {
public:
    using HasOnlyConnProtoInHeader::HasOnlyConnProtoInHeader;
    void set_rule_type(ProxyRule& rule) const override { rule.type = RuleType::LogConnection; }
    void export_to(ProxyRule& rule) const override;
};

class LogError final : public HasOnlyConnProtoInHeader {
public:
    using HasOnlyConnProtoInHeader::HasOnlyConnProtoInHeader;
    void set_rule_type(ProxyRule& rule) const override { rule.type = RuleType::LogError; }
};

class ForceRegion final : public HasOnlyConnProtoInHeader {
public:
    using HasOnlyConnProtoInHeader::HasOnlyConnProtoInHeader;
    void set_rule_type(ProxyRule& rule) const override { rule.type = RuleType::ForceRegion; }
};

// redirect <source> to <destination>; — whitespace matters here, so the
// word "to" after a blank switches from the source to the destination.
class Redirect final : public Statement {
public:
    explicit Redirect(ParseContext* context) noexcept : Statement(context) { wants_whitespace_ = true; }
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
    void export_to(ProxyRule& rule) const override;

private:
    std::string source_;
    std::string destination_;
    bool destination_side_ = false;
    bool after_whitespace_ = false;
};

// A statement with an unknown keyword: skipped up to the first "}" and
// reported in its record.
class UnknownExpr final : public Statement {
public:
    UnknownExpr(ParseContext* context, std::u16string_view keyword);
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
    void export_to(ProxyRule& rule) const override;

private:
    std::string keyword_;
};

}  // namespace corvane

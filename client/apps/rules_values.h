#pragma once
// Values of "key: value;" items: each takes its tokens up to the ";", checks
// them and later writes itself into the statement's record.

#include "client/apps/proxy_rule.h"
#include "client/apps/rules_expression.h"
#include "client/core/ip_prefix_set.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

namespace kv_list {

// Comma-separated entries; each is the concatenation of its tokens' texts.
// A variable replaces the entry in progress with the variable's values.
class StringList : public Expression {
public:
    explicit StringList(ParseContext* context) : Expression(context), entries_(1) {}
    ParseResult parse(TokenKind kind, std::u16string_view text) override;

protected:
    // The first entry into the record's text, made when missing.
    void export_first(std::unique_ptr<std::string>& text) const;

    std::vector<std::u16string> entries_;
};

// file: process-name masks; a later file item of the block replaces them.
class Files final : public StringList {
public:
    using StringList::StringList;
    void export_to(ProxyRule& rule) const override;
};

// domain_name: names add up over the items of a block.
class DomainNames final : public StringList {
public:
    using StringList::StringList;
    void export_to(ProxyRule& rule) const override;
};

// name: the first entry is the destination server's name.
class DSName final : public StringList {
public:
    using StringList::StringList;
    void export_to(ProxyRule& rule) const override;
};

// alias: the first entry is the destination server's alias.
class DSAlias final : public StringList {
public:
    using StringList::StringList;
    void export_to(ProxyRule& rule) const override;
};

// remote_dc: datacenter ids or "all".
class RemoteDatacenters final : public Expression {
public:
    using Expression::Expression;
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
    void export_to(ProxyRule& rule) const override;
    void add(std::u16string_view text);

private:
    std::vector<std::shared_ptr<Datacenter>> datacenters_;
    bool all_ = false;
};

// remote_ip: address prefixes.
class RemoteIpRanges final : public Expression {
public:
    using Expression::Expression;
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
    void export_to(ProxyRule& rule) const override;
    void commit();

private:
    void add(std::u16string_view text);

    IpPrefixSet prefixes_;
    std::u16string pending_;
};

enum class BridgeKey { Tcp, Udp, Icmp };

// tcp_bridges, udp_bridges, icmp_bridges: one count.
class BridgesNumber final : public Expression {
public:
    BridgesNumber(ParseContext* context, BridgeKey key) noexcept : Expression(context), key_(key) {}
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
    void export_to(ProxyRule& rule) const override;

private:
    BridgeKey key_;
    std::uint8_t count_ = 0;
    bool count_set_ = false;
};

enum class ConnectionKey { Tcp, Udp };

// tcp_connection_routes, udp_connection_routes: "N tcp, M udp".
class ConnectionRoutesNumber final : public Expression {
public:
    ConnectionRoutesNumber(ParseContext* context, ConnectionKey key) noexcept : Expression(context), key_(key) {}
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
    void export_to(ProxyRule& rule) const override;

private:
    ConnectionKey key_;
    std::optional<std::uint8_t> tcp_routes_;
    std::optional<std::uint8_t> udp_routes_;
    std::optional<std::uint8_t> pending_;
};

// semi_auto_fs: "true" or "false".
class Boolean final : public Expression {
public:
    using Expression::Expression;
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
    void export_to(ProxyRule& rule) const override;

private:
    bool value_ = false;
};

// duration: "90s", "5m", "2h"; the last one counts.
class Duration final : public Expression {
public:
    using Expression::Expression;
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
    void export_to(ProxyRule& rule) const override;

private:
    std::optional<std::uint64_t> seconds_;
};

// Any other key: skipped up to ";" and reported in the record.
class Unknown final : public Expression {
public:
    Unknown(ParseContext* context, std::u16string_view key);
    ParseResult parse(TokenKind kind, std::u16string_view text) override;
    void export_to(ProxyRule& rule) const override;

private:
    std::string key_;
};

}  // namespace kv_list

}  // namespace corvane

/*
 * Turns the tokens inside a statement's braces into value nodes or variable definitions. In a
 * block with fixed keys, an item looks its key up at once but creates the value node at the colon,
 * and that node then takes the tokens up to its semicolon. In a define block, an item writes its
 * values straight into the shared parse context while the text is being read, so a variable must
 * be defined before the text that uses it.
 */
#include "client/apps/rules_lists.h"

#include "client/apps/rules_ports.h"
#include "client/apps/rules_values.h"

#include <utility>

namespace corvane {

namespace kv_list {

namespace {

struct KeyName {
    std::u16string_view word;
    KeyKind kind;
};

constexpr KeyName kKeys[] = {
    {u"file", KeyKind::File},
    {u"domain_name", KeyKind::DomainName},
    {u"remote_dc", KeyKind::RemoteDc},
    {u"remote_ip", KeyKind::RemoteIp},
    {u"remote_port", KeyKind::RemotePort},
    {u"local_port", KeyKind::LocalPort},
    {u"tcp_bridges", KeyKind::TcpBridges},
    {u"udp_bridges", KeyKind::UdpBridges},
    {u"icmp_bridges", KeyKind::IcmpBridges},
    {u"tcp_connection_routes", KeyKind::TcpConnectionRoutes},
    {u"udp_connection_routes", KeyKind::UdpConnectionRoutes},
    {u"semi_auto_fs", KeyKind::SemiAutoFs},
    {u"duration", KeyKind::Duration},
    {u"name", KeyKind::Name},
    {u"alias", KeyKind::Alias},
};

KeyKind key_kind(std::u16string_view word) noexcept {
    for (const auto& key : kKeys) {
        if (key.word == word) {
            return key.kind;
        }
    }
    // An unlisted key is no error here: the item gets an Unknown value node that is given the key.
    return KeyKind::Unknown;
}

}  // namespace

// --- SystemItem ---

SystemItem::SystemItem(ParseContext* context, std::u16string_view key)
    : Expression(context), key_kind_(key_kind(key)) {
    if (key_kind_ == KeyKind::Unknown) {
        key_ = key;
    }
}

ParseResult SystemItem::parse(TokenKind kind, std::u16string_view text) {
    if (auto result = pass_to_open_child(kind, text)) {
        return *result;
    }
    if (children_.empty()) {
        if (kind == TokenKind::Colon) {
            create_value();
            return kAccepted;
        }
        return kRejected;
    }
    if (children_.back()->closed()) {
        // The value ended with its ";": this token is the list's.
        closed_ = true;
        // In "file: a; name: b;" the item for file stays open after its semicolon and closes only
        // when "name" arrives, which the list then uses to start the next item.
        return kNotHandled;
    }
    return kRejected;
}

void SystemItem::create_value() {
    switch (key_kind_) {
    case KeyKind::File: add_child<Files>(); break;
    case KeyKind::DomainName: add_child<DomainNames>(); break;
    case KeyKind::RemoteDc: add_child<RemoteDatacenters>(); break;
    case KeyKind::RemoteIp: add_child<RemoteIpRanges>(); break;
    case KeyKind::RemotePort: add_child<Ports>(PortKind::Remote); break;
    case KeyKind::LocalPort: add_child<Ports>(PortKind::Local); break;
    case KeyKind::TcpBridges: add_child<BridgesNumber>(BridgeKey::Tcp); break;
    case KeyKind::UdpBridges: add_child<BridgesNumber>(BridgeKey::Udp); break;
    case KeyKind::IcmpBridges: add_child<BridgesNumber>(BridgeKey::Icmp); break;
    case KeyKind::TcpConnectionRoutes: add_child<ConnectionRoutesNumber>(ConnectionKey::Tcp); break;
    case KeyKind::UdpConnectionRoutes: add_child<ConnectionRoutesNumber>(ConnectionKey::Udp); break;
    case KeyKind::SemiAutoFs: add_child<Boolean>(); break;
    case KeyKind::Duration: add_child<Duration>(); break;
    case KeyKind::Name: add_child<DSName>(); break;
    case KeyKind::Alias: add_child<DSAlias>(); break;
    case KeyKind::Unknown: add_child<Unknown>(key_); break;
    }
}

// --- UserItem ---

UserItem::UserItem(ParseContext* context, std::u16string_view name) : Expression(context), key_(u"$") {
    key_ += name;
}

ParseResult UserItem::parse(TokenKind kind, std::u16string_view text) {
    switch (kind) {
    case TokenKind::Comma:
        commit();
        return kAccepted;
    case TokenKind::Colon:
        if (!colon_allowed_) {
            return kRejected;
        }
        colon_allowed_ = false;
        return kAccepted;
    case TokenKind::Semicolon:
        commit();
        closed_ = true;
        return kAccepted;
    case TokenKind::Escape:
        // Plain whitespace is dropped before it gets here, so an escape token is what puts a space
        // into a value.
        pending_ += u' ';
        return kAccepted;
    case TokenKind::Variable: {
        // Read by index: "x: $x;" appends to the very list being read.
        const auto& values = context_->expand(text);
        // The count is fixed first because a self-reference grows the list during the loop: with
        // $x holding a and b, "x: $x;" leaves a, b, a, b.
        const std::size_t count = values.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The value is copied before commit() appends, since appending may move the list's
            // storage.
            pending_ = values[i];
            commit();
        }
        return kAccepted;
    }
    default:
        pending_ += text;
        return kAccepted;
    }
}

void UserItem::commit() {
    // The separator after a variable finds nothing pending and adds no empty value. A name that
    // never gets a value stays undefined.
    if (pending_.empty()) {
        return;
    }
    context_->variables[key_].push_back(std::move(pending_));
    // A moved-from string has unspecified content, so it is emptied explicitly.
    pending_.clear();
}

}  // namespace kv_list

}  // namespace corvane

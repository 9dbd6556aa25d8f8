#include "client/apps/rules_values.h"

#include "client/apps/rules_numbers.h"
#include "client/apps/rules_text.h"
#include "client/core/datacenter_catalog.h"
#include "client/log/log.h"

#include <stdexcept>

namespace corvane {

namespace kv_list {

namespace {

RouteNumbers& numbers_of(ProxyRule& rule) {
    if (!rule.numbers) {
        rule.numbers = std::make_unique<RouteNumbers>();
    }
    return *rule.numbers;
}

std::vector<std::string>& messages_of(ProxyRule& rule) {
    if (!rule.messages) {
        rule.messages = std::make_unique<std::vector<std::string>>();
    }
    return *rule.messages;
}

}  // namespace

// --- string lists: file, domain_name, name, alias ---

ParseResult StringList::parse(TokenKind kind, std::u16string_view text) {
    switch (kind) {
    case TokenKind::Comma:
        entries_.emplace_back();
        break;
    case TokenKind::Semicolon:
        closed_ = true;
        break;
    case TokenKind::Escape:
        entries_.back() += u' ';
        break;
    case TokenKind::Variable: {
        const auto& values = context_->expand(text);
        entries_.pop_back();
        entries_.insert(entries_.end(), values.begin(), values.end());
        if (entries_.empty()) {
            entries_.emplace_back();
        }
        break;
    }
    default:
        entries_.back() += text;
        break;
    }
    return kAccepted;
}

void Files::export_to(ProxyRule& rule) const {
    rule.files.clear();
    rule.files.reserve(entries_.size());
    for (const auto& entry : entries_) {
        rule.files.emplace_back(rules_text::lower_case(entry));
    }
}

void DomainNames::export_to(ProxyRule& rule) const {
    if (!rule.domain_names) {
        rule.domain_names = std::make_unique<std::vector<std::string>>();
    }
    for (const auto& entry : entries_) {
        rule.domain_names->push_back(rules_text::to_utf8(entry));
    }
}

void StringList::export_first(std::unique_ptr<std::string>& text) const {
    if (!text) {
        text = std::make_unique<std::string>();
    }
    *text = rules_text::to_utf8(entries_.front());
}

void DSName::export_to(ProxyRule& rule) const {
    export_first(rule.ds_name);
}

void DSAlias::export_to(ProxyRule& rule) const {
    export_first(rule.ds_alias);
}

// --- remote_dc ---

ParseResult RemoteDatacenters::parse(TokenKind kind, std::u16string_view text) {
    switch (kind) {
    case TokenKind::Comma:
        return kAccepted;
    case TokenKind::Semicolon:
        closed_ = true;
        return kAccepted;
    case TokenKind::Word:
    case TokenKind::Number:
        add(text);
        return kAccepted;
    case TokenKind::Variable:
        for (const auto& value : context_->expand(text)) {
            add(value);
        }
        return kAccepted;
    default:
        return kRejected;
    }
}

void RemoteDatacenters::add(std::u16string_view text) {
    if (text == u"all") {
        all_ = true;
        return;
    }
    std::uint64_t id = 0;
    if (!rules_text::parse_decimal(text, 0xFFFFFFFF, id)) {
        throw std::invalid_argument("Bad datacenter ID: " + rules_text::excerpt(text));
    }
    if (!context_->datacenters) {
        throw std::logic_error("Datacenterts is undefined");
    }
    auto datacenter = find_datacenter(*context_->datacenters, static_cast<std::uint32_t>(id));
    if (!datacenter) {
        if (Log::enabled()) {
            Log::error(boost::format("Datacenter #%1% not found") % id);
        }
        return;
    }
    datacenters_.push_back(std::move(datacenter));
}

void RemoteDatacenters::export_to(ProxyRule& rule) const {
    rule.all_remote_dcs = all_;
    rule.remote_dcs = datacenters_;
}

// --- remote_ip ---

ParseResult RemoteIpRanges::parse(TokenKind kind, std::u16string_view text) {
    switch (kind) {
    case TokenKind::Colon:
    case TokenKind::Dot:
    case TokenKind::Slash:
    case TokenKind::Word:
    case TokenKind::Number:
        pending_ += text;
        return kAccepted;
    case TokenKind::Comma:
        commit();
        return kAccepted;
    case TokenKind::Semicolon:
        commit();
        closed_ = true;
        return kAccepted;
    case TokenKind::Variable:
        for (const auto& value : context_->expand(text)) {
            add(value);
        }
        return kAccepted;
    default:
        return kRejected;
    }
}

void RemoteIpRanges::commit() {
    if (pending_.empty()) {
        return;
    }
    add(pending_);
    pending_.clear();
}

void RemoteIpRanges::add(std::u16string_view text) {
    if (text.empty()) {
        return;
    }
    const std::string prefix = rules_text::to_utf8(text);
    if (prefixes_.add(prefix, 0, false) == IpPrefixSet::Invalid) {
        throw std::invalid_argument("Bad IP-range: " + rules_text::excerpt(text));
    }
}

void RemoteIpRanges::export_to(ProxyRule& rule) const {
    if (!rule.remote_ip_ranges) {
        rule.remote_ip_ranges = std::make_unique<IpPrefixSet>();
    }
    *rule.remote_ip_ranges = prefixes_;
}

// --- tcp_bridges, udp_bridges, icmp_bridges ---

ParseResult BridgesNumber::parse(TokenKind kind, std::u16string_view text) {
    if (kind == TokenKind::Semicolon) {
        closed_ = true;
        return kAccepted;
    }
    if (kind != TokenKind::Number) {
        return kRejected;
    }
    const std::uint8_t count = to_uint8(text);
    if (count_set_) {
        throw std::invalid_argument("Number of bridge has been already defined");
    }
    count_ = count;
    count_set_ = true;
    return kAccepted;
}

void BridgesNumber::export_to(ProxyRule& rule) const {
    // An item without a count ("tcp_bridges: ;") has nothing to say and
    // leaves the record's numbers as they are.
    if (!count_set_) {
        return;
    }
    RouteNumbers& numbers = numbers_of(rule);
    switch (key_) {
    case BridgeKey::Tcp:
        if (numbers.has_tcp_bridges) {
            throw std::logic_error("Allow only one default value for number of TCP bridges");
        }
        numbers.has_tcp_bridges = true;
        numbers.tcp_bridges = count_;
        break;
    case BridgeKey::Udp:
        if (numbers.has_udp_bridges) {
            throw std::logic_error("Allow only one default value for number of UDP bridges");
        }
        numbers.has_udp_bridges = true;
        numbers.udp_bridges = count_;
        break;
    case BridgeKey::Icmp:
        numbers.icmp_bridges = count_;
        break;
    }
}

// --- tcp_connection_routes, udp_connection_routes ---

ParseResult ConnectionRoutesNumber::parse(TokenKind kind, std::u16string_view text) {
    switch (kind) {
    case TokenKind::Semicolon:
        closed_ = true;
        return kAccepted;
    case TokenKind::Comma:
        return kAccepted;
    case TokenKind::Number:
        if (pending_) {
            throw std::invalid_argument("Number of bridges has been already defined");
        }
        pending_ = to_uint8(text);
        return kAccepted;
    case TokenKind::Word:
        if (!pending_) {
            throw std::invalid_argument("Number of bridges has not been defined");
        }
        // An exchange, not a copy: naming a protocol twice hands its earlier
        // count back to the pending slot.
        if (text == u"tcp") {
            std::swap(pending_, tcp_routes_);
        } else if (text == u"udp") {
            std::swap(pending_, udp_routes_);
        } else {
            throw std::invalid_argument("Unknown protocol");
        }
        return kAccepted;
    default:
        return kRejected;
    }
}

void ConnectionRoutesNumber::export_to(ProxyRule& rule) const {
    RouteNumbers& numbers = numbers_of(rule);
    if (!tcp_routes_ && !udp_routes_) {
        throw std::logic_error("No connection routes defined");
    }
    const std::pair<std::uint8_t, std::uint8_t> routes{tcp_routes_.value_or(0), udp_routes_.value_or(0)};
    if (key_ == ConnectionKey::Tcp) {
        if (numbers.has_tcp_connection_routes) {
            throw std::logic_error("TCP connection routes has been already defined");
        }
        numbers.has_tcp_connection_routes = true;
        numbers.tcp_connection_routes = routes;
    } else {
        if (numbers.has_udp_connection_routes) {
            throw std::logic_error("UDP connection routes has been already defined");
        }
        numbers.has_udp_connection_routes = true;
        numbers.udp_connection_routes = routes;
    }
}

// --- semi_auto_fs ---

ParseResult Boolean::parse(TokenKind kind, std::u16string_view text) {
    if (kind == TokenKind::Semicolon) {
        closed_ = true;
        return kAccepted;
    }
    if (kind != TokenKind::Word) {
        return kRejected;
    }
    if (text == u"true") {
        value_ = true;
    } else if (text == u"false") {
        value_ = false;
    } else {
        throw std::invalid_argument("Invalid boolean value: " + rules_text::excerpt(text));
    }
    return kAccepted;
}

void Boolean::export_to(ProxyRule& rule) const {
    numbers_of(rule).semi_auto_fs = value_;
}

// --- duration ---

ParseResult Duration::parse(TokenKind kind, std::u16string_view text) {
    if (kind == TokenKind::Semicolon) {
        closed_ = true;
        return kAccepted;
    }
    if (kind != TokenKind::Duration) {
        return kRejected;
    }
    const std::uint64_t count = to_uint32(text.substr(0, text.size() - 1));
    const char16_t unit = text.back();
    const std::uint64_t scale = unit == u'h' ? 3600 : unit == u'm' ? 60 : 1;
    seconds_ = count * scale;
    return kAccepted;
}

void Duration::export_to(ProxyRule& rule) const {
    if (!seconds_) {
        throw std::logic_error("No duration to export");
    }
    rule.duration = seconds_;
}

// --- unknown keys ---

Unknown::Unknown(ParseContext* context, std::u16string_view key)
    : Expression(context), key_(rules_text::excerpt(key)) {}

ParseResult Unknown::parse(TokenKind kind, std::u16string_view) {
    if (kind == TokenKind::Semicolon) {
        closed_ = true;
    }
    return kAccepted;
}

void Unknown::export_to(ProxyRule& rule) const {
    messages_of(rule).push_back("Unknown key: " + key_);
}

}  // namespace kv_list

}  // namespace corvane

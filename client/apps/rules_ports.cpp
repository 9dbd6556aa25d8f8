/*
 * Reads a comma-separated list of port ranges and adds each range to the record's remote or local
 * ports. The outer node keeps one open range at a time, and that range runs a small state machine
 * over its tokens. A comma or semicolon closes the range, which declines it so that the outer node
 * can start the next range or end the value.
 */
#include "client/apps/rules_ports.h"

#include "client/apps/rules_numbers.h"

namespace corvane {

namespace kv_list {

Ports::Ports(ParseContext* context, PortKind kind) : Expression(context), kind_(kind) {
    // The first range is open from the start, so an empty value fails: the range rejects a
    // semicolon in state 0.
    add_child<PortRange>(kind_);
}

ParseResult Ports::parse(TokenKind kind, std::u16string_view text) {
    if (auto result = pass_to_open_child(kind, text)) {
        return *result;
    }
    if (kind == TokenKind::Comma) {
        // The new range must receive at least one port, so a trailing comma as in "80, ;" is
        // rejected.
        add_child<PortRange>(kind_);
        return kAccepted;
    }
    if (kind == TokenKind::Semicolon) {
        closed_ = true;
        return kAccepted;
    }
    return kRejected;
}

ParseResult PortRange::close() noexcept {
    // The comma or semicolon is the enclosing value's to act on.
    closed_ = true;
    return kNotHandled;
}

ParseResult PortRange::parse(TokenKind kind, std::u16string_view text) {
    const bool number = kind == TokenKind::Number;
    const bool separator = kind == TokenKind::Comma || kind == TokenKind::Semicolon;
    // The state says what has been read so far. "1000-2000 except (1080, 1090)" goes 0, 1, 2, 3,
    // 6, 7, 8, 7, 8, 9, and the next separator closes it with 1080 and 1090 excluded. Separators
    // end a range only in states 1, 3 and 9, where it is complete.
    switch (state_) {
    case 0:
        if (number) {
            entry_.first = to_port(text);
            state_ = 1;
            return kAccepted;
        }
        if (kind == TokenKind::Word && text == u"from") {
            state_ = 4;
            return kAccepted;
        }
        if (kind == TokenKind::Word && text == u"to") {
            state_ = 5;
            return kAccepted;
        }
        return kRejected;
    case 1:
        if (kind == TokenKind::Minus) {
            state_ = 2;
            return kAccepted;
        }
        if (separator) {
            // A single port becomes a range of one: "443" gives first and last 443. State 1 has no
            // way to "except", so exclusions need a range with two bounds.
            entry_.last = entry_.first;
            return close();
        }
        return kRejected;
    case 2:
        if (number) {
            entry_.last = to_port(text);
            state_ = 3;
            return kAccepted;
        }
        return kRejected;
    case 3:
        if (kind == TokenKind::Word && text == u"except") {
            state_ = 6;
            return kAccepted;
        }
        return separator ? close() : kRejected;
    case 4:
        if (number) {
            entry_.first = to_port(text);
            // "from 1024" gives 1024 to 65535, and "to 1023" below gives 0 to 1023; both then
            // share state 3 with the "N-M" form.
            entry_.last = 65535;
            state_ = 3;
            return kAccepted;
        }
        return kRejected;
    case 5:
        if (number) {
            entry_.first = 0;
            entry_.last = to_port(text);
            state_ = 3;
            return kAccepted;
        }
        return kRejected;
    case 6:
        if (number) {
            entry_.excluded.push_back(to_port(text));
            state_ = 9;
            return kAccepted;
        }
        if (kind == TokenKind::OpenParenthesis) {
            state_ = 7;
            return kAccepted;
        }
        return kRejected;
    case 7:
        if (number) {
            entry_.excluded.push_back(to_port(text));
            state_ = 8;
            return kAccepted;
        }
        // A number must follow the opening parenthesis and each comma, so "()" and "(80,)" are
        // rejected.
        return kRejected;
    case 8:
        if (kind == TokenKind::Comma) {
            state_ = 7;
            return kAccepted;
        }
        if (kind == TokenKind::CloseParenthesis) {
            state_ = 9;
            return kAccepted;
        }
        return kRejected;
    case 9:
        return separator ? close() : kRejected;
    default:
        return kRejected;
    }
}

void PortRange::export_to(ProxyRule& rule) const {
    if (kind_ == PortKind::Remote) {
        rule.remote_ports.push_back(entry_);
        return;
    }
    // The local list is created by the first local range, and later ranges append to it, also
    // those from a repeated key.
    if (!rule.local_ports) {
        rule.local_ports = std::make_unique<std::vector<PortRangeEntry>>();
    }
    rule.local_ports->push_back(entry_);
}

}  // namespace kv_list

}  // namespace corvane

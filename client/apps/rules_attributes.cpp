/*
 * Reads one bracket list and turns it into flags on a rule record. The list adds a child node for
 * the word it meets; that child closes on the closing bracket but declines it, so the list closes
 * on the same token. Records are touched only at export, which is also when a repeated attribute
 * is found.
 */
#include "client/apps/rules_attributes.h"

#include "client/apps/proxy_rule.h"

#include <stdexcept>

namespace corvane {

ParseResult Attribute::parse(TokenKind kind, std::u16string_view text) {
    if (auto result = pass_to_open_child(kind, text)) {
        return *result;
    }
    if (kind == TokenKind::CloseBracket) {
        closed_ = true;
        return kAccepted;
    }
    if (kind != TokenKind::Word) {
        return kRejected;
    }
    // A second word never gets here, because the open child answers it first: "[cdn dns]" is
    // rejected by the CDN node.
    if (text == u"off") {
        add_child<attribute::Off>();
    } else if (text == u"cdn") {
        add_child<attribute::CDN>();
    } else if (text == u"dns") {
        add_child<attribute::DNS>();
    } else if (text == u"launcher") {
        add_child<attribute::Launcher>();
    } else {
        return kRejected;
    }
    return kAccepted;
}

namespace attribute {

ParseResult Flag::parse(TokenKind kind, std::u16string_view) {
    if (kind == TokenKind::CloseBracket) {
        closed_ = true;
        return kNotHandled;
    }
    return kRejected;
}

void Off::export_to(ProxyRule& rule) const {
    // Setting the flag twice changes nothing, so a repeated "[off]" needs no check.
    rule.off = true;
}

void CDN::export_to(ProxyRule& rule) const {
    // One statement can own several lists, so "[cdn] [cdn]" gets this far and throws on the
    // second.
    if (rule.cdn) {
        throw std::logic_error("The rule already has attribute `cdn`");
    }
    rule.cdn = true;
}

void DNS::export_to(ProxyRule& rule) const {
    if (rule.dns) {
        throw std::logic_error("The rule already has attribute `dns`");
    }
    rule.dns = true;
}

ParseResult Launcher::parse(TokenKind kind, std::u16string_view text) {
    if (kind == TokenKind::CloseBracket) {
        closed_ = true;
        return kNotHandled;
    }
    if (kind == TokenKind::Word && text == u"enabled") {
        enabled_ = true;
        return kAccepted;
    }
    return kRejected;
}

void Launcher::export_to(ProxyRule& rule) const {
    if (rule.launcher) {
        throw std::logic_error("The rule already has attribute `launcher`");
    }
    rule.launcher = true;
    // "[launcher]" alone records the attribute with enabled false.
    rule.launcher_enabled = enabled_;
}

}  // namespace attribute

}  // namespace corvane

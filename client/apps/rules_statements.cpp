/*
 * Sorts top-level tokens into statements, lets each statement read its header and block, and
 * finally writes one record per top-level node. The root strips comments and line feeds, passes
 * the rest to the open node, and starts a new statement only when the last has closed. Most
 * statements offer a token to their block first and treat what is left as a header word. Parsing
 * fills the nodes and the shared variables; records are filled afterwards, in text order, so an
 * error raised by an export appears only once the whole text has parsed.
 */
#include "client/apps/rules_statements.h"

#include "client/apps/rules_attributes.h"
#include "client/apps/rules_lists.h"
#include "client/apps/rules_numbers.h"
#include "client/apps/rules_text.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace corvane {

namespace {

bool is(std::u16string_view text, std::u16string_view word) noexcept {
    return text == word;
}

struct HeaderWord {
    std::u16string_view word;
    std::uint8_t value;
};

// A header word that picks the value of a slot a statement fills once: true
// when the word is one of `choices`; throws `repeated` when the slot was
// filled before.
bool take_header_word(std::u16string_view word, std::initializer_list<HeaderWord> choices, std::uint8_t& slot,
                      bool& slot_set, const char* repeated) {
    const auto chosen = std::find_if(choices.begin(), choices.end(),
                                     [&](const HeaderWord& choice) { return is(word, choice.word); });
    // An unlisted word returns false even when the slot is filled, so the caller can try it
    // against another set of choices.
    if (chosen == choices.end()) {
        return false;
    }
    // Naming the same choice twice counts as a repeat too: "tcp tcp" throws just as "tcp udp"
    // does.
    if (slot_set) {
        throw std::invalid_argument(repeated);
    }
    slot = chosen->value;
    slot_set = true;
    return true;
}

}  // namespace

// --- Root ---

ParseResult Root::parse(TokenKind kind, std::u16string_view text) {
    // Comments run to the end of the line wherever they start, and line
    // feeds never reach a statement.
    if (in_comment_) {
        if (kind == TokenKind::Newline) {
            in_comment_ = false;
        }
        return kAccepted;
    }
    if (kind == TokenKind::Comment) {
        in_comment_ = true;
        return kAccepted;
    }
    if (kind == TokenKind::Newline) {
        return kAccepted;
    }
    // An open statement gets the token before the root looks at it, so a keyword inside a block or
    // header never starts a new statement.
    if (auto result = pass_to_open_child(kind, text)) {
        return *result;
    }
    switch (kind) {
    case TokenKind::OpenBracket:
        add_child<Attribute>();
        return kAccepted;
    case TokenKind::Whitespace:
        return kAccepted;
    case TokenKind::Word: {
        auto statement = make_statement(text);
        // The cast is unchecked: whatever make_statement() returns must derive from Statement.
        auto& adopter = static_cast<Statement&>(*statement);
        // The bracket lists written right before the keyword belong to it.
        while (!children_.empty() && dynamic_cast<Attribute*>(children_.back().get()) != nullptr) {
            // Lists are taken from the end, the one nearest the keyword first, until an earlier
            // statement or the start of the text is met. They have all closed by now, so they take
            // no tokens from the statement that adopts them.
            adopter.adopt(std::move(children_.back()));
            children_.pop_back();
        }
        // The statement is added only after the loop; added earlier, it would be the last child
        // and hide the bracket lists from the test above.
        children_.push_back(std::move(statement));
        return kAccepted;
    }
    default:
        return kRejected;
    }
}

std::unique_ptr<Expression> Root::make_statement(std::u16string_view keyword) {
    if (is(keyword, u"default")) return std::make_unique<Default>(context_);
    if (is(keyword, u"define")) return std::make_unique<Define>(context_);
    if (is(keyword, u"proxify")) return std::make_unique<Proxify>(context_);
    if (is(keyword, u"drop")) return std::make_unique<Drop>(context_);
    if (is(keyword, u"pass")) return std::make_unique<Pass>(context_);
    if (is(keyword, u"redirect")) return std::make_unique<Redirect>(context_);
    if (is(keyword, u"logconnection")) return std::make_unique<LogConnection>(context_);
    if (is(keyword, u"logerror")) return std::make_unique<LogError>(context_);
    if (is(keyword, u"forceregion")) return std::make_unique<ForceRegion>(context_);
    // An unknown keyword still gets a node, so parsing goes on and the record can carry a message
    // about it.
    return std::make_unique<UnknownExpr>(context_, keyword);
}

std::shared_ptr<ProxyRules> Root::export_rules() const {
    auto rules = std::make_shared<ProxyRules>();
    rules->reserve(children_.size());
    for (const auto& node : children_) {
        auto rule = std::make_shared<ProxyRule>();
        rules->push_back(rule);
        // An exception from any node drops the records built so far, so the caller gets all of
        // them or none.
        node->export_to(*rule);
        // Bracket lists at the end of the text have no statement to go to:
        // their record keeps the unknown type and says why.
        if (dynamic_cast<const Attribute*>(node.get()) != nullptr) {
            if (!rule->messages) {
                rule->messages = std::make_unique<std::vector<std::string>>();
            }
            rule->messages->push_back("Attribute list without rule");
        }
    }
    return rules;
}

// --- the block of a statement ---

template <class Item>
std::optional<ParseResult> Statement::parse_block(TokenKind kind, std::u16string_view text) {
    // Once the block is open, its list answers everything except the brace that ends it, so header
    // words are possible only before the block.
    if (auto result = pass_to_open_child(kind, text)) {
        return result;
    }
    if (kind == TokenKind::OpenBrace) {
        add_child<kv_list::List<Item>>();
        return kAccepted;
    }
    if (kind == TokenKind::CloseBrace) {
        // One closing brace can close three nodes in turn: the last item, the list and this
        // statement. The first two decline it, and it is accepted here.
        closed_ = true;
        return kAccepted;
    }
    // Nothing here means the token belongs to the header, which each statement reads by its own
    // rules.
    return std::nullopt;
}

// --- Default, Define ---

ParseResult Default::parse(TokenKind kind, std::u16string_view text) {
    // This statement has no header words, so whatever stands between the keyword and its block is
    // rejected.
    return parse_block<kv_list::SystemItem>(kind, text).value_or(kRejected);
}

void Default::export_to(ProxyRule& rule) const {
    rule.type = RuleType::Default;
    export_children(rule);
}

ParseResult Define::parse(TokenKind kind, std::u16string_view text) {
    return parse_block<kv_list::UserItem>(kind, text).value_or(kRejected);
}

void Define::export_to(ProxyRule& rule) const {
    rule.type = RuleType::Define;
    // The definitions went into the parse context while the text was read, and their items write
    // nothing to the record.
    export_children(rule);
}

// --- Header words ---

bool HasConnTransportInHeader::parse_transport(std::u16string_view word) {
    // 6 and 17 are the IP protocol numbers of TCP and UDP.
    return take_header_word(word, {{u"tcp", 6}, {u"udp", 17}}, protocol_, protocol_set_,
                            "Protocol has been already defined");
}

void HasConnTransportInHeader::export_transport(ProxyRule& rule) const {
    // Without a transport word the record's protocol fields are left as they were.
    if (protocol_set_) {
        rule.has_protocol = true;
        rule.protocol = protocol_;
    }
}

bool HasConnIPVersionInHeader::parse_ip_version(std::u16string_view word) {
    return take_header_word(word, {{u"ipv4", 4}, {u"ipv6", 6}}, version_, version_set_,
                            "IP version has been already defined");
}

void HasConnIPVersionInHeader::export_ip_version(ProxyRule& rule) const {
    if (version_set_) {
        // A version word sets both flags, exactly one of them to true; without one neither flag is
        // touched here.
        rule.ipv4 = version_ == 4;
        rule.ipv6 = version_ == 6;
    }
}

// --- Proxify ---

ParseResult Proxify::parse(TokenKind kind, std::u16string_view text) {
    if (auto result = parse_block<kv_list::SystemItem>(kind, text)) {
        return *result;
    }
    switch (kind) {
    case TokenKind::Word:
        // State 0 takes header words, state 1 waits for a bridge count and state 2 for that
        // count's protocol. In "proxify udp via 2 tcp and 1 icmp", "udp" is the transport, 2 and
        // "tcp" set the TCP bridges, and "and" leads to one ICMP bridge.
        if (header_state_ == 0) {
            if (parse_transport(text) || parse_ip_version(text)) {
                return kAccepted;
            }
            if (is(text, u"via")) {
                header_state_ = 1;
                return kAccepted;
            }
            if (is(text, u"and")) {
                header_state_ = 1;
                // Only "and" allows another count. A second "via" leaves the flag set, so the
                // number after it throws.
                pending_set_ = false;
                return kAccepted;
            }
            return kRejected;
        }
        if (header_state_ == 2) {
            // The word now names a bridge protocol, not the connection's transport, so "tcp" is
            // fine here even when the header has already said "tcp". Naming a protocol again
            // replaces its count.
            if (is(text, u"tcp")) {
                bridge_protocols_ |= ProxyRule::TcpBridge;
                tcp_bridges_ = pending_count_;
            } else if (is(text, u"udp")) {
                bridge_protocols_ |= ProxyRule::UdpBridge;
                udp_bridges_ = pending_count_;
            } else if (is(text, u"icmp")) {
                bridge_protocols_ |= ProxyRule::IcmpBridge;
                icmp_bridges_ = pending_count_;
            } else {
                throw std::invalid_argument("Unknown bridge protocol: " + rules_text::excerpt(text));
            }
            header_state_ = 0;
            return kAccepted;
        }
        return kRejected;
    case TokenKind::Number:
        if (header_state_ != 1) {
            return kRejected;
        }
        if (pending_set_) {
            throw std::invalid_argument("Number of bridges has been already defined");
        }
        pending_count_ = kv_list::to_uint8(text);
        pending_set_ = true;
        header_state_ = 2;
        return kAccepted;
    default:
        return kRejected;
    }
}

void Proxify::export_to(ProxyRule& rule) const {
    rule.type = RuleType::Proxify;
    export_transport(rule);
    rule.bridge_protocols = bridge_protocols_;
    rule.tcp_bridge_count = tcp_bridges_;
    rule.udp_bridge_count = udp_bridges_;
    rule.icmp_bridge_count = icmp_bridges_;
    export_ip_version(rule);
    // Children come last, so whatever the block writes is applied after the header's values.
    export_children(rule);
}

// --- pass, drop, logconnection, logerror, forceregion ---

ParseResult HasOnlyConnProtoInHeader::parse(TokenKind kind, std::u16string_view text) {
    if (auto result = parse_block<kv_list::SystemItem>(kind, text)) {
        return *result;
    }
    if (kind == TokenKind::Word && (parse_transport(text) || parse_ip_version(text))) {
        return kAccepted;
    }
    return kRejected;
}

void HasOnlyConnProtoInHeader::export_to(ProxyRule& rule) const {
    // The shared export leaves the rule type to the concrete statement and does the rest itself.
    set_rule_type(rule);
    export_transport(rule);
    export_ip_version(rule);
    export_children(rule);
}

void LogConnection::export_to(ProxyRule& rule) const {
    HasOnlyConnProtoInHeader::export_to(rule);
    // The duration comes from the block, so it can be checked only after the base export has
    // written the children.
    if (!rule.duration) {
        throw std::invalid_argument("Rule logconnection must have duration");
    }
}

// --- redirect ---

ParseResult Redirect::parse(TokenKind kind, std::u16string_view text) {
    if (auto result = pass_to_open_child(kind, text)) {
        return *result;
    }
    // The flag describes just the token before this one, so it is read and cleared each time, and
    // only a whitespace token sets it again.
    const bool after_whitespace = after_whitespace_;
    after_whitespace_ = false;
    switch (kind) {
    case TokenKind::Semicolon:
        // Both names are checked at the semicolon, the only token that ends the statement.
        // "redirect to b;" fails here because "to" switches sides before any source was read.
        if (source_.empty()) {
            throw std::invalid_argument("Source domain name is not defined");
        }
        if (destination_.empty()) {
            throw std::invalid_argument("Destination domain name is not defined");
        }
        closed_ = true;
        return kAccepted;
    case TokenKind::Whitespace:
        after_whitespace_ = true;
        return kAccepted;
    case TokenKind::Word:
        // "to" separates the names only right after whitespace; otherwise it is part of a name.
        if (after_whitespace && is(text, u"to")) {
            destination_side_ = true;
            return kAccepted;
        }
        break;
    default:
        break;
    }
    // A name may arrive as several tokens, which are joined without the whitespace between them.
    // For "redirect a to b;" the source becomes "a" and the destination "b".
    rules_text::append_utf8(destination_side_ ? destination_ : source_, text);
    return kAccepted;
}

void Redirect::export_to(ProxyRule& rule) const {
    rule.type = RuleType::Redirect;
    if (!rule.redirect) {
        rule.redirect = std::make_unique<RedirectDomains>();
    }
    rule.redirect->source = source_;
    rule.redirect->destination = destination_;
    export_children(rule);
}

// --- unknown statements ---

UnknownExpr::UnknownExpr(ParseContext* context, std::u16string_view keyword)
    : Statement(context), keyword_(rules_text::excerpt(keyword)) {}

ParseResult UnknownExpr::parse(TokenKind kind, std::u16string_view) {
    // The first closing brace ends the statement, since opening braces are not counted. Everything
    // before it is accepted unread, so the content of an unknown block cannot cause a syntax
    // error.
    if (kind == TokenKind::CloseBrace) {
        closed_ = true;
    }
    return kAccepted;
}

void UnknownExpr::export_to(ProxyRule& rule) const {
    rule.type = RuleType::Unknown;
    if (!rule.messages) {
        rule.messages = std::make_unique<std::vector<std::string>>();
    }
    rule.messages->push_back("Unknown rule: " + keyword_);
    // Its attributes are not exported: the statement is not understood.
}

}  // namespace corvane

#include "client/apps/rules_tokenizer.h"

namespace corvane {

namespace {

// Only ASCII letters and digits count; lower-casing ran before.
bool is_letter(char16_t c) noexcept {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool is_digit(char16_t c) noexcept {
    return c >= u'0' && c <= u'9';
}

bool is_word_part(char16_t c) noexcept {
    return is_letter(c) || is_digit(c) || c == u'_';
}

TokenKind single_kind(char16_t c) noexcept {
    switch (c) {
    case u',': return TokenKind::Comma;
    case u':': return TokenKind::Colon;
    case u';': return TokenKind::Semicolon;
    case u'.': return TokenKind::Dot;
    case u'-': return TokenKind::Minus;
    case u'_': return TokenKind::Underscore;
    case u'*': return TokenKind::Asterisk;
    case u'/': return TokenKind::Slash;
    case u'{': return TokenKind::OpenBrace;
    case u'}': return TokenKind::CloseBrace;
    case u'(': return TokenKind::OpenParenthesis;
    case u')': return TokenKind::CloseParenthesis;
    case u'[': return TokenKind::OpenBracket;
    case u']': return TokenKind::CloseBracket;
    case u' ':
    case u'\r':
    case u'\t': return TokenKind::Whitespace;
    case u'\n': return TokenKind::Newline;
    default: return TokenKind::Other;
    }
}

}  // namespace

bool RulesTokenizer::next(Token& token) noexcept {
    if (pos_ >= text_.size()) {
        return false;
    }
    const std::size_t start = pos_;
    const char16_t c = text_[pos_++];
    const auto more = [this](auto accept) {
        while (pos_ < text_.size() && accept(text_[pos_])) {
            ++pos_;
        }
    };

    if (is_letter(c)) {
        more(is_word_part);
        token.kind = TokenKind::Word;
    } else if (is_digit(c)) {
        more(is_digit);
        token.kind = TokenKind::Number;
        if (pos_ < text_.size() && (text_[pos_] == u's' || text_[pos_] == u'm' || text_[pos_] == u'h')) {
            ++pos_;
            token.kind = TokenKind::Duration;
        }
    } else if (c == u'$') {
        if (pos_ < text_.size() && is_letter(text_[pos_])) {
            more(is_word_part);
        }
        token.kind = TokenKind::Variable;
    } else if (c == u'\\') {
        if (pos_ < text_.size() && text_[pos_] == u' ') {
            ++pos_;
        }
        token.kind = TokenKind::Escape;
    } else if (c == u'/' && pos_ < text_.size() && text_[pos_] == u'/') {
        ++pos_;
        token.kind = TokenKind::Comment;
    } else {
        token.kind = single_kind(c);
    }
    token.text = text_.substr(start, pos_ - start);
    return true;
}

}  // namespace corvane

#pragma once
// Cuts a lower-cased proxy-rules text into tokens: at each position the
// longest prefix that belongs to a token class; when it belongs to several,
// the smallest kind wins.

#include <cstdint>
#include <string_view>

namespace corvane {

enum class TokenKind : std::uint8_t {
    Comma = 1,
    Colon = 2,
    Semicolon = 3,
    Dot = 4,
    Minus = 5,
    Underscore = 6,
    Asterisk = 7,
    Slash = 8,
    OpenBrace = 9,
    CloseBrace = 10,
    OpenParenthesis = 11,
    CloseParenthesis = 12,
    OpenBracket = 13,
    CloseBracket = 14,
    Whitespace = 15,  // one space, CR or tab
    Escape = 16,      // "\" or "\ "
    None = 17,
    Comment = 18,     // "//"
    Newline = 19,     // LF
    Word = 20,        // letter (letter | digit | "_")*
    Variable = 21,    // "$" or "$" letter (letter | digit | "_")*
    Duration = 22,    // digits followed by "s", "m" or "h"
    Number = 23,      // digits
    Other = 24,       // any other single code unit
};

struct Token {
    TokenKind kind = TokenKind::None;
    std::u16string_view text;
};

class RulesTokenizer {
public:
    // The text must already be lower case and outlive the tokenizer.
    explicit RulesTokenizer(std::u16string_view text) noexcept : text_(text) {}

    // The next token; false at the end of the text.
    bool next(Token& token) noexcept;

private:
    std::u16string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace corvane

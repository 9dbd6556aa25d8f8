#include "client/apps/rules_text.h"

#include <QChar>
#include <QString>

namespace corvane {

namespace rules_text {

std::u16string lower_case(std::u16string_view text) {
    std::u16string lowered(text);
    for (char16_t& unit : lowered) {
        if (unit < 0x80) {
            if (unit >= u'A' && unit <= u'Z') {
                unit = static_cast<char16_t>(unit + (u'a' - u'A'));
            }
        } else {
            // Surrogate halves come back unchanged.
            unit = static_cast<char16_t>(QChar::toLower(static_cast<char32_t>(unit)));
        }
    }
    return lowered;
}

void append_utf8(std::string& out, std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
}

std::string to_utf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    append_utf8(out, text);
    return out;
}

std::string excerpt(std::u16string_view token) {
    if (token.size() <= kExcerptLength) {
        return to_utf8(token);
    }
    std::size_t cut = kExcerptLength;
    if (token[cut - 1] >= 0xD800 && token[cut - 1] <= 0xDBFF) {
        --cut;  // keep a surrogate pair whole
    }
    return to_utf8(token.substr(0, cut)) + "... (" + std::to_string(token.size()) + " characters)";
}

std::u16string from_utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdU16String();
}

bool parse_decimal(std::u16string_view text, std::uint64_t max, std::uint64_t& value) noexcept {
    if (text.empty()) {
        return false;
    }
    std::uint64_t result = 0;
    for (char16_t unit : text) {
        if (unit < u'0' || unit > u'9') {
            return false;
        }
        result = result * 10 + static_cast<std::uint64_t>(unit - u'0');
        if (result > max) {
            return false;  // also stops before the multiplication could wrap
        }
    }
    value = result;
    return true;
}

}  // namespace rules_text

}  // namespace corvane

#include "client/platform/base/wide_text.h"

#include <QString>

namespace corvane {

std::wstring to_wide(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toStdWString();
}

std::string to_utf8(std::wstring_view text) {
    return QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

std::string low_bytes(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        out.push_back(static_cast<char>(static_cast<unsigned char>(c & 0xFF)));
    }
    return out;
}

std::u16string to_utf16(std::wstring_view text) {
    return QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size())).toStdU16String();
}

std::wstring from_utf16(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toStdWString();
}

}  // namespace corvane

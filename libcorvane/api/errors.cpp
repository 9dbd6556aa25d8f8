#include "libcorvane/api/errors.h"

#include <array>

namespace libcorvane {
namespace {

constexpr const char* kUndefinedText = "String description of the error is not defined";

struct CodeText {
    int code;
    const char* text;
};

constexpr CodeText kTexts[] = {
#define CORVANE_ERROR_CODE_TEXT(name, code, text) {code, text},
    CORVANE_ERROR_CODES(CORVANE_ERROR_CODE_TEXT)
#undef CORVANE_ERROR_CODE_TEXT
};

constexpr std::array<const char*, kLastErrorCode + 1> make_table() {
    std::array<const char*, kLastErrorCode + 1> table{};
    for (auto& t : table) {
        t = kUndefinedText;
    }
    for (const auto& entry : kTexts) {
        table[entry.code] = entry.text;
    }
    return table;
}

constexpr bool ascending_within_range() {
    int previous = -1;
    for (const auto& entry : kTexts) {
        if (entry.code <= previous || entry.code > kLastErrorCode) {
            return false;
        }
        previous = entry.code;
    }
    return true;
}
static_assert(ascending_within_range(), "each code once, in order, within 0..kLastErrorCode");

constexpr auto kTable = make_table();

}  // namespace

const char* error_text(int code) noexcept {
    if (code < 0 || code > kLastErrorCode) {
        return kUndefinedText;
    }
    return kTable[code];
}

}  // namespace libcorvane

const char* corvane_error_to_string(int code) {
    return libcorvane::error_text(code);
}

const char* corvane_get_error_string(int code) {
    return libcorvane::error_text(code);
}

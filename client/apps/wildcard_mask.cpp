#include "client/apps/wildcard_mask.h"

#include <algorithm>
#include <stdexcept>

namespace corvane {

namespace {

constexpr char16_t kAsterisk = u'*';

}  // namespace

WildcardMask::WildcardMask(std::u16string text) {
    parse(std::move(text));
}

WildcardMask::WildcardMask(const WildcardMask& other) : mask_(other.mask_) {
    set_views();
}

WildcardMask::WildcardMask(WildcardMask&& other) noexcept : mask_(std::move(other.mask_)) {
    set_views();
    other.mask_.clear();
    other.set_views();
}

WildcardMask& WildcardMask::operator=(const WildcardMask& other) {
    if (this != &other) {
        mask_ = other.mask_;
        set_views();
    }
    return *this;
}

WildcardMask& WildcardMask::operator=(WildcardMask&& other) noexcept {
    if (this != &other) {
        mask_ = std::move(other.mask_);
        set_views();
        other.mask_.clear();
        other.set_views();
    }
    return *this;
}

void WildcardMask::parse(std::u16string text) {
    if (std::count(text.begin(), text.end(), kAsterisk) > 1) {
        // Each code unit keeps its low byte: ASCII survives, the rest garbles.
        std::string shown;
        shown.reserve(text.size());
        for (char16_t unit : text) {
            shown.push_back(static_cast<char>(unit & 0xFF));
        }
        throw std::logic_error("Multiple asterisk (*) is not supported: " + shown);
    }
    mask_ = std::move(text);
    set_views();
}

void WildcardMask::set_views() noexcept {
    const std::u16string_view whole(mask_);
    const auto star = whole.find(kAsterisk);
    if (star == std::u16string_view::npos) {
        prefix_ = whole;
        suffix_ = {};
    } else {
        prefix_ = whole.substr(0, star);
        suffix_ = whole.substr(star + 1);
    }
}

bool WildcardMask::matches(std::u16string_view text) const noexcept {
    return text.starts_with(prefix_) && text.ends_with(suffix_);
}

}  // namespace corvane

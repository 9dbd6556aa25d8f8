#pragma once
// A process-name pattern with at most one '*': the part before it must begin
// the tested text and the part after it must end it. Both tests run on the
// whole text independently, so "ab*ba" matches "aba". Comparison is exact per
// 16-bit code unit; callers lower-case both sides for case-insensitivity.
//
// A value type: immutable after construction apart from assignment, so masks
// may be read from several threads at once.

#include <string>
#include <string_view>

namespace corvane {

class WildcardMask {
public:
    // Throws std::logic_error when the text holds more than one '*'.
    explicit WildcardMask(std::u16string text);

    WildcardMask(const WildcardMask& other);
    WildcardMask(WildcardMask&& other) noexcept;
    WildcardMask& operator=(const WildcardMask& other);
    WildcardMask& operator=(WildcardMask&& other) noexcept;
    ~WildcardMask() = default;

    // Allocates nothing.
    bool matches(std::u16string_view text) const noexcept;

    const std::u16string& text() const noexcept { return mask_; }

private:
    // Takes over an accepted text and points the views into it.
    void parse(std::u16string text);
    void set_views() noexcept;

    std::u16string mask_;
    // Views into mask_; rebuilt whenever mask_ changes, never copied.
    std::u16string_view prefix_;
    std::u16string_view suffix_;
};

}  // namespace corvane

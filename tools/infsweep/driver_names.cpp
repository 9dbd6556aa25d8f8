/*
 * Searches a buffer for four byte patterns: two names, each in 8-bit and UTF-16 form. A cheap
 * two-byte test picks candidate places, sixteen at once with SSE2, and name_at compares whole
 * names only there. The scalar loop applies the same test to the tail, or to everything without
 * SSE2, so both builds agree.
 */
#include "tools/infsweep/driver_names.h"

#include <array>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Corvane {

namespace {

// Correct for ASCII only, where the high byte of each unit is zero.
std::string utf16le(std::string_view ascii) {
    std::string units;
    for (char c : ascii) {
        units.push_back(c);
        units.push_back('\0');
    }
    return units;
}

struct Name {
    std::string bytes;
    bool even_offsets_only;
};

const std::array<Name, 4>& names() {
    static const std::array<Name, 4> table{{
        {"Corvane Game Booster", false},
        {utf16le("Corvane Game Booster"), true},
        {"Corvane NDIS LightWeight Filter", false},
        {utf16le("Corvane NDIS LightWeight Filter"), true},
    }};
    return table;
}

// Every name starts with "Corvane ": 'C', then a blank 7 bytes on in 8-bit
// form or a 'v' 6 bytes on in UTF-16. Places that show both are rare, and
// only there are the names compared.
constexpr std::size_t kProbeReach = 7;

bool name_at(std::string_view content, std::size_t at) {
    const auto rest = content.substr(at);
    for (const auto& name : names()) {
        if ((!name.even_offsets_only || at % 2 == 0) && rest.starts_with(name.bytes)) {
            return true;
        }
    }
    return false;
}

bool could_start_name(std::string_view content, std::size_t at) {
    // The bound keeps at + 7 readable and loses no match, as the shortest name takes 20 bytes.
    return content[at] == 'C' && at + kProbeReach < content.size() &&
           (content[at + 7] == ' ' || content[at + 6] == 'v');
}

}  // namespace

bool holds_driver_name(std::span<const std::byte> bytes) {
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::size_t at = 0;
#if defined(__SSE2__)
    // Sixteen places at a time.
    const __m128i first = _mm_set1_epi8('C');
    const __m128i blank = _mm_set1_epi8(' ');
    const __m128i vee = _mm_set1_epi8('v');
    // The furthest load ends at at + 22, hence the margin. With 40 bytes, blocks start at 0 and
    // 16, and the scalar loop resumes at 32.
    for (; at + 16 + kProbeReach <= content.size(); at += 16) {
        const auto* p = content.data() + at;
        const __m128i c = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), first);
        const __m128i b = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 7)), blank);
        const __m128i v = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 6)), vee);
        // Each set bit is a candidate, taken lowest first and then cleared. name_at reads from the
        // whole content, so a name may run past its block.
        for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(c, _mm_or_si128(b, v)))); mask != 0;
             mask &= mask - 1) {
            if (name_at(content, at + static_cast<std::size_t>(__builtin_ctz(mask)))) {
                return true;
            }
        }
    }
#endif
    for (; at < content.size(); ++at) {
        if (could_start_name(content, at) && name_at(content, at)) {
            return true;
        }
    }
    return false;
}

}  // namespace Corvane

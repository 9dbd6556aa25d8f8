#include "libcorvane/catalog/country_table.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace libcorvane {
namespace {

struct CountryEntry {
    const char* code;
    std::uint8_t continent;
};

// clang-format off
constexpr CountryEntry kCountries[] = {
    // North America
    {"AG", 1}, {"AI", 1}, {"AN", 1}, {"AW", 1}, {"BB", 1}, {"BL", 1}, {"BM", 1}, {"BQ", 1},
    {"BS", 1}, {"BZ", 1}, {"CA", 1}, {"CR", 1}, {"CU", 1}, {"CW", 1}, {"DM", 1}, {"DO", 1},
    {"GD", 1}, {"GL", 1}, {"GP", 1}, {"GT", 1}, {"HN", 1}, {"HT", 1}, {"JM", 1}, {"KN", 1},
    {"KY", 1}, {"LC", 1}, {"MF", 1}, {"MQ", 1}, {"MS", 1}, {"MX", 1}, {"NI", 1}, {"PA", 1},
    {"PM", 1}, {"PR", 1}, {"SV", 1}, {"SX", 1}, {"TC", 1}, {"TT", 1}, {"UM", 1}, {"US", 1},
    {"VC", 1}, {"VG", 1}, {"VI", 1},
    // South America
    {"AR", 2}, {"BO", 2}, {"BR", 2}, {"CL", 2}, {"CO", 2}, {"EC", 2}, {"FK", 2}, {"GF", 2},
    {"GY", 2}, {"PE", 2}, {"PY", 2}, {"SR", 2}, {"UY", 2}, {"VE", 2},
    // Europe
    {"AD", 4}, {"AL", 4}, {"AT", 4}, {"AX", 4}, {"BA", 4}, {"BE", 4}, {"BG", 4}, {"BY", 4},
    {"CH", 4}, {"CZ", 4}, {"DE", 4}, {"DK", 4}, {"EE", 4}, {"ES", 4}, {"FI", 4}, {"FO", 4},
    {"FR", 4}, {"GB", 4}, {"GG", 4}, {"GI", 4}, {"GR", 4}, {"HR", 4}, {"HU", 4}, {"IE", 4},
    {"IM", 4}, {"IS", 4}, {"IT", 4}, {"JE", 4}, {"LI", 4}, {"LT", 4}, {"LU", 4}, {"LV", 4},
    {"MC", 4}, {"MD", 4}, {"ME", 4}, {"MK", 4}, {"MT", 4}, {"NL", 4}, {"NO", 4}, {"PL", 4},
    {"PT", 4}, {"RO", 4}, {"RS", 4}, {"RU", 4}, {"SE", 4}, {"SI", 4}, {"SJ", 4}, {"SK", 4},
    {"SM", 4}, {"UA", 4}, {"VA", 4}, {"XK", 4},
    // Asia
    {"AE", 8}, {"AF", 8}, {"AM", 8}, {"AZ", 8}, {"BD", 8}, {"BH", 8}, {"BN", 8}, {"BT", 8},
    {"CC", 8}, {"CN", 8}, {"CX", 8}, {"CY", 8}, {"GE", 8}, {"HK", 8}, {"ID", 8}, {"IL", 8},
    {"IN", 8}, {"IO", 8}, {"IQ", 8}, {"IR", 8}, {"JO", 8}, {"JP", 8}, {"KG", 8}, {"KH", 8},
    {"KP", 8}, {"KR", 8}, {"KW", 8}, {"KZ", 8}, {"LA", 8}, {"LB", 8}, {"LK", 8}, {"MM", 8},
    {"MN", 8}, {"MO", 8}, {"MV", 8}, {"MY", 8}, {"NP", 8}, {"OM", 8}, {"PH", 8}, {"PK", 8},
    {"PS", 8}, {"QA", 8}, {"SA", 8}, {"SG", 8}, {"SY", 8}, {"TH", 8}, {"TJ", 8}, {"TL", 8},
    {"TM", 8}, {"TR", 8}, {"TW", 8}, {"UZ", 8}, {"VN", 8}, {"XD", 8}, {"XE", 8}, {"XS", 8},
    {"XX", 8}, {"YE", 8},
    // Africa
    {"AO", 16}, {"BF", 16}, {"BI", 16}, {"BJ", 16}, {"BW", 16}, {"CD", 16}, {"CF", 16}, {"CG", 16},
    {"CI", 16}, {"CM", 16}, {"CV", 16}, {"DJ", 16}, {"DZ", 16}, {"EG", 16}, {"EH", 16}, {"ER", 16},
    {"ET", 16}, {"GA", 16}, {"GH", 16}, {"GM", 16}, {"GN", 16}, {"GQ", 16}, {"GW", 16}, {"KE", 16},
    {"KM", 16}, {"LR", 16}, {"LS", 16}, {"LY", 16}, {"MA", 16}, {"MG", 16}, {"ML", 16}, {"MR", 16},
    {"MU", 16}, {"MW", 16}, {"MZ", 16}, {"NA", 16}, {"NE", 16}, {"NG", 16}, {"RE", 16}, {"RW", 16},
    {"SC", 16}, {"SD", 16}, {"SH", 16}, {"SL", 16}, {"SN", 16}, {"SO", 16}, {"SS", 16}, {"ST", 16},
    {"SZ", 16}, {"TD", 16}, {"TG", 16}, {"TN", 16}, {"TZ", 16}, {"UG", 16}, {"YT", 16}, {"ZA", 16},
    {"ZM", 16}, {"ZW", 16},
    // Oceania
    {"AS", 32}, {"AU", 32}, {"CK", 32}, {"FJ", 32}, {"FM", 32}, {"GU", 32}, {"KI", 32}, {"MH", 32},
    {"MP", 32}, {"NC", 32}, {"NF", 32}, {"NR", 32}, {"NU", 32}, {"NZ", 32}, {"PF", 32}, {"PG", 32},
    {"PN", 32}, {"PW", 32}, {"SB", 32}, {"TK", 32}, {"TO", 32}, {"TV", 32}, {"VU", 32}, {"WF", 32},
    {"WS", 32},
};
// clang-format on

// First letter in the low byte, as the catalog packs a user's country code.
std::uint16_t key_of(std::string_view code) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(code[0]) |
                                      (static_cast<unsigned char>(code[1]) << 8));
}

const std::unordered_map<std::uint16_t, std::uint8_t>& table() {
    static const std::unordered_map<std::uint16_t, std::uint8_t> countries = [] {
        std::unordered_map<std::uint16_t, std::uint8_t> map;
        map.reserve(std::size(kCountries));
        for (const auto& entry : kCountries) {
            const std::string_view code(entry.code);
            if (code.size() != 2) {
                throw std::invalid_argument("Bad country code: " + std::string(code));
            }
            map.emplace(key_of(code), entry.continent);
        }
        return map;
    }();
    return countries;
}

}  // namespace

std::uint8_t country_code_to_continent(std::string_view code) {
    if (code.size() != 2) {
        return 0;
    }
    const std::uint16_t key = key_of(code);
    if (key == 0) {
        return 0;
    }
    const auto& countries = table();
    const auto it = countries.find(key);
    return it == countries.end() ? 0 : it->second;
}

}  // namespace libcorvane

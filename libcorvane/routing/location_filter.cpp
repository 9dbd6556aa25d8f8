/*
 * Decides whether a bridge's continent qualifies for a set of wanted continents, and gives
 * continents their two-letter names. The direct answers come first: no filter, a bridge on a
 * wanted continent, or one on the user's own. Only then is the table of crossings scanned.
 */
#include "libcorvane/routing/location_filter.h"

#include "libcorvane/catalog/continent_bit.h"

namespace libcorvane {
namespace {

using namespace continent;

struct CrossingRule {
    std::uint8_t users;    // the user's continent is one of these
    std::uint8_t bridge;   // the bridge's continent
    std::uint8_t wanted;   // passes when the wanted set holds any of these
};

// Any matching row is enough, so row order does not affect the result. For a user in Europe who
// wants South America, a North American bridge passes, while an African one matches no row and is
// refused.
constexpr CrossingRule kRules[] = {
    {kNorthAmerica, kEurope, kAfrica},
    {kSouthAmerica, kNorthAmerica, kEurope | kAsia | kOceania},
    {kSouthAmerica, kEurope, kAsia | kAfrica | kOceania},
    {kSouthAmerica, kAfrica, kAsia | kOceania},
    {kEurope, kNorthAmerica, kSouthAmerica},
    {kAsia | kOceania, kNorthAmerica, kSouthAmerica},
    {kAsia | kOceania, kEurope, kSouthAmerica | kNorthAmerica | kAfrica},
    {kAsia | kOceania, kAfrica, kSouthAmerica},
    {kAfrica, kNorthAmerica, kSouthAmerica | kEurope},
    {kAfrica, kEurope, kSouthAmerica | kNorthAmerica | kAsia | kOceania},
};

}  // namespace

bool bridge_passes_location_filter(std::uint8_t wanted, std::uint8_t bridge, std::uint8_t user) noexcept {
    if (wanted == 0 || (bridge & wanted) != 0) {
        return true;
    }
    // An unknown user continent matches no rule and no bridge.
    if (user == kUnknown) {
        return false;
    }
    if (bridge == user) {
        return true;
    }
    for (const CrossingRule& rule : kRules) {
        // users and wanted are sets, where one shared bit is enough; bridge is a single continent
        // and must be equal.
        if ((rule.users & user) != 0 && rule.bridge == bridge && (rule.wanted & wanted) != 0) {
            return true;
        }
    }
    return false;
}

const char* continent_letters(std::uint8_t continent) noexcept {
    switch (continent) {
    case kNorthAmerica: return "NA";
    case kSouthAmerica: return "SA";
    case kEurope: return "EU";
    case kAsia: return "AS";
    case kAfrica: return "AF";
    case kOceania: return "OC";
    default: return "";
    }
}

}  // namespace libcorvane

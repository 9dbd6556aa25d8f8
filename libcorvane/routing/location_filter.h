#pragma once
// Which bridges a route ping session measures for a set of final-server
// continents: bridges on those continents or on the user's own, plus the
// bridges that routes between the listed continents commonly cross.

#include <cstdint>

namespace libcorvane {

// `wanted`: continent bits of the final servers (0: no filter); `bridge`
// and `user`: one continent bit each (the user's may be 0, unknown).
bool bridge_passes_location_filter(std::uint8_t wanted, std::uint8_t bridge, std::uint8_t user) noexcept;

// "NA", "SA", "EU", "AS", "AF", "OC", or "" for anything else.
const char* continent_letters(std::uint8_t continent) noexcept;

}  // namespace libcorvane

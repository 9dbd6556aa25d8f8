#pragma once
// Two-letter country codes and the continent each belongs to.

#include <cstdint>
#include <string_view>

namespace libcorvane {

// The continent bit of a code such as "US" (1 North America, 2 South America,
// 4 Europe, 8 Asia, 16 Africa, 32 Oceania); 0 for anything that is not
// exactly the two characters of a listed code. Safe from any thread.
std::uint8_t country_code_to_continent(std::string_view code);

}  // namespace libcorvane

#pragma once
// What the library learns about the signed-in user. One instance per
// process, written by the start sequence and by terminate on the host I/O
// thread and read there; no lock.

#include <cstdint>
#include <string>

namespace libcorvane {

struct AccountData {
    std::string email;
    std::string authentication_token;
    std::string authentication_session_id;
    std::string country_name;
    std::string asn;
    std::uint32_t user_id = 0;
    // Two ASCII letters, first letter in the low byte; 0 when unknown.
    std::uint16_t country_code = 0;
    std::uint8_t continent = 0;
};

AccountData& account_data() noexcept;

// Empties the texts and gives their memory back, zeroes the numbers and the
// country code (done at terminate).
void clear_account_data() noexcept;

}  // namespace libcorvane

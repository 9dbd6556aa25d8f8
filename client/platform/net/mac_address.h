#pragma once
// A six-byte adapter address in transmission order, with the parse, test
// and print helpers of the packet filter's adapters and the firewall test.

#include <QString>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

namespace corvane {

struct MacAddress {
    std::array<std::uint8_t, 6> bytes{};

    // Exactly six colon-separated hexadecimal parts; each part's low byte is
    // stored. Bytes before a failing part stay written.
    static bool fromString(const QString& text, MacAddress& out);
    // Any byte non-zero.
    static bool isSet(const MacAddress& mac);
    // "0A:1B:2C:3D:4E:5F".
    static std::string toString(const MacAddress& mac);

    friend bool operator==(const MacAddress&, const MacAddress&) = default;
};

std::ostream& formatMacAddress(std::ostream& out, const MacAddress& mac);

}  // namespace corvane

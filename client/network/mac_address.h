#pragma once
// A 6-byte hardware (MAC) address, copied by value.

#include <QString>

#include <array>
#include <cstdint>

namespace corvane {

struct MacAddress {
    std::array<std::uint8_t, 6> bytes{};

    // Six ':'-separated hexadecimal parts, each one byte; false (and `out`
    // untouched) on any other shape.
    static bool fromString(const QString& text, MacAddress& out);

    // "aa:bb:cc:dd:ee:ff", lower case.
    QString toString() const;

    friend bool operator==(const MacAddress&, const MacAddress&) = default;
};

}  // namespace corvane

#pragma once
// The few reads of a DNS message that the packet paths share: big-endian
// fields and the labels of the one question, as views into the message.

#include <boost/container/small_vector.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::dns_wire {

inline std::uint16_t read16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

inline void write16(std::uint8_t* p, std::uint16_t value) {
    p[0] = static_cast<std::uint8_t>(value >> 8);
    p[1] = static_cast<std::uint8_t>(value);
}

constexpr std::size_t kHeaderSize = 12;
constexpr std::uint16_t kTypeA = 1;
constexpr std::uint16_t kTypeCname = 5;
constexpr std::uint16_t kTypeAaaa = 28;
constexpr std::uint16_t kClassIn = 1;

// Six labels cover nearly every name without touching the heap.
using Labels = boost::container::small_vector<std::string_view, 6>;

// The offset of the first zero byte at or after the header: the end of the
// question's name as far as these paths are concerned; size when none.
inline std::size_t question_name_end(const std::uint8_t* message, std::size_t size) {
    for (std::size_t i = kHeaderSize; i < size; ++i) {
        if (message[i] == 0) {
            return i;
        }
    }
    return size;
}

// Reads the question's labels from offset 12, every length byte taken as a
// plain length. False when a label or the byte after it lies outside.
inline bool read_question_labels(const std::uint8_t* message, std::size_t size, Labels& labels) {
    std::size_t at = kHeaderSize;
    while (true) {
        if (at >= size) {
            return false;
        }
        const std::size_t length = message[at];
        if (length == 0) {
            return true;
        }
        if (at + 1 + length >= size) {
            return false;
        }
        labels.emplace_back(reinterpret_cast<const char*>(message + at + 1), length);
        at += 1 + length;
    }
}

inline std::string join_labels(const Labels& labels) {
    std::string name;
    for (const auto& label : labels) {
        if (!name.empty() || &label != &labels.front()) {
            name += '.';
        }
        name += label;
    }
    return name;
}

}  // namespace corvane::dns_wire

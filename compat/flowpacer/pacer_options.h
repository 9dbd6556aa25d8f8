#pragma once
// What a pacer is started with.

#include <chrono>
#include <cstdint>
#include <string>

namespace corvane::flowpacer {

struct PacerOptions {
    std::uint16_t queue_number = 7417;
    // Contiguous conntrack-mark bits that carry the handle; reserved for
    // the pacer in its namespace.
    std::uint32_t mark_mask = 0x00ff0000;
    std::chrono::microseconds burst = std::chrono::milliseconds(20);
    std::chrono::microseconds backlog = std::chrono::milliseconds(100);
    // How long an attached connection may be idle before the pacer looks
    // whether connection tracking still has it (connection_marks.h).
    std::chrono::milliseconds idle = std::chrono::seconds(10);
    // The name of both families' tables.
    std::string table = "corvane-pacer";
};

}  // namespace corvane::flowpacer

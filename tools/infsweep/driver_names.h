#pragma once
// Recognises the product's driver packages by the driver names their INF
// files hold: either name in 8-bit characters anywhere, or in UTF-16
// little-endian at an even byte offset (the file read as 16-bit units from
// its first byte). Exact bytes: another letter case or a part of a name is
// no match.

#include <cstddef>
#include <span>

namespace Corvane {

bool holds_driver_name(std::span<const std::byte> content);

}  // namespace Corvane

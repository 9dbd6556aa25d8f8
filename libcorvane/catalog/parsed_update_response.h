#pragma once
// The update-check reply, read with the library's own wire-format reader.

#include <cstddef>
#include <string>

namespace libcorvane {

struct ParsedUpdateResponse {
    std::string version;
    std::string url;
};

// Reads an UpdateResponse message: field 1 version, field 2 url; every other
// field is skipped. Returns 0 or the reader's error code.
[[nodiscard]] int read_update_response(const void* data, std::size_t size, ParsedUpdateResponse& out);

}  // namespace libcorvane

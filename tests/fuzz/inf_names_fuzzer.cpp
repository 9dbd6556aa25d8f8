// Fuzz target of Infsweep's INF reader: whether a file's bytes name one of
// the product's drivers, in 8-bit characters anywhere or in UTF-16
// little-endian at an even offset. The reader scans sixteen places at a
// time; its answer must be the plain search's, and it may not read past
// the file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/infsweep/driver_names.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::string utf16le(std::string_view ascii) {
    std::string units;
    for (const char c : ascii) {
        units.push_back(c);
        units.push_back('\0');
    }
    return units;
}

// The search the reader must agree with: each name at each place.
bool plain_search(std::string_view content) {
    for (const char* name : {"Corvane Game Booster", "Corvane NDIS LightWeight Filter"}) {
        if (content.find(name) != std::string_view::npos) {
            return true;
        }
        const std::string wide = utf16le(name);
        for (auto at = content.find(wide); at != std::string_view::npos; at = content.find(wide, at + 1)) {
            if (at % 2 == 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Exactly the file's bytes, so that a read past them is seen.
    const std::vector<std::byte> file(reinterpret_cast<const std::byte*>(data),
                                      reinterpret_cast<const std::byte*>(data) + size);
    const std::string_view content(reinterpret_cast<const char*>(file.data()), file.size());
    require(Corvane::holds_driver_name(std::span<const std::byte>(file)) == plain_search(content));
    return 0;
}

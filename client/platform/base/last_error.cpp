#include "client/platform/base/last_error.h"

#include <cerrno>

namespace corvane {

std::uint32_t last_error() {
    return static_cast<std::uint32_t>(errno);
}

void set_last_error(std::uint32_t code) {
    errno = static_cast<int>(code);
}

}  // namespace corvane

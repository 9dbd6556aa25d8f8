#pragma once
// The local process that owns a tunnelled flow, as the host reports it. The
// pool keeps it for its log lines and tells the bridges about it.

#include <cstdint>
#include <string>

namespace libcorvane {

struct ProcessInformation {
    std::string name;
    std::uint32_t process_id = 0;
};

}  // namespace libcorvane

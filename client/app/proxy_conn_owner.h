#pragma once
// The process that owns a flow: its id, its module file name in lower case
// (empty when it could not be found, or when the process is this program),
// and when this answer was made. Always shared through std::shared_ptr;
// other threads only read it.

#include <QMetaType>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace corvane {

struct ProxyConnOwner {
    std::uint32_t pid = 0;
    std::wstring name;
    std::chrono::steady_clock::time_point created = std::chrono::steady_clock::now();
};

}  // namespace corvane

Q_DECLARE_METATYPE(std::shared_ptr<corvane::ProxyConnOwner>)

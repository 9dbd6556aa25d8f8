#pragma once
// Closes a freshly created core-library connection when its creation path
// ends before it was disarmed: a failed start or an exception on the way.

#include "client/proxy/core_library.h"

namespace corvane {

class ConnectionCloseGuard {
public:
    ConnectionCloseGuard(const CoreLibrary& core, libcorvane::BridgePoolDescriptor descriptor)
        : core_(core), descriptor_(descriptor) {}
    ~ConnectionCloseGuard() {
        if (armed_) {
            core_.close_connection(nullptr, descriptor_, "Exception on high-level connection constructing");
        }
    }
    ConnectionCloseGuard(const ConnectionCloseGuard&) = delete;
    ConnectionCloseGuard& operator=(const ConnectionCloseGuard&) = delete;

    void disarm() { armed_ = false; }

private:
    const CoreLibrary& core_;
    const libcorvane::BridgePoolDescriptor descriptor_;
    bool armed_ = true;
};

}  // namespace corvane

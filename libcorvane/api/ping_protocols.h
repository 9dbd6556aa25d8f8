#pragma once
// The ping-protocol settings: exported variables the host writes directly,
// one pair (the user's choice, the remote configuration's) per layer. The
// library only reads them, applying the precedence rule at every read.

#include <atomic>
#include <cstdint>

#include "libcorvane/api/export.h"

namespace libcorvane {

struct LowerPingProtocols {
    enum Code : std::int32_t {
        kNotSet = 0,
        kIpv4 = 1,
        kIpv4AndIpv6 = 2,
    };
    static constexpr Code kDefault = kIpv4AndIpv6;

    CORVANE_API static std::atomic<Code> m_user_protocols;
    CORVANE_API static std::atomic<Code> m_remote_protocols;

    // The user value when set, else the remote value when set, else the default.
    static Code effective() noexcept;
};

struct UpperPingProtocols {
    enum Code : std::int32_t {
        kNotSet = 0,
        kIcmp = 1,
        kTcp = 2,
        kUdp = 3,
        kTcpAndUdp = 4,
    };
    static constexpr Code kDefault = kIcmp;

    CORVANE_API static std::atomic<Code> m_user_protocols;
    CORVANE_API static std::atomic<Code> m_remote_protocols;

    static Code effective() noexcept;
};

}  // namespace libcorvane

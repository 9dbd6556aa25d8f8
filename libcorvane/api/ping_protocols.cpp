#include "libcorvane/api/ping_protocols.h"

namespace libcorvane {
namespace {

template <typename Code>
Code pick(const std::atomic<Code>& user, const std::atomic<Code>& remote, Code fallback) noexcept {
    if (const Code u = user.load(); u != 0) {
        return u;
    }
    if (const Code r = remote.load(); r != 0) {
        return r;
    }
    return fallback;
}

}  // namespace

std::atomic<LowerPingProtocols::Code> LowerPingProtocols::m_user_protocols{LowerPingProtocols::kNotSet};
std::atomic<LowerPingProtocols::Code> LowerPingProtocols::m_remote_protocols{LowerPingProtocols::kNotSet};
std::atomic<UpperPingProtocols::Code> UpperPingProtocols::m_user_protocols{UpperPingProtocols::kNotSet};
std::atomic<UpperPingProtocols::Code> UpperPingProtocols::m_remote_protocols{UpperPingProtocols::kNotSet};

LowerPingProtocols::Code LowerPingProtocols::effective() noexcept {
    return pick(m_user_protocols, m_remote_protocols, kDefault);
}

UpperPingProtocols::Code UpperPingProtocols::effective() noexcept {
    return pick(m_user_protocols, m_remote_protocols, kDefault);
}

}  // namespace libcorvane

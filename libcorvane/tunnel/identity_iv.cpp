#include "libcorvane/tunnel/identity_iv.h"

#include <mutex>

// CORVANE_TUNNEL_IDENTITY_IV_BYTES is set by this folder's CMakeLists.txt
// from the cache variable, as a list of 16 byte literals.
#ifndef CORVANE_TUNNEL_IDENTITY_IV_BYTES
#error "CORVANE_TUNNEL_IDENTITY_IV_BYTES must be defined by the build"
#endif

namespace libcorvane {

namespace {

constexpr IdentityIv kBuiltIn = {CORVANE_TUNNEL_IDENTITY_IV_BYTES};

std::mutex g_mutex;
IdentityIv g_current = kBuiltIn;

}  // namespace

IdentityIv default_identity_iv() noexcept {
    return kBuiltIn;
}

IdentityIv identity_iv() noexcept {
    std::lock_guard lock(g_mutex);
    return g_current;
}

void set_identity_iv(const IdentityIv& iv) noexcept {
    std::lock_guard lock(g_mutex);
    g_current = iv;
}

void reset_identity_iv() noexcept {
    set_identity_iv(kBuiltIn);
}

}  // namespace libcorvane

#pragma once
// The initialisation vector of the identity block in the connection set-up
// request. The bridges of a deployment know the same value; it is a setting
// whose default comes from the build (CMake cache variable
// CORVANE_TUNNEL_IDENTITY_IV, 32 hexadecimal digits). The committed default
// is a placeholder, not a deployment's value.
//
// Read and written from any thread.

#include <array>
#include <cstdint>

namespace libcorvane {

using IdentityIv = std::array<std::uint8_t, 16>;

// The value built into this binary.
IdentityIv default_identity_iv() noexcept;
// The value in use: the built-in one until set_identity_iv() replaces it.
IdentityIv identity_iv() noexcept;
void set_identity_iv(const IdentityIv& iv) noexcept;
void reset_identity_iv() noexcept;

}  // namespace libcorvane

#pragma once
// The one place where peer verification is set up, for both HTTPS clients.
// Checking is always on: the chain must lead to a trusted root (the system's
// store, or the trust-store setting) and the certificate must name the host.

#include <openssl/types.h>

namespace libcorvane {

// Loads the trusted roots into `context` and requires a verified peer.
bool require_trusted_peer(SSL_CTX* context) noexcept;
// Requires the peer certificate to name `host` (a DNS name or an IP literal).
bool require_peer_name(SSL* ssl, const char* host) noexcept;

}  // namespace libcorvane

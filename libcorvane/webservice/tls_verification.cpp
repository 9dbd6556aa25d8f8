#include "libcorvane/webservice/tls_verification.h"

#include <string>

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "libcorvane/webservice/webservice_settings.h"

namespace libcorvane {

bool require_trusted_peer(SSL_CTX* context) noexcept {
    std::string trust_store;
    try {
        trust_store = webservice_settings().trust_store_file;
    } catch (...) {
        return false;
    }
    const int loaded = trust_store.empty()
                           ? SSL_CTX_set_default_verify_paths(context)
                           : SSL_CTX_load_verify_locations(context, trust_store.c_str(), nullptr);
    if (loaded != 1) {
        return false;
    }
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    return true;
}

bool require_peer_name(SSL* ssl, const char* host) noexcept {
    unsigned char address[16];
    if (inet_pton(AF_INET, host, address) == 1 || inet_pton(AF_INET6, host, address) == 1) {
        return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host) == 1;
    }
    return SSL_set1_host(ssl, host) == 1;
}

}  // namespace libcorvane

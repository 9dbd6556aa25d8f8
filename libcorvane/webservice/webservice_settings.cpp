/*
 * Holds one settings object behind a mutex: readers take a full copy and a writer replaces the
 * whole, so nobody sees half of a change.
 */
#include "libcorvane/webservice/webservice_settings.h"

#include <mutex>

#include "libcorvane/webservice/webservice_defaults.h"

namespace libcorvane {
namespace {

std::mutex g_mutex;

// Call with g_mutex held. The first call fills the object from the built-in values, which take no
// lock themselves.
WebServiceSettings& current() {
    static WebServiceSettings settings = default_webservice_settings();
    return settings;
}

}  // namespace

WebServiceSettings default_webservice_settings() {
    // The time-outs are not set here; they keep the initializers of the struct.
    WebServiceSettings s;
    s.ping_path = defaults::kPingPath;
    s.public_key_path = defaults::kPublicKeyPath;
    s.login_path = defaults::kLoginPath;
    s.server_events_path = defaults::kServerEventsPath;
    s.remote_pings_path = defaults::kRemotePingsPath;
    s.update_path = defaults::kUpdatePath;
    s.pong_token = defaults::kPongToken;
    s.update_authorization = defaults::kUpdateAuthorization;
    s.trust_store_file = defaults::kTrustStoreFile;
    for (const char* host : defaults::kWebServiceHosts) {
        s.default_hosts.emplace_back(host);
    }
    return s;
}

WebServiceSettings webservice_settings() {
    std::lock_guard lock(g_mutex);
    return current();
}

void set_webservice_settings(WebServiceSettings settings) {
    std::lock_guard lock(g_mutex);
    current() = std::move(settings);
}

}  // namespace libcorvane

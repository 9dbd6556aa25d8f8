#include "libcorvane/api/lifecycle.h"

#include <exception>

#include "libcorvane/api/account_data.h"
#include "libcorvane/api/app_catalogue.h"
#include "libcorvane/api/errors.h"
#include "libcorvane/api/event_timer.h"
#include "libcorvane/api/library_settings.h"
#include "libcorvane/api/log.h"
#include "libcorvane/api/start_progress.h"
#include "libcorvane/api/tunnel_part.h"
#include "libcorvane/catalog/geo_dictionary.h"
#include "libcorvane/webservice/web_service.h"

namespace libcorvane {
namespace {

bool g_initialized = false;
bool g_started = false;

}  // namespace

bool library_initialized() noexcept {
    return g_initialized;
}

bool library_started() noexcept {
    return g_started;
}

void set_library_started() noexcept {
    g_started = true;
}

}  // namespace libcorvane

int corvane_initialize(boost::asio::io_context& io) {
    using namespace libcorvane;
    if (g_initialized) {
        return kAlreadyInitialized;
    }
    g_started = false;
    account_data().country_code = 0;
    reset_start_stage();
    try {
        reset_bridge_pool_registry();
    } catch (const std::exception& e) {
        log_error("Exception: %s", e.what());
        return kException;
    }
    if (int code = initialize_webservice(io); code != kSuccess) {
        return code;
    }
    g_initialized = true;
    return kSuccess;
}

int corvane_stop() {
    using namespace libcorvane;
    log_debug("Stop...");
    if (!g_started) {
        return kNotStarted;
    }
    destroy_global_event_timer();
    stop_network_map();
    g_started = false;
    log_debug("Stopped");
    return kSuccess;
}

int corvane_terminate() {
    using namespace libcorvane;
    log_debug("Terminate...");
    if (!g_initialized) {
        return kNotInitialized;
    }
    if (g_started) {
        log_warning("Not stopped (still working)");
    }
    int result = kSuccess;
    try {
        // A timer left by a start without stop would otherwise tick into
        // the released state.
        destroy_global_event_timer();
        drop_network_map();
        publish_app_catalogue(nullptr);
        global_geo_dictionary().reset();
        drop_bridge_pools_and_pinger_cache();
        WebService::stop();
        clear_account_data();
        g_started = false;
    } catch (const std::exception& e) {
        log_error("Exception: %s", e.what());
        result = kException;
    }
    log_debug("Terminated");
    g_initialized = false;
    return result;
}

int corvane_set_background_routes_updating(CORVANE_CLIENT_BASE*, bool enable) {
    using namespace libcorvane;
    try {
        if (exchange_background_routes_updating(enable) == enable) {
            return kSuccess;
        }
        // Without a map the flag waits for the next start.
        if (!network_map_exists()) {
            return kNotStarted;
        }
        log_debug(enable ? "Bridges will be pinged in background" : "Bridges will not be pinged in background");
        set_network_map_background_pinging(enable);
        return kSuccess;
    } catch (const std::exception& e) {
        log_error("Exception: %s", e.what());
        return kException;
    }
}

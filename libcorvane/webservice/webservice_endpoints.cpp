/*
 * Keeps one mutex-guarded endpoint list for the process, built on first use from the settings'
 * default hosts. Later changes to those settings leave it as it is. Readers get a copy of the
 * pointers, so a replaced list lives on with whoever still holds it.
 */
#include "libcorvane/webservice/webservice_endpoints.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"
#include "libcorvane/webservice/web_service.h"
#include "libcorvane/webservice/webservice_settings.h"

namespace libcorvane {
namespace {

constexpr std::uint16_t kDefaultPort = 443;

struct EndpointList {
    std::mutex mutex;
    WebServiceEndpoints endpoints;

    EndpointList() {
        // The loop's range is a member of the returned temporary, which keeps that whole settings
        // copy alive until the loop ends.
        for (const std::string& host : webservice_settings().default_hosts) {
            endpoints.push_back(
                std::make_shared<WebServiceEndpoint>(WebServiceEndpoint{host, kDefaultPort, {}}));
        }
    }
};

EndpointList& endpoint_list() {
    static EndpointList list;
    return list;
}

}  // namespace

WebServiceEndpoints get_webservice_endpoints__threadsafe() {
    EndpointList& list = endpoint_list();
    std::lock_guard lock(list.mutex);
    return list.endpoints;
}

}  // namespace libcorvane

int corvane_set_webservice_addresses(const char** hosts, const unsigned short* ports, std::size_t count) {
    using namespace libcorvane;
    try {
        // Built before the lock is taken, so an exception here leaves the current list whole.
        // After the swap it holds the old endpoints, and being declared before the lock it is
        // destroyed after the mutex is released.
        WebServiceEndpoints fresh;
        for (std::size_t i = 0; i < count; ++i) {
            fresh.push_back(std::make_shared<WebServiceEndpoint>(
                WebServiceEndpoint{std::string(hosts[i]), ports[i], {}}));
        }
        EndpointList& list = endpoint_list();
        std::lock_guard lock(list.mutex);
        list.endpoints.swap(fresh);
    } catch (const std::exception& e) {
        // Out of memory while building: the old list stays.
        log_error("Cannot set web-service addresses: %s", e.what());
    }
    return kSuccess;
}

int corvane_get_best_webservice_endpoint(char** host, unsigned short* port) {
    using namespace libcorvane;
    try {
        const std::shared_ptr<WebService> service = current_webservice();
        if (!service) {
            return kNotInitialized;
        }
        return service->copy_best_endpoint(host, port);
    } catch (const std::exception& e) {
        log_error("Cannot get last connected endpoint: %s", e.what());
        return kException;
    }
}

#include "libcorvane/webservice/server_events.h"

#include <exception>
#include <memory>
#include <string>

#include "libcorvane/api/account_data.h"
#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"
#include "libcorvane/catalog/parsed_server_event_response.h"
#include "libcorvane/catalog/server_event_request_fields.h"
#include "libcorvane/webservice/http_request.h"
#include "libcorvane/webservice/web_service.h"
#include "libcorvane/webservice/webservice_settings.h"

corvane_alert_received_callback corvane_webservice_on_alert_received = nullptr;
corvane_authentication_expired_callback corvane_webservice_on_authentication_expired = nullptr;

namespace libcorvane {
namespace {

void on_server_events_response(int error, std::uint16_t status, const void* content, std::size_t size,
                               const std::shared_ptr<HttpRequestUserData>&) {
    try {
        if (error != kSuccess) {
            log_error("[WebService] Cannot receive server events: %s", error_text(error));
            return;
        }
        if (status != 200) {
            log_error("[WebService] Cannot receive server events, received HTTP code %hu", status);
            return;
        }
        ParsedServerEventResponse response;
        if (int code = read_server_event_response(content, size, response); code != kSuccess) {
            log_error("[WebService] Cannot parse server event response: %s", error_text(code));
            return;
        }
        if (response.authentication_expired.value_or(false)) {
            log_debug("[WebService] Server notified that the authentication has expired");
            if (corvane_webservice_on_authentication_expired != nullptr) {
                corvane_webservice_on_authentication_expired();
            }
        }
        if (response.alert) {
            const ParsedAlert& alert = *response.alert;
            if (!alert.content.empty() && alert.created_at) {
                log_debug("[WebService] Received alert with timestamp %lli",
                          static_cast<long long>(*alert.created_at));
                if (corvane_webservice_on_alert_received != nullptr) {
                    corvane_webservice_on_alert_received(*alert.created_at, alert.content.data(),
                                                         alert.content.size());
                }
                // Stored even without a callback, so an alert is offered once.
                if (const auto service = current_webservice()) {
                    service->set_last_received_alert_timestamp(*alert.created_at);
                }
            } else {
                log_error("[WebService] Received alert is ill-formed");
            }
        } else if (!response.alert_error.empty()) {
            log_error("[WebService] Cannot receive alert: %s", response.alert_error.c_str());
        }
    } catch (const std::exception& e) {
        log_error("[WebService] Cannot receive server events (exception): %s", e.what());
    }
}

}  // namespace
}  // namespace libcorvane

int corvane_webservice_get_server_events() {
    using namespace libcorvane;
    try {
        if (account_data().authentication_token.empty()) {
            return kSuccess;
        }
        ServerEventRequestFields fields;
        fields.authentication_token = account_data().authentication_token;
        const std::shared_ptr<WebService> service = current_webservice();
        if (!service) {
            return kNotInitialized;
        }
        if (const std::int64_t last = service->last_received_alert_timestamp(); last != 0) {
            fields.last_received_alert_timestamp = last;
        }
        std::string body;
        if (int code = serialize_server_event_request(&fields, body); code != kSuccess) {
            return code;
        }
        log_debug("[WebService] Get server events...");
        auto request = std::make_shared<HttpRequest>(1, webservice_settings().server_events_path);
        request->body = std::move(body);
        request->on_response = &on_server_events_response;
        return WebService::enqueue_request(std::move(request));
    } catch (const std::exception& e) {
        log_error("[WebService] Cannot pull server side events (initiation): %s", e.what());
        return kException;
    }
}

int corvane_webservice_mark_alert_as_read(std::int64_t timestamp) {
    using namespace libcorvane;
    const std::shared_ptr<WebService> service = current_webservice();
    if (!service) {
        return kNotInitialized;
    }
    service->set_last_received_alert_timestamp(timestamp);
    return kSuccess;
}

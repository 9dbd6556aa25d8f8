#pragma once
// Server events: every ten minutes while signed in, the library asks the
// service whether the authentication expired or an alert is waiting, and
// reports either through the two callback variables the host assigns. All on
// the host's I/O thread; the worker only carries the request.

#include <cstddef>
#include <cstdint>

#include "libcorvane/api/export.h"

typedef void (*corvane_alert_received_callback)(std::int64_t timestamp, const char* text,
                                                std::size_t length);
typedef void (*corvane_authentication_expired_callback)();

CORVANE_C_API corvane_alert_received_callback corvane_webservice_on_alert_received;
CORVANE_C_API corvane_authentication_expired_callback corvane_webservice_on_authentication_expired;

// Queues one poll: 0 (also when no token is stored: nothing is sent), 3
// without a web service, 58 while stopping, a writer's code, or 1.
CORVANE_C_API int corvane_webservice_get_server_events();

// Later polls ask only for alerts newer than `timestamp`. 3 without a web service.
CORVANE_C_API int corvane_webservice_mark_alert_as_read(std::int64_t timestamp);

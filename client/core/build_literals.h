#pragma once
// Literals of the build that a deployment sets (CMake cache variables): the
// service's addresses, the statistics request, and the texts shown when the
// service ends a session. The defaults reach no real host. The program holds
// them masked; each call unmasks into the calling thread's copy.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <string>

namespace corvane {

namespace build_literals {

// Host, optionally ":port", that events are posted to.
QString event_service_host();
// HTTPS base URL of the web service when no endpoint has been ranked yet.
QString default_webservice_url();
// The "ws" value that means the service's own address.
std::string builtin_webservice_address();
// Base address of the portal API.
QString default_portal_api_url();
// The public host the firewall check resolves and connects towards (port
// 443); by default the web site's host. Held plain, as the site's address is.
QString firewall_test_host();
// The statistics request: path on the web service and two raw headers.
QString stats_path();
QList<QPair<QByteArray, QByteArray>> stats_headers();
// What the user and the log are told when the service ends the session.
QString authentication_expired_notification();
std::string authentication_expired_log_line();
std::string authentication_expired_error_prefix();

}  // namespace build_literals

}  // namespace corvane

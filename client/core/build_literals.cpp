#include "client/core/build_literals.h"

namespace corvane {

namespace build_literals {

QString event_service_host() {
    return QStringLiteral(CORVANE_EVENT_SERVICE_HOST);
}

QString default_webservice_url() {
    return QStringLiteral(CORVANE_DEFAULT_WEBSERVICE_URL);
}

std::string builtin_webservice_address() {
    return CORVANE_BUILTIN_WEBSERVICE_ADDRESS;
}

QString default_portal_api_url() {
    return QStringLiteral(CORVANE_DEFAULT_PORTAL_API_URL);
}

QString stats_path() {
    return QStringLiteral(CORVANE_STATS_PATH);
}

QList<QPair<QByteArray, QByteArray>> stats_headers() {
    return {{CORVANE_STATS_HEADER1_NAME, CORVANE_STATS_HEADER1_VALUE},
            {CORVANE_STATS_HEADER2_NAME, CORVANE_STATS_HEADER2_VALUE}};
}

QString authentication_expired_notification() {
    return QStringLiteral("You were signed in on another device");
}

std::string authentication_expired_log_line() {
    return "Authentication expired; the user is signed out";
}

std::string authentication_expired_error_prefix() {
    return "Session expiry error: ";
}

}  // namespace build_literals

}  // namespace corvane

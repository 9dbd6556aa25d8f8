#include "client/core/build_literals.h"

#include "client/core/core_literals.h"

namespace corvane {

namespace build_literals {

QString event_service_host() {
    return QString::fromUtf8(masked::event_service_host());
}

QString default_webservice_url() {
    return QString::fromUtf8(masked::default_webservice_url());
}

std::string builtin_webservice_address() {
    return masked::builtin_webservice_address();
}

QString default_portal_api_url() {
    return QString::fromUtf8(masked::default_portal_api_url());
}

QString firewall_test_host() {
    return QStringLiteral(CORVANE_FIREWALL_TEST_HOST);
}

QString stats_path() {
    return QString::fromUtf8(masked::stats_path());
}

QList<QPair<QByteArray, QByteArray>> stats_headers() {
    return {{masked::stats_header1_name(), masked::stats_header1_value()},
            {masked::stats_header2_name(), masked::stats_header2_value()}};
}

QString authentication_expired_notification() {
    return QString::fromUtf8(masked::session_ended_notification());
}

std::string authentication_expired_log_line() {
    return masked::session_ended_log_line();
}

std::string authentication_expired_error_prefix() {
    return masked::session_ended_error_prefix();
}

}  // namespace build_literals

}  // namespace corvane

#pragma once
// The speed test's endpoints at the speed-test stand-in (its paths, its
// server-settings element) under a base URL such as "http://10.80.0.1:80".

#include <QString>

#include "client/diagnostics/speedtest.h"

namespace corvane::diagnostics_test {

inline Speedtest::Endpoints standinEndpoints(const QString& base, const QString& agent = QStringLiteral("Standin-Test")) {
    Speedtest::Endpoints e;
    e.userAgentPattern = agent + QStringLiteral("/%1.%2");
    e.configUrl = base + QStringLiteral("/config.xml");
    e.serverListUrls = {base + QStringLiteral("/servers.xml"), base + QStringLiteral("/servers-extra.xml")};
    e.latencyUrlPattern = QStringLiteral("http://%1/probe/latency");
    e.downloadUrlPattern = QStringLiteral("http://%1/probe/download?w=%2&h=%3");
    e.serverSettingsElement = QStringLiteral("server-settings");
    return e;
}

}  // namespace corvane::diagnostics_test

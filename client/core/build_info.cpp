#include "client/core/build_info.h"

#include <boost/format.hpp>

#include "client/core/qml_singletons.h"

namespace corvane {

#ifndef CORVANE_CLIENT_VERSION
#error "CORVANE_CLIENT_VERSION must be defined by the build"
#endif

std::string client_version() {
    return (boost::format("%1%") % CORVANE_CLIENT_VERSION).str();
}

std::string build_type() {
    return "Release";
}

std::string build_date() {
    return (boost::format("%1% %2%") % __DATE__ % __TIME__).str();
}

BuildInfo* BuildInfo::instance() {
    static BuildInfo* const info = new BuildInfo;
    return info;
}

BuildInfo* BuildInfo::create(QQmlEngine*, QJSEngine*) {
    return QmlSingletons::take<BuildInfo>();
}

QString BuildInfo::getCorvaneVersion() const {
    return QString::fromStdString(client_version());
}

QString BuildInfo::internetProbeHost() const {
    return QStringLiteral(CORVANE_INTERNET_PROBE_HOST);
}

}  // namespace corvane

#include "client/core/build_info.h"

#include <boost/format.hpp>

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

QString BuildInfo::getCorvaneVersion() const {
    return QString::fromStdString(client_version());
}

}  // namespace corvane

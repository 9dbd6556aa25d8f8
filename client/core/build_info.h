#pragma once
// Version, build type and build date of the client, as printed by --version
// and reported to the diagnostics link, the crash reporter and QML, and the
// build settings the pages read.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>

class QJSEngine;
class QQmlEngine;

namespace corvane {

std::string client_version();
std::string build_type();
// "Mmm dd yyyy hh:mm:ss" of the build.
std::string build_date();

// The version label's source in QML (singleton "BuildInfo"). GUI thread.
class BuildInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static BuildInfo* instance();
    // The instance QML gets (QmlSingletons).
    static BuildInfo* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE QString getCorvaneVersion() const;
    // The public host the network analyzer's real-time monitoring probes
    // as "Internet".
    Q_INVOKABLE QString internetProbeHost() const;

protected:
    BuildInfo() = default;
};

}  // namespace corvane

#pragma once
// Version, build type and build date of the client, as printed by --version
// and reported to the diagnostics link, the crash reporter and QML.

#include <QObject>
#include <QString>

#include <string>

namespace corvane {

std::string client_version();
std::string build_type();
// "Mmm dd yyyy hh:mm:ss" of the build.
std::string build_date();

// The version label's source in QML (singleton "BuildInfo"). GUI thread.
class BuildInfo : public QObject {
    Q_OBJECT
public:
    static BuildInfo* instance();

    Q_INVOKABLE QString getCorvaneVersion() const;

private:
    BuildInfo() = default;
};

}  // namespace corvane

#pragma once
// The QML engine of the program: its network-access factory, image
// providers, root-context objects and the instances behind the module's C++
// singletons, the load of the module's root component and what happens when
// it fails.

#include <QObject>
#include <QUrl>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QQmlApplicationEngine;

namespace corvane {

class CorvaneApp;
class CustomNetworkAccessManagerFactory;
class LoginController;

using EventProperties = std::vector<std::pair<std::string, std::string>>;
// Sends one analytics event at once and waits for it (bounded).
using DirectEventSender = std::function<void(const std::string& event, const EventProperties& props)>;

// The root component of the module.
inline const char kRootComponentUrl[] = "qrc:/qt/qml/corvane/content/Root.qml";

// Creates the engine; a failed root object ends the event loop with -1.
QQmlApplicationEngine* create_qml_engine(CorvaneApp* app);

struct QmlContextObjects {
    QObject* connections_model = nullptr;
    QObject* network_map_controller = nullptr;
};

// Everything else up to and including the synchronous load of `root`.
QmlContextObjects load_qml_root(QQmlApplicationEngine* engine, CorvaneApp* app,
                                CustomNetworkAccessManagerFactory* factory, DirectEventSender send_direct,
                                const QUrl& root = QUrl(QString::fromLatin1(kRootComponentUrl)));

// The pages' sign-in controller; the ping-rule monitor of each sign-in asks
// the service's web endpoints for new rules through the program's web access.
LoginController* create_login_controller(QObject* parent);

// Records the window handles, or reports a root object that was not created.
void on_qml_object_created(QQmlApplicationEngine* engine, CorvaneApp* app, QObject* object, const QUrl& url,
                           const DirectEventSender& send_direct);

}  // namespace corvane

#pragma once
// The client's application object for the QML tests, and the catalogue a
// test can load into it: the real apps model and a client network map
// whose core lookups are scripted (as the controller tests script them),
// with doubles of every other neighbour. The application object replaces
// the plain QApplication of the test runner; nothing is loaded until a
// test asks (Catalogue.load()), since most test files need no catalogue.
//
// The catalogue: 1,500 apps (names with every kind of initial, tags, the
// six categories and one unknown, some enabled), final servers on every
// continent with country codes (one unknown, one named with markup) whose
// estimated pings differ, a few without any route.
//
// Threads: GUI thread; sendPackets feeds the game-request table from a
// thread of its own.

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

namespace corvane {
class CommandLineInterface;
class CorvaneApp;
class GameRequestController;
namespace app_test {
struct TempStorage;
}
}  // namespace corvane

namespace corvane::harness {

class CatalogueServices;

class HarnessApplication {
public:
    // `finalServerCount` more than the catalogue's own adds servers without
    // routes up to that number (the benchmarks' lists).
    HarnessApplication(int& argc, char** argv, int finalServerCount = 0);
    ~HarnessApplication();
    HarnessApplication(const HarnessApplication&) = delete;
    HarnessApplication& operator=(const HarnessApplication&) = delete;

    static HarnessApplication* instance();

    // Signs the application object in and loads the catalogue, once; later
    // calls return at once. Call from a running test (it waits with Qt Test).
    bool load();
    bool loaded() const { return loaded_; }
    // The game-request controller the module's singleton answers.
    GameRequestController* gameRequests() const { return gameRequests_; }
    // Where that controller's dialogs go besides the log (a test rig
    // records them).
    void setGameRequestErrorSink(std::function<void(const QString&, const QString&)> sink) {
        gameRequestErrorSink_ = std::move(sink);
    }

private:
    std::unique_ptr<CommandLineInterface> cli_;
    std::unique_ptr<CorvaneApp> app_;
    std::shared_ptr<CatalogueServices> services_;
    std::unique_ptr<app_test::TempStorage> storage_;
    GameRequestController* gameRequests_ = nullptr;
    std::function<void(const QString&, const QString&)> gameRequestErrorSink_;
    bool loaded_ = false;
};

// What the QML tests reach as the singleton `Catalogue` (import Harness).
class Catalogue : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    // Ids of the catalogue's final servers and apps, in catalogue order.
    Q_PROPERTY(QVariantList finalServerIds READ finalServerIds CONSTANT)
    Q_PROPERTY(int appCount READ appCount CONSTANT)

public:
    using QObject::QObject;

    bool loaded() const;
    QVariantList finalServerIds() const;
    int appCount() const;

    Q_INVOKABLE bool load();
    // The id of the catalogue's app named `name`; -1 when there is none.
    Q_INVOKABLE int appId(const QString& name) const;
    // Enables (with a final server) or disables an app as the user would.
    Q_INVOKABLE bool setAppEnabled(int appId, bool enabled) const;
    // `count` packets of one flow (`protocol` 6 or 17, loopback addresses,
    // the given ports) owned by the process `pid` named `processName`,
    // outbound or inbound, delivered to the game-request table from
    // another thread as the diversion thread delivers them.
    Q_INVOKABLE void sendPackets(const QString& processName, int pid, int protocol, int localPort, int remotePort,
                                 bool outbound, int count) const;

signals:
    void loadedChanged();
};

}  // namespace corvane::harness

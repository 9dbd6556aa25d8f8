#pragma once
// The game-server ping check of the ping-monitoring pages: the direct
// latency from this machine to one app's game servers (its datacenters),
// without any tunnel, chosen by continent or by the app's own regions. Each
// server is probed with the protocol the catalog gives it, in batches of
// five, five rounds a batch; the result of the last check of each app is
// kept as history in the settings store.
//
// A QML singleton of the module. Threads: GUI thread only.

#include <QByteArray>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QJSEngine;
class QQmlEngine;
class QTimer;

namespace corvane {

class App;
class Pinger;
struct CityEntry;
struct Datacenter;

class GamesPingController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int numServers READ numServers NOTIFY numServersChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)

public:
    // What a check needs from outside; tests shorten the steps and bring
    // their own probes.
    struct Environment {
        // A probe for a datacenter's protocol (1 ICMP, 2 TCP, 3 UDP) and
        // port; UDP probes send `payload`. Null for another protocol.
        std::function<Pinger*(std::uint32_t protocol, std::uint16_t port, const QByteArray& payload, QObject* parent)>
            pinger;
        std::chrono::milliseconds round{100};        // between the rounds of a batch
        std::chrono::milliseconds finalWait{1000};   // after the last round
        std::chrono::milliseconds probeTimeout{1000};

        // The network tools' ICMP, TCP and UDP pingers.
        static Environment defaults();
    };

    struct Server {
        std::shared_ptr<Datacenter> datacenter;
        QHostAddress address;
        const CityEntry* city = nullptr;
        QString region;
        Pinger* pinger = nullptr;
        std::int32_t min = 2147483647;
        std::int32_t max = -2147483647 - 1;
        std::uint64_t count = 0;
        std::int32_t sum = 0;
    };

    // With the network tools' pingers. Not default-constructible: QML
    // reaches the provided instance through create().
    explicit GamesPingController(QObject* parent);
    GamesPingController(Environment environment, QObject* parent);
    ~GamesPingController() override;

    // The instance QML gets (QmlSingletons).
    static GamesPingController* create(QQmlEngine*, QJSEngine*);

    int numServers() const { return numServers_; }
    int progress() const { return progress_; }

    Q_INVOKABLE bool hasCustomRegions(int app_id) const;
    Q_INVOKABLE QJsonArray getContinents(int app_id) const;
    Q_INVOKABLE QJsonArray getCustomRegions(int app_id) const;
    Q_INVOKABLE bool pingContinents(int app_id, const QStringList& continents);
    Q_INVOKABLE bool pingCustomRegions(int app_id, const QList<int>& regions);
    Q_INVOKABLE void stop();
    Q_INVOKABLE bool isRunning() const { return result_ != nullptr; }
    Q_INVOKABLE QJsonArray getHistory() const;

signals:
    void numServersChanged(int value);
    void progressChanged(int value);
    void finished(QJsonObject result);

private:
    // The app when it qualifies for a check; null otherwise.
    App* qualifying_app(int app_id) const;
    void start(App* app, std::vector<Server> servers);
    void onTick();
    void onReply(std::size_t index, int rtt);
    void saveHistory(const QJsonObject& result);
    void setNumServers(int value);
    void setProgress(int value);

    Environment env_;
    int numServers_ = 0;
    int progress_ = 0;
    std::unique_ptr<QJsonObject> result_;
    QTimer* tick_ = nullptr;
    std::chrono::steady_clock::time_point startedAt_;
    std::vector<Server> servers_;
    int batchStart_ = 0;
    int tickCount_ = 0;
    bool finishing_ = false;
};

}  // namespace corvane

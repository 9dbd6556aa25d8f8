#pragma once
// The object behind the details page of one proxied connection (QML type
// "ConnectionDetailsModel" 1.0): once told a connection id it follows that
// connection for the rest of its life and shows, refreshed once a second,
// the final server, the game server with its location, protocol, port,
// elapsed time, ping figures, packet loss, byte counts and rates, and the
// connection's routes (a RoutesDetailsModel). Once the connection closed,
// its elapsed time and packet loss stay as they were at the close, and its
// rates read 0.
//
// Threads: GUI thread only. Starting to track waits for the core I/O
// thread's location lookup.

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/models/routes_details_model.h"

namespace corvane {

class Connection;
class NetworkMap;
struct Socket;

class ConnectionDetails : public QObject {
    Q_OBJECT
    Q_PROPERTY(int connectionId READ connectionId WRITE setConnectionId RESET resetConnectionId NOTIFY
                   connectionIdChanged)
    Q_PROPERTY(QString corvaneServer READ corvaneServer NOTIFY corvaneServerChanged)
    Q_PROPERTY(QString gameServer READ gameServer NOTIFY gameServerChanged)
    Q_PROPERTY(QString duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(QString protocol READ protocol NOTIFY protocolChanged)
    Q_PROPERTY(int port READ port NOTIFY portChanged)
    Q_PROPERTY(int minPing READ minPing NOTIFY minPingChanged)
    Q_PROPERTY(int maxPing READ maxPing NOTIFY maxPingChanged)
    Q_PROPERTY(int avgPing READ avgPing NOTIFY avgPingChanged)
    Q_PROPERTY(int lastPing READ lastPing NOTIFY lastPingChanged)
    Q_PROPERTY(qint64 bytesSent READ bytesSent NOTIFY bytesSentChanged)
    Q_PROPERTY(qint64 bytesReceived READ bytesReceived NOTIFY bytesReceivedChanged)
    Q_PROPERTY(qint64 bytesSentPerSecond READ bytesSentPerSecond NOTIFY bytesSentPerSecondChanged)
    Q_PROPERTY(qint64 bytesReceivedPerSecond READ bytesReceivedPerSecond NOTIFY bytesReceivedPerSecondChanged)
    Q_PROPERTY(int packetLoss READ packetLoss NOTIFY packetLossChanged)
    Q_PROPERTY(int jitter READ jitter NOTIFY jitterChanged)
    Q_PROPERTY(corvane::RoutesDetailsModel* routes READ routes CONSTANT)

public:
    // What the object asks of the application object; tests replace it.
    struct Environment {
        std::function<std::shared_ptr<Connection>(std::int32_t id)> findConnection;
        std::function<std::shared_ptr<const NetworkMap>()> networkMap;
        // "<country> <city>", empty when unknown; nullopt without a client base.
        std::function<std::optional<QString>(const Connection&)> location;
        std::function<std::vector<std::shared_ptr<Socket>>(std::uint64_t id)> socketsOfConnection;
        // {sent, received} bytes per second of the connection's meters.
        std::function<std::pair<std::uint32_t, std::uint32_t>(const Connection&)> rates;
        std::function<std::chrono::steady_clock::time_point()> now;
        std::chrono::milliseconds refreshInterval{1000};

        static Environment application();
    };

    explicit ConnectionDetails(QObject* parent = nullptr);
    ConnectionDetails(Environment environment, QObject* parent);

    int connectionId() const { return connectionId_; }
    QString corvaneServer() const { return corvaneServer_; }
    QString gameServer() const { return gameServer_; }
    QString duration() const { return duration_; }
    QString protocol() const { return protocol_; }
    int port() const { return port_; }
    int minPing() const { return minPing_; }
    int maxPing() const { return maxPing_; }
    int avgPing() const { return avgPing_; }
    int lastPing() const { return lastPing_; }
    qint64 bytesSent() const { return bytesSent_; }
    qint64 bytesReceived() const { return bytesReceived_; }
    qint64 bytesSentPerSecond() const { return bytesSentPerSecond_; }
    qint64 bytesReceivedPerSecond() const { return bytesReceivedPerSecond_; }
    int packetLoss() const { return packetLoss_; }
    int jitter() const { return jitter_; }
    RoutesDetailsModel* routes() const { return routes_; }

    Q_INVOKABLE void loadMockedData() {}
    // One tick of the refresh timer.
    void refresh();

public slots:
    void setConnectionId(int val);
    void resetConnectionId();
    void onSocketCreated(std::shared_ptr<corvane::Socket> socket);
    void onSocketClosed(std::shared_ptr<corvane::Socket> socket);

signals:
    void connectionIdChanged(int value);
    void corvaneServerChanged(QString value);
    void gameServerChanged(QString value);
    void durationChanged(QString value);
    void protocolChanged(QString value);
    void portChanged(int value);
    void minPingChanged(int value);
    void maxPingChanged(int value);
    void avgPingChanged(int value);
    void lastPingChanged(int value);
    void bytesSentChanged(qint64 value);
    void bytesReceivedChanged(qint64 value);
    void bytesSentPerSecondChanged(qint64 value);
    void bytesReceivedPerSecondChanged(qint64 value);
    void packetLossChanged(int value);
    void jitterChanged(int value);

private:
    void startTracking();
    // "<address> (<location>)", in the language of the moment.
    void makeGameServerText();
    bool ofThisConnection(const Socket& socket) const;

    Environment env_;
    std::shared_ptr<Connection> connection_;
    QTimer* timer_ = nullptr;
    RoutesDetailsModel* routes_;

    int connectionId_ = -1;
    QString corvaneServer_;
    QString gameServer_;
    // What the game server's text is made of; the address is empty until the
    // location lookup answered.
    QString gameServerAddress_;
    QString gameServerLocation_;
    QString duration_;
    QString protocol_;
    int port_ = 0;
    int minPing_ = 0;
    int maxPing_ = 0;
    int avgPing_ = 0;
    int lastPing_ = 0;
    qint64 bytesSent_ = 0;
    qint64 bytesReceived_ = 0;
    qint64 bytesSentPerSecond_ = 0;
    qint64 bytesReceivedPerSecond_ = 0;
    int packetLoss_ = 0;
    // Read once more after the close, then kept.
    bool packetLossFinal_ = false;
    int jitter_ = 0;
};

}  // namespace corvane

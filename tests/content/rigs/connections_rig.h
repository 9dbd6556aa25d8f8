#pragma once
// What drives the connection views in the QML tests: the real connections
// model (the context object "connectionsModel") over real connection
// records of fixture apps, with the application object's side played by
// the rig (byte counts, rates, pings, locations, closing), the real apps
// list that every AppsModel of a page filters, and the bridge sockets the
// application object reports to the connection details page. One rig per
// test file's engine; `current()` is the rig of the engine that runs.
//
// Threads: GUI thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <map>
#include <memory>

#include "client/models/connection_details.h"
#include "client/models/connections_model.h"

namespace corvane {
class AppsHost;
class AppsModel;
class Connection;
class NetworkMap;
class RTT_SamplesGenerator;
struct Socket;
namespace models_test {
class Fixture;
}
}  // namespace corvane

namespace corvane::harness {

class ConnectionsRig : public QObject {
    Q_OBJECT
    // The connections model the engine's views read.
    Q_PROPERTY(QObject* model READ model CONSTANT)

public:
    explicit ConnectionsRig(QObject* parent);
    ~ConnectionsRig() override;

    static ConnectionsRig* current();
    QObject* model() const;
    ConnectionsModel* connectionsModel() const { return model_; }
    // How a connection details object reaches the application object.
    ConnectionDetails::Environment detailsEnvironment() const;

    // Replaces the apps (and ends their connections): a list of {id, name,
    // category ("Game"), tags (""), enabled (false)}.
    Q_INVOKABLE void setApps(const QVariantList& apps);
    // Opens a connection of the app and announces it to the model; answers
    // its id. Options: udp (false), address ("203.0.113.5"), port (27015),
    // location ("DE Frankfurt"; "" for an unknown one), multiInternet
    // (false), fsId (7, "Frankfurt #1").
    Q_INVOKABLE int openConnection(int appId, const QVariantMap& options = {});
    // Closes the connection as the application object does.
    Q_INVOKABLE void closeConnection(int id);
    // The connection's totals and rates, as its meters would show them.
    Q_INVOKABLE void setTraffic(int id, double sent, double received, int sentPerSecond, int receivedPerSecond);
    Q_INVOKABLE void addPing(int id, int rtt);
    // One tick of the model's one-second refresh.
    Q_INVOKABLE void refresh();
    // Ends every connection and socket.
    Q_INVOKABLE void reset();

    // A bridge socket of the connection, reported as created; answers its
    // key. Bridges 1 to 3 are named "Frankfurt relay", "Paris relay" and
    // "Amsterdam relay"; protocol 1 ICMP, 2 TCP, 4 UDP.
    Q_INVOKABLE int openSocket(int connectionId, int bridge, int protocol = 4, int ipVersion = 4);
    Q_INVOKABLE void closeSocket(int key);
    Q_INVOKABLE void addSocketRtt(int key, int rtt);
    // The socket's round-trip-time series (feed it with Harness.addRttSample).
    Q_INVOKABLE QObject* samplesOf(int key) const;

signals:
    void socketCreated(std::shared_ptr<corvane::Socket> socket);
    void socketClosed(std::shared_ptr<corvane::Socket> socket);

private:
    struct Flow {
        std::shared_ptr<Connection> connection;
        QString location;
        std::uint32_t sentPerSecond = 0;
        std::uint32_t receivedPerSecond = 0;
    };
    struct BridgeSocket {
        std::shared_ptr<Socket> socket;
        RTT_SamplesGenerator* samples = nullptr;
    };

    // The application object's host of the apps, installed again while the
    // rig has no apps of its own in use: the fixture installs its own host.
    AppsHost* previousHost_;
    std::unique_ptr<models_test::Fixture> fixture_;
    AppsModel* apps_ = nullptr;
    QPointer<ConnectionsModel> model_;
    std::shared_ptr<NetworkMap> map_;
    std::map<int, Flow> flows_;
    std::map<int, BridgeSocket> sockets_;

    // Installs the fixture's host of the apps, from the first use of the
    // rig's apps until the rig ends.
    void useOwnHost();
    int nextId_ = 1001;
    int nextSocket_ = 1;
};

// The connection details type of the module over the rig: the real class,
// given the rig's way to the application object and its socket reports.
class RigConnectionDetails : public ConnectionDetails {
    Q_OBJECT

public:
    explicit RigConnectionDetails(QObject* parent = nullptr);
};

}  // namespace corvane::harness

#pragma once
// One report to the event service about a tunnelled game connection: at its
// start (kind 0) once it has lived its required lifetime, or at its end
// (kind 1). create_and_send takes everything it needs from the connection;
// a pool task then looks the routes' pings up on the core I/O thread, the
// report optionally measures the round trip straight to the game server
// (up to three TCP connects or ICMP echoes, one after the other) and posts
// the body. `finished` ends every path; the creator deletes the report then.
//
// Threads: GUI thread, except the route-ping task (a Qt pool thread waiting
// for the core I/O thread). The routes mutex guards the handed-over routes.

#include <QFuture>
#include <QHostAddress>
#include <QJsonObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "client/app/app_services.h"
#include "libcorvane/api/errors.h"
#include "libcorvane/catalog/catalog_ids.h"
#include "libcorvane/catalog/ping.h"

namespace corvane {

class ClientBase;
class EventService;
class Pinger;
struct Socket;

class ConnectionReport : public ConnectionReportService {
    Q_OBJECT
public:
    struct Route {
        std::shared_ptr<Socket> socket;
        std::optional<std::int32_t> ping;
    };

    // The core library's ping lookups, run on the core I/O thread.
    struct PingLookups {
        std::function<libcorvane::Error(libcorvane::NetworkInterfaceID, libcorvane::BridgeServerID,
                                        libcorvane::DualStackPing&)>
            client_to_bridge;
        std::function<libcorvane::Error(libcorvane::BridgeServerID, libcorvane::BridgeServerID,
                                        std::optional<libcorvane::Ping>&)>
            bridge_to_bridge;
        static PingLookups real();
    };
    // Makes the pinger of a UDP flow's direct probe (an ICMP pinger).
    using PingerFactory = std::function<Pinger*(QObject* parent)>;

    // For tests; the defaults are the library's lookups and IcmpPinger.
    static void set_ping_lookups(PingLookups lookups);
    static void set_pinger_factory(PingerFactory factory);

    static constexpr char kPath[] = "/event.v1.EventService/AppConnReport";

    ConnectionReport(EventService* events, int kind, QObject* parent);
    ~ConnectionReport() override;

    void create_and_send(Connection* connection) override;

signals:
    void routes_defined();

private:
    enum State : std::int32_t { kCreated = 0, kInitiated = 1, kRoutesDefined = 2, kMeasuring = 3, kSent = 4 };

    struct RttStats {
        std::int32_t min = 2147483647;
        std::int32_t max = -2147483647 - 1;
        std::uint64_t count = 0;
        std::int32_t sum = 0;
        bool has_samples() const { return count > 0; }
    };

    bool initiate(Connection* connection);
    void run_background(std::shared_ptr<std::vector<Route>> routes);
    void on_routes_defined();
    void measure_direct_ping();
    void on_direct_ping_result(std::optional<std::int32_t> rtt);
    void send();

    QPointer<EventService> events_;
    const std::int32_t kind_;
    QJsonObject report_;
    std::int32_t state_ = kCreated;
    std::optional<bool> send_direct_rtt_;
    std::optional<std::int32_t> protocol_;
    std::optional<QHostAddress> destination_address_;
    std::optional<std::uint16_t> destination_port_;
    std::uint64_t probes_started_ = 0;
    RttStats direct_rtt_;
    std::mutex routes_mutex_;
    std::vector<Route> routes_;
    QFuture<void> background_;
    // Kept for the pool task, released here on the GUI thread.
    std::shared_ptr<ClientBase> client_base_;
};

}  // namespace corvane

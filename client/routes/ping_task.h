#pragma once
// One run of the core library's route pinging on behalf of the client. It
// decides how hard to ping (parallel streams, experiments per bridge, pings
// per connection) from the effective protocol, the service's ping rule and
// the user's accuracy setting, starts the run on the core I/O thread, turns
// the library's callbacks into signals on the GUI thread, collects the
// measured pings in its report and, when asked to, sends the report once the
// run is done.
//
// The library's user datum is a control block shared with the task, never
// the task itself: a task deleted before its run ends is not touched again,
// and a start job that runs after start() gave up starts no run.
//
// Threads: a GUI-thread object. The library's callbacks arrive on the core
// I/O thread; measured pings go straight into the report under its lock,
// everything else is posted to the GUI thread and dropped once the task is
// gone.

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/records.h"
#include "libcorvane/routing/ping_routes.h"

namespace corvane {

class ClientBase;
class UserPingReport;

class PingTask : public QObject {
    Q_OBJECT
public:
    using PingRoutes = std::function<libcorvane::Error(const libcorvane::PingRoutesOptions*)>;

    // How hard a run pings.
    struct Plan {
        std::uint64_t streams = 0;  // 0: the library's default
        std::uint64_t experiments = 0;
        std::uint64_t pings_per_connection = 0;
    };
    // Empty when the protocol is none the library knows. `accuracy` is the
    // "optimization_accuracy" setting, empty when it is not an integer. A
    // rule range is used only when it is ordered and yields at least one
    // stream.
    static std::optional<Plan> plan(int protocol, std::optional<std::int64_t> accuracy,
                                    std::optional<std::int32_t> threads_min, std::optional<std::int32_t> threads_max,
                                    bool quick);

    PingTask(std::shared_ptr<ClientBase> host, bool quick, bool sendReport, QObject* parent,
             PingRoutes ping_routes = &libcorvane::corvane_ping_routes);
    ~PingTask() override;

    // Once. False when no run started; done(false) has then been emitted.
    bool start();

    UserPingReport* report() const { return report_; }
    bool pingLimitReached() const { return pingLimitReached_; }

    // Set by the caller: the run follows the user's choice of an app or server.
    bool appSelection = false;
    // Filled by the caller before start(): empty means every bridge.
    std::vector<std::uint32_t> bridgeIds;
    // The caller may set `only_unpinged` and `continents`; start() fills the rest.
    libcorvane::PingRoutesOptions options;

signals:
    void ranges_defined(int total_routes, int total_experiments);
    void continent_defined(CORVANE_CONTINENT continent);
    void route_analyzed(CORVANE_CONTINENT continent);
    void ping_limit_reached();
    void done(bool success);

private:
    struct Control;

    static void on_ranges_defined(std::uint64_t routes, std::uint64_t experiments, std::uint64_t threads,
                                  CORVANE_USER_DATA user_data);
    static void on_continents_defined(std::uint8_t continents, CORVANE_USER_DATA user_data);
    static void on_ping_measured(libcorvane::BridgeServerID bridge, std::uint32_t protocol, std::uint8_t ip_version,
                                 libcorvane::Ping value, CORVANE_USER_DATA user_data);
    static void on_route_analyzed(std::uint8_t continent, CORVANE_USER_DATA user_data);
    static void on_ping_limit_reached(CORVANE_USER_DATA user_data);
    static void on_done(int status, const CORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC* statistic,
                        CORVANE_USER_DATA user_data);
    // Runs `work` on the GUI thread while the task lives; a failure to hand
    // it over is logged after `error_text`.
    static void post(CORVANE_USER_DATA user_data, const char* error_text, std::function<void(PingTask&)> work);

    bool fail();
    void complete(int status, const CORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC& statistic);

    std::shared_ptr<ClientBase> host_;
    QPointer<UserPingReport> report_;
    bool pingLimitReached_ = false;
    const bool quick_;
    const bool sendReport_;
    PingRoutes ping_routes_;
    std::shared_ptr<Control> control_;
};

}  // namespace corvane

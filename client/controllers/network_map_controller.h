#pragma once
// Starts and follows every network-map run of the client: one ping task
// that measures the routes to the relay servers, right after sign-in and
// again whenever an app's server choice or the multi-internet set changes.
// It decides which continents a run covers, turns the task's reports into a
// progress percentage and a status text for the loading screen, offers
// another ping protocol when the service limits the ping requests, and
// tells the application object when the first run after sign-in has ended.
//
// One instance per process, made by the start-up code and published to QML
// as the root-context property "NetworkMapController"; the rest of the
// client reaches it through instance() or the application object's
// services.
//
// Threads: GUI thread, except definedContinents() (any thread).

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "client/app/app_services.h"
#include "client/core/initial_data.h"
#include "libcorvane/api/records.h"
#include "libcorvane/routing/ping_routes.h"

namespace corvane {

class App;

class NetworkMapController : public QObject, public NetworkMapControllerService {
    Q_OBJECT
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)

public:
    // Why a run starts; 3 is not used.
    enum RoutesOptimizationReason : int {
        AfterLogin = 0,
        OptimizeRoutes = 1,
        AppSelection = 2,
        MultiInternetChanged = 4,
        MultiInternetInterfaceChanged = 5,
    };

    // What each run's ping task calls on the core I/O thread.
    using PingRoutes = std::function<libcorvane::Error(const libcorvane::PingRoutesOptions*)>;

    explicit NetworkMapController(QObject* parent = nullptr,
                                  PingRoutes ping_routes = &libcorvane::corvane_ping_routes);
    ~NetworkMapController() override;

    // The process's controller, or null before it is made.
    static NetworkMapController* instance();

    // "ICMP", "TCP", "UDP", "TCP/UDP"; empty for any other code.
    static QString ping_protocol_name(int protocol);

    std::uint8_t definedContinents() const override { return definedContinents_.load(); }

    // Starts a run for `continents` (and, for reasons 0, 4 and 5, the
    // continents of every enabled app). `attempt` counts the rate-limit
    // retries of one run, from 1.
    void schedule_ping_for_explicit_optimization(int reason, const std::vector<std::uint8_t>& continents,
                                                 std::int64_t attempt) override;
    // A run for the continents of one app's route selection.
    void schedule_ping_for_app(int reason, App* app) override;
    // `handler` hears networkMapCompleted while `context` lives.
    void on_network_map_completed(QObject* context, std::function<void(bool success)> handler) override;

    Q_INVOKABLE bool startNetworkMap(bool quick, QSharedPointer<corvane::InitialData> initial_data);
    Q_INVOKABLE bool isNetworkMapStarted() const;

    QString status() const { return status_; }
    int progress() const { return progress_; }

signals:
    void statusChanged(QString value);
    void progressChanged(int value);
    void continentDefined(CORVANE_CONTINENT continent);
    void networkMapStarted();
    void networkMapCompleted(bool success);
    void rateLimitError();

private:
    struct Retry {
        std::int64_t attempt = 1;
        int reason = 0;
        std::vector<std::uint8_t> continents;
    };

    void handle_ranges_defined(int total_routes, int total_experiments);
    void handle_route_analyzed(CORVANE_CONTINENT continent);
    void handle_ping_limit_reached(const Retry& retry);
    void complete_network_map(bool success);
    void refresh_status();
    void setStatus(const QString& value);
    void setProgress(int value);
    // The continents of every enabled app, OR-ed.
    std::uint8_t enabled_apps_continents() const;

    PingRoutes pingRoutes_;
    std::int32_t routesDone_ = 0;
    std::int32_t experimentsDone_ = 0;
    std::int32_t totalRoutes_ = 0;
    std::int32_t totalExperiments_ = 0;
    std::int32_t routesAnalysed_ = 0;
    bool initialRunPending_ = false;
    bool quickMode_ = false;
    std::atomic<std::uint8_t> definedContinents_{0};
    QString status_;
    int progress_ = 0;
};

}  // namespace corvane

/*
 * Holds the state the game page binds to and turns QML writes and calls into work on one selected
 * app. Most getters only hand out cached fields; a private template, `update()`, stores a new
 * value and emits the matching change signal, which is what makes QML read the getter again.
 * Timers, the IPv6 socket and the community ping run are held as pointers, and a non-null pointer
 * is itself the "running" state. Route rows exist both as C++ entries and as a JSON array for QML.
 * Time, ping and connection settings come in through an options struct, so they can be swapped
 * without touching the controller.
 */
#pragma once
// The game page's back end (QML GamePageController): one selected app at a
// time, its route choices (automatic by continent, region or community
// server, or one final server by hand), the routes its connections would
// take with their measured pings, the route numbers and preferences, the
// Overwatch destination servers, the community servers with their pings
// and whether IPv6 routes can be offered at all.
//
// Reaches the rest of the client through the application object; before
// sign-in and before the network map the dependent reads are empty and the
// commands do nothing.
//
// Threads: GUI thread. The network-map queries block it while the core I/O
// thread answers them.

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/apps/app_types.h"
#include "client/controllers/fs_selection_controller.h"
#include "client/core/final_server.h"
#include "libcorvane/api/errors.h"
#include "libcorvane/routing/ping_routes.h"
#include "client/routes/route.h"
#include "libcorvane/api/records.h"

// Only pointers to these two are used here, so the names are enough; a file that creates, calls or
// deletes them needs the full Qt headers.
class QTcpSocket;
class QTimer;

namespace corvane {

class App;
class CommunityServersPing;
// Stays incomplete in this header. `std::shared_ptr` allows that, because its deleter is fixed
// when the pointer is first given an object, not where the member is declared.
struct CommunityServer;

// The properties follow three patterns. READ/WRITE ones go through the controller's own functions,
// and RESET runs when QML assigns `undefined`. MEMBER ones are written straight into the field by
// moc code, which emits the NOTIFY signal if the value differs; no setter runs, so any reaction to
// such a write has to hang on the signal. CONSTANT ones have no signal, so their value must stay
// the same for the life of the object.
class GamePageController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int appId READ appId WRITE setAppId RESET resetAppId NOTIFY appIdChanged)
    Q_PROPERTY(bool appEnabled READ appEnabled NOTIFY appEnabledChanged)
    Q_PROPERTY(QString appSessionTime READ appSessionTime NOTIFY appSessionTimeChanged)
    Q_PROPERTY(QString fsName READ fsName NOTIFY fsNameChanged)
    Q_PROPERTY(QString fsContinent READ fsContinent NOTIFY fsContinentChanged)
    Q_PROPERTY(QString userLocation READ userLocation NOTIFY userLocationChanged)
    Q_PROPERTY(int lastEstimatedPing READ lastEstimatedPing NOTIFY lastEstimatedPingChanged)
    Q_PROPERTY(bool hasRoute READ hasRoute NOTIFY hasRouteChanged)
    Q_PROPERTY(bool canApplyRoutes READ canApplyRoutes NOTIFY canApplyRoutesChanged)
    Q_PROPERTY(bool downloadFromCorvaneCDNisAvailable READ downloadFromCorvaneCDNisAvailable NOTIFY
                   downloadFromCorvaneCDNisAvailableChanged)
    Q_PROPERTY(int networkInterfaceListIndex MEMBER networkInterfaceListIndex_ NOTIFY
                   networkInterfaceListIndexChanged)
    Q_PROPERTY(QJsonArray routes READ routes NOTIFY routesChanged)
    Q_PROPERTY(bool worldwideSelectionAvailable READ worldwideSelectionAvailable NOTIFY
                   worldwideSelectionAvailableChanged)
    Q_PROPERTY(bool continentSelectionAvailable READ continentSelectionAvailable NOTIFY
                   continentSelectionAvailableChanged)
    Q_PROPERTY(bool regionSelectionAvailable READ regionSelectionAvailable NOTIFY regionSelectionAvailableChanged)
    Q_PROPERTY(bool ipv6RoutesAvailable READ ipv6RoutesAvailable NOTIFY ipv6RoutesAvailableChanged)
    Q_PROPERTY(bool proxifyLauncherAvailable READ proxifyLauncherAvailable NOTIFY proxifyLauncherAvailableChanged)
    Q_PROPERTY(QString autoFsContinent READ autoFsContinent WRITE setAutoFsContinent RESET resetAutoFsContinent
                   NOTIFY autoFsContinentChanged)
    Q_PROPERTY(int autoFsRegion READ autoFsRegion WRITE setAutoFsRegion RESET resetAutoFsRegion NOTIFY
                   autoFsRegionChanged)
    Q_PROPERTY(quint32 communityServerId READ communityServerId WRITE setCommunityServerId RESET
                   resetCommunityServerId NOTIFY communityServerIdChanged)
    Q_PROPERTY(bool automaticFs READ automaticFs WRITE setAutomaticFs RESET resetAutomaticFs NOTIFY
                   automaticFsChanged)
    Q_PROPERTY(corvane::FsSelectionController* fsSelectionController READ fsSelectionController CONSTANT)
    Q_PROPERTY(bool fsAvailable READ fsAvailable NOTIFY fsAvailableChanged)
    Q_PROPERTY(bool serverUnavailable READ serverUnavailable NOTIFY serverUnavailableChanged)
    Q_PROPERTY(QJsonArray availableFsRegions READ availableFsRegions NOTIFY availableFsRegionsChanged)
    Q_PROPERTY(QJsonArray communityServers READ communityServers NOTIFY communityServersChanged)
    Q_PROPERTY(bool groupRegionsByContinent READ groupRegionsByContinent NOTIFY groupRegionsByContinentChanged)
    Q_PROPERTY(bool preferIPv6Routes MEMBER preferIPv6Routes_ NOTIFY preferIPv6RoutesChanged)
    Q_PROPERTY(bool preferLocalRoutes MEMBER preferLocalRoutes_ NOTIFY preferLocalRoutesChanged)
    Q_PROPERTY(bool proxifyLauncher MEMBER proxifyLauncher_ NOTIFY proxifyLauncherChanged)
    Q_PROPERTY(bool useSpecificGameServer MEMBER useSpecificGameServer_ NOTIFY useSpecificGameServerChanged)
    Q_PROPERTY(QStringList gameServers READ gameServers NOTIFY gameServersChanged)
    Q_PROPERTY(int selectedGameServerIndex MEMBER selectedGameServerIndex_ NOTIFY selectedGameServerIndexChanged)
    Q_PROPERTY(bool downloadFromCorvaneCDN READ downloadFromCorvaneCDN WRITE setDownloadFromCorvaneCDN RESET
                   resetDownloadFromCorvaneCDN NOTIFY downloadFromCorvaneCDNChanged)
    Q_PROPERTY(bool routesConfigurable READ routesConfigurable NOTIFY routesConfigurableChanged)
    Q_PROPERTY(bool supportsTcp READ supportsTcp NOTIFY supportsTcpChanged)
    Q_PROPERTY(int numTcpRoutesForTcp READ numTcpRoutesForTcp WRITE setNumTcpRoutesForTcp RESET
                   resetNumTcpRoutesForTcp NOTIFY numTcpRoutesForTcpChanged)
    Q_PROPERTY(int numUdpRoutesForTcp READ numUdpRoutesForTcp WRITE setNumUdpRoutesForTcp RESET
                   resetNumUdpRoutesForTcp NOTIFY numUdpRoutesForTcpChanged)
    Q_PROPERTY(int minTcpRoutesForTcp READ minTcpRoutesForTcp CONSTANT)
    Q_PROPERTY(int maxTcpRoutesForTcp READ maxTcpRoutesForTcp CONSTANT)
    Q_PROPERTY(int minUdpRoutesForTcp READ minUdpRoutesForTcp CONSTANT)
    Q_PROPERTY(int maxUdpRoutesForTcp READ maxUdpRoutesForTcp CONSTANT)
    Q_PROPERTY(bool supportsUdp READ supportsUdp NOTIFY supportsUdpChanged)
    Q_PROPERTY(int numTcpRoutesForUdp READ numTcpRoutesForUdp WRITE setNumTcpRoutesForUdp RESET
                   resetNumTcpRoutesForUdp NOTIFY numTcpRoutesForUdpChanged)
    Q_PROPERTY(int numUdpRoutesForUdp READ numUdpRoutesForUdp WRITE setNumUdpRoutesForUdp RESET
                   resetNumUdpRoutesForUdp NOTIFY numUdpRoutesForUdpChanged)
    Q_PROPERTY(int minTcpRoutesForUdp READ minTcpRoutesForUdp CONSTANT)
    Q_PROPERTY(int maxTcpRoutesForUdp READ maxTcpRoutesForUdp CONSTANT)
    Q_PROPERTY(int minUdpRoutesForUdp READ minUdpRoutesForUdp CONSTANT)
    Q_PROPERTY(int maxUdpRoutesForUdp READ maxUdpRoutesForUdp CONSTANT)
    Q_PROPERTY(bool supportsOverlay READ supportsOverlay NOTIFY supportsOverlayChanged)
    Q_PROPERTY(bool overlayEnabled READ overlayEnabled WRITE setOverlayEnabled RESET resetOverlayEnabled NOTIFY
                   overlayEnabledChanged)

public:
    // What the program fixes and tests shorten or replace.
    struct Options {
        // The three durations are typed in milliseconds, so a test can write `10ms` and a value in
        // seconds converts without a manual factor, for example `2s` becomes 2000.
        std::chrono::milliseconds sessionTick{1000};
        std::chrono::milliseconds periodicRoutesPing{3000};
        std::chrono::milliseconds ipv6TestTimeout{3000};
        // Where the IPv6 test connects (IPv6 only); the build setting by default.
        QString ipv6TestHost;
        quint16 ipv6TestPort = 80;
        // The steady clock of the one-request-per-second limit of route pings.
        std::function<std::chrono::steady_clock::time_point()> clock;
        // What each routes-ping task calls on the core I/O thread.
        std::function<libcorvane::Error(const libcorvane::PingRoutesOptions*)> pingRoutes;
        // Makes one community-server ping run, a child of `parent`.
        std::function<CommunityServersPing*(QObject* parent)> communityPing;
    };
    // A plain `Options{}` leaves `clock`, `pingRoutes` and `communityPing` empty, and calling an
    // empty `std::function` throws `std::bad_function_call`. Code that wants to change one setting
    // should take this result and alter that field, not build the struct from nothing.
    static Options defaultOptions();

    // Sums of the routes a TCP and a UDP connection of the app use.
    struct RouteNumbers {
        // The first protocol in each name is that of the route, the second that of the app's
        // connection: `tcpForUdp = 2` means two TCP routes for a UDP connection. Swapping the two
        // halves compiles without a warning, since the four fields have the same type.
        int tcpForTcp = 0;
        int udpForTcp = 0;
        int tcpForUdp = 0;
        int udpForUdp = 0;
    };

    // One row of the manual routes view.
    struct RouteViewEntry {
        Route route;
        libcorvane::NetworkInterfaceID interface;
        // Empty means no estimate, which differs from an estimate of 0. Take care when sorting:
        // the comparison built into `std::optional` puts an empty value before any number, so a
        // bare `a.estimate < b.estimate` would rank a route without an estimate ahead of one with
        // 40. A lowest-first order has to treat the empty case separately.
        std::optional<std::int32_t> estimate;
    };

    // The default argument is a function call because compilers such as GCC and Clang reject
    // `Options{}` here: the member initializers of a nested struct are not usable until the
    // enclosing class is complete.
    explicit GamePageController(QObject* parent = nullptr, Options options = defaultOptions());
    ~GamePageController() override;

    // Routes of the connection's own protocol range from 1 to 4, routes of the other one from 0 to
    // 3. With both numbers in range a connection therefore has at least 1 + 0 = 1 route and at
    // most 4 + 3 = 7. Lowering a minimum of 1 to 0 would make a total of zero possible.
    static constexpr int kMinTcpRoutesForTcp = 1;
    static constexpr int kMaxTcpRoutesForTcp = 4;
    static constexpr int kMinUdpRoutesForTcp = 0;
    static constexpr int kMaxUdpRoutesForTcp = 3;
    static constexpr int kMinTcpRoutesForUdp = 0;
    static constexpr int kMaxTcpRoutesForUdp = 3;
    static constexpr int kMinUdpRoutesForUdp = 1;
    static constexpr int kMaxUdpRoutesForUdp = 4;

    // These wrappers exist for the CONSTANT properties, whose READ entry must name a member
    // function. QML gets the same limits as C++ code that uses the constants directly, so a change
    // to a constant reaches both.
    int minTcpRoutesForTcp() const { return kMinTcpRoutesForTcp; }
    int maxTcpRoutesForTcp() const { return kMaxTcpRoutesForTcp; }
    int minUdpRoutesForTcp() const { return kMinUdpRoutesForTcp; }
    int maxUdpRoutesForTcp() const { return kMaxUdpRoutesForTcp; }
    int minTcpRoutesForUdp() const { return kMinTcpRoutesForUdp; }
    int maxTcpRoutesForUdp() const { return kMaxTcpRoutesForUdp; }
    int minUdpRoutesForUdp() const { return kMinUdpRoutesForUdp; }
    int maxUdpRoutesForUdp() const { return kMaxUdpRoutesForUdp; }

    int appId() const;
    // This getter and the other inline ones that return a field do no lookup, so bindings can read
    // them as often as they like. The value is as fresh as the last store into the field.
    bool appEnabled() const { return appEnabled_; }
    QString appSessionTime() const { return appSessionTime_; }
    QString fsName() const { return fsName_; }
    QString fsContinent() const { return fsContinent_; }
    QString userLocation() const { return userLocation_; }
    int lastEstimatedPing() const { return lastEstimatedPing_; }
    bool hasRoute() const { return hasRoute_; }
    bool canApplyRoutes() const { return canApplyRoutes_; }
    bool downloadFromCorvaneCDNisAvailable() const { return cdnAvailable_; }
    QJsonArray routes() const { return routes_; }
    bool worldwideSelectionAvailable() const { return worldwideAvailable_; }
    bool continentSelectionAvailable() const { return continentAvailable_; }
    bool regionSelectionAvailable() const { return regionAvailable_; }
    bool ipv6RoutesAvailable() const { return ipv6RoutesAvailable_; }
    bool proxifyLauncherAvailable() const { return proxifyLauncherAvailable_; }
    QString autoFsContinent() const;
    // Flattens the optional for QML, which takes a plain int: region 7 reads as 7, no region reads
    // as 0. The result cannot tell "none" from a region whose id is 0, so C++ code that needs the
    // difference must test `autoRegion_` itself.
    int autoFsRegion() const { return autoRegion_.value_or(0); }
    quint32 communityServerId() const;
    bool automaticFs() const { return automaticFs_; }
    // The property is CONSTANT, so QML may keep this pointer for good. The object behind it must
    // not be replaced while the controller lives.
    FsSelectionController* fsSelectionController() const { return fsSelection_; }
    bool fsAvailable() const { return fsAvailable_; }
    bool serverUnavailable() const { return serverUnavailable_; }
    QJsonArray availableFsRegions() const { return availableFsRegions_; }
    QJsonArray communityServers() const { return communityServers_; }
    bool groupRegionsByContinent() const { return groupRegionsByContinent_; }
    QStringList gameServers() const { return gameServers_; }
    bool downloadFromCorvaneCDN() const;
    bool routesConfigurable() const { return routesConfigurable_; }
    bool supportsTcp() const { return supportsTcp_; }
    int numTcpRoutesForTcp() const;
    int numUdpRoutesForTcp() const;
    bool supportsUdp() const { return supportsUdp_; }
    int numTcpRoutesForUdp() const;
    int numUdpRoutesForUdp() const;
    bool supportsOverlay() const { return supportsOverlay_; }
    bool overlayEnabled() const;

    // The selected app; null when none.
    App* selectedApp() const { return app_; }
    // The IPv6 test runs.
    bool ipv6TestRunning() const { return ipv6Socket_ != nullptr; }
    // The result of the last IPv6 test.
    bool ipv6Available() const { return ipv6Available_; }
    // A community-server ping run exists.
    bool communityPingRunning() const { return communityPing_ != nullptr; }
    // The periodic routes ping runs.
    bool periodicRoutesPingRunning() const { return periodicPingTimer_ != nullptr; }
    // Refers to the live vector, not a copy. Rebuilding the view can invalidate the reference's
    // elements and iterators, so a caller that keeps rows across such a refresh must copy them
    // first.
    const std::vector<RouteViewEntry>& displayedRoutes() const { return displayed_; }

    // The best `count` routes over every interface, lowest estimate first.
    std::vector<RouteViewEntry> selectBestRoutesAcrossInterfaces(std::size_t count) const;

    Q_INVOKABLE void loadMockedData() {}
    // Route pings are limited to one accepted request per second, timed by `Options::clock`
    // against `lastPingRequest_`, so calling this in a quick loop does not give a measurement per
    // call.
    Q_INVOKABLE bool updateRoutesPing();
    Q_INVOKABLE void resetSettings();
    Q_INVOKABLE void setSelectedStaticFs(int fs_id);
    Q_INVOKABLE void toggleApp(bool enabled);
    Q_INVOKABLE bool isContinentAvailable(const QString& regionCode) const;
    Q_INVOKABLE void recheckIPv6Availability();
    Q_INVOKABLE void optimizeRoutes();
    Q_INVOKABLE void updateCommunityServersPing();
    Q_INVOKABLE bool applyRoutes();
    Q_INVOKABLE QJsonObject getAppInfoById(int app_id) const;

    // "North America", … "Oceania"; empty for anything else.
    static QString continentName(CORVANE_CONTINENT continent);
    // {"id", "name", "continent"} of a region.
    static QJsonObject regionJson(const Region& region);

public slots:
    // Setters and their reset partners are slots as well as property functions, so they can be
    // connected to signals by name in addition to being run by QML assignments.
    void setAppId(int val);
    void resetAppId();
    void setAutoFsContinent(const QString& val);
    void resetAutoFsContinent();
    void setAutoFsRegion(int val);
    void resetAutoFsRegion();
    void setCommunityServerId(quint32 val);
    void resetCommunityServerId();
    void setAutomaticFs(bool val);
    void resetAutomaticFs();
    void setDownloadFromCorvaneCDN(bool val);
    void resetDownloadFromCorvaneCDN();
    void setNumTcpRoutesForTcp(int val);
    void resetNumTcpRoutesForTcp();
    void setNumUdpRoutesForTcp(int val);
    void resetNumUdpRoutesForTcp();
    void setNumTcpRoutesForUdp(int val);
    void resetNumTcpRoutesForUdp();
    void setNumUdpRoutesForUdp(int val);
    void resetNumUdpRoutesForUdp();
    void setOverlayEnabled(bool val);
    void resetOverlayEnabled();

signals:
    // A change signal's parameter must be the field's exact type, taken by value, for `update()`
    // to accept it; declaring one as `const QString&` would stop the calls that pass it from
    // compiling.
    void appIdChanged(int value);
    void appEnabledChanged(bool value);
    void appSessionTimeChanged(QString value);
    void fsNameChanged(QString value);
    void fsContinentChanged(QString value);
    void userLocationChanged(QString value);
    void lastEstimatedPingChanged(int value);
    void hasRouteChanged(bool value);
    void canApplyRoutesChanged(bool value);
    void downloadFromCorvaneCDNisAvailableChanged(bool value);
    void worldwideSelectionAvailableChanged(bool value);
    void continentSelectionAvailableChanged(bool value);
    void regionSelectionAvailableChanged(bool value);
    void ipv6RoutesAvailableChanged(bool value);
    void proxifyLauncherAvailableChanged(bool value);
    void autoFsContinentChanged(QString value);
    void autoFsRegionChanged(int value);
    void communityServerIdChanged(quint32 value);
    void automaticFsChanged(bool value);
    void fsAvailableChanged(bool value);
    void serverUnavailableChanged(bool value);
    void availableFsRegionsChanged(QJsonArray value);
    void groupRegionsByContinentChanged(bool value);
    void downloadFromCorvaneCDNChanged(bool value);
    void routesConfigurableChanged(bool value);
    void supportsTcpChanged(bool value);
    void numTcpRoutesForTcpChanged(int value);
    void numUdpRoutesForTcpChanged(int value);
    void supportsUdpChanged(bool value);
    void numTcpRoutesForUdpChanged(int value);
    void numUdpRoutesForUdpChanged(int value);
    void supportsOverlayChanged(bool value);
    void overlayEnabledChanged(bool value);
    // The app and region signals pass references, good for the length of a direct call. A receiver
    // must not store the address of such an argument without knowing who keeps the object alive.
    void appReset(const corvane::App& app);
    void autoContinentalRoutesApplied(const corvane::App& app, const CORVANE_CONTINENT& continent);
    void autoRegionalRoutesApplied(const corvane::App& app, const corvane::Region& region);
    // Shares ownership, so a receiver may hold the server after the signal returns. The pointee is
    // not const here, while `staticFs_` points to a const one; that field cannot be passed without
    // a const cast.
    void manualRoutesApplied(const corvane::App& app, std::shared_ptr<corvane::FinalServer> fs);
    void routesChanged(QJsonArray data);
    void communityServersChanged(QJsonArray data);
    // Belongs to a MEMBER property, like the signals for the other route preferences, so a write
    // from QML emits it without any controller function being involved.
    void preferIPv6RoutesChanged(bool val);
    void preferLocalRoutesChanged(bool val);
    void proxifyLauncherChanged(bool val);
    void useSpecificGameServerChanged(bool val);
    void gameServersChanged(QStringList data);
    void selectedGameServerIndexChanged(int val);
    // Carries one server's id and time, so a view can change a single row, whereas
    // `communityServersChanged` hands over the whole array.
    void communityServerPingUpdated(int server_id, int rtt);
    void communityServersPingDone();
    void fsInfoLoaded();
    void networkInterfaceListIndexChanged(int index);

private:
    // Selection and settings.
    void initSelectedApp();
    void loadFsInfo();
    void loadGameServers();
    void dropSelection();
    // The pointer to member picks the counter, so one function can serve four getters:
    // `&RouteNumbers::tcpForUdp` goes with the UDP support flag, `&RouteNumbers::udpForTcp` with
    // the TCP one. Pairing a counter with the wrong flag still compiles.
    int routeNumber(int RouteNumbers::*member, bool supported) const;
    // Takes the counter's own change signal as well, so counter, support flag and signal have to
    // be chosen together. The four number signals share the signature `void(int)`, and the
    // compiler cannot catch a mix-up.
    void setRouteNumber(int RouteNumbers::*member, bool supported, int value, void (GamePageController::*notify)(int));

    // Route application.
    bool applyAutomaticRoutes();
    bool applyManualRoutes();
    bool applyRouteNumbers();
    void applyOverwatchSettings();
    void afterRoutesApplied();

    // Routes view and pings.
    int totalRoutes() const;
    void refreshRoutes();
    void refreshRoutesView(bool ping);
    void buildAutomaticRoutesView();
    void buildManualRoutesView(bool recompute);
    void updateLatency();
    // `periodicRoutesPingRunning()` only checks `periodicPingTimer_` for null. Starting must leave
    // the pointer set and stopping must clear it, as a timer that is merely stopped would still be
    // reported as running.
    void startPeriodicRoutesPing();
    void stopPeriodicRoutesPing();
    void runNetworkMapForSelectedFs(int reason);
    void updateAppSessionTime();

    // IPv6 test and community pings.
    void releaseIpv6Test();
    void onCommunityServerPinged(const std::shared_ptr<CommunityServer>& cs, int rtt);

    // Private setters: store and signal when the value changed.
    template <typename T>
    void update(T& member, const T& value, void (GamePageController::*notify)(T)) {
        // Equal values end here without a signal: with `lastEstimatedPing_` at 40, another 40 is
        // silent and 42 is stored and announced. This also ends loops in which a handler writes
        // back the value it was just given. All three arguments must agree on `T`, so a string
        // literal for a `QString` field does not compile and needs an explicit `QString`.
        if (member == value) {
            return;
        }
        // The store comes before the signal because handlers usually call the getter; in the
        // opposite order they would read the old value and bindings would stay one change behind.
        member = value;
        // The signal takes `T` by value, so receivers see the value as it was at this point even
        // if one of them changes the field again during the emit.
        emit(this->*notify)(member);
    }

    Options options_;
    // Has no initializer, and neither does `sessionTimer_`, so the constructor must set both
    // before anything reads them. The pointers that follow start as null because null has a
    // meaning for them.
    FsSelectionController* fsSelection_;
    QTimer* sessionTimer_;
    QTimer* periodicPingTimer_ = nullptr;
    // Doubles as the flag behind `ipv6TestRunning()`, so it has to be null again once a test ends,
    // whether by a connection, an error or the timeout.
    QTcpSocket* ipv6Socket_ = nullptr;
    QTimer* ipv6Timer_ = nullptr;
    // Non-null while a ping run exists. A run is a QObject child of the parent given to
    // `Options::communityPing`, so that parent deletes it if it is still there at the end;
    // deleting it earlier means clearing this pointer too.
    CommunityServersPing* communityPing_ = nullptr;
    QObject* selection_ = nullptr;

    // A plain pointer, which does not turn null by itself when the app is destroyed. The selection
    // has to be dropped before the app goes away, or later reads would use a dead object.
    App* app_ = nullptr;
    bool selecting_ = false;
    // Owned here and null until numbers are set, which keeps "no numbers" apart from four zeros.
    // Code must check it before applying a pointer to member.
    std::unique_ptr<RouteNumbers> routeNumbers_;
    std::shared_ptr<CommunityServer> communityServer_;
    // Const, so the controller can read the chosen server but not alter an object that others may
    // share.
    std::shared_ptr<const FinalServer> staticFs_;
    CORVANE_CONTINENT autoContinent_ = 0;
    // Unsigned and optional, while the QML property is a plain int; `autoFsRegion()` makes the
    // conversion.
    std::optional<std::uint32_t> autoRegion_;
    bool automaticFs_ = true;
    // The bare outcome of the connection test. `ipv6RoutesAvailable_` is the separate value that
    // QML sees, so changing this one alone updates nothing on the page.
    bool ipv6Available_ = false;

    bool preferIPv6Routes_ = false;
    bool preferLocalRoutes_ = false;
    bool proxifyLauncher_ = false;
    bool useSpecificGameServer_ = false;
    QStringList gameServers_;
    // Starts at 0 while `gameServers_` starts empty, and QML can write any int since a MEMBER
    // property has no range check. Compare it with the list's size before indexing: with two
    // servers only 0 and 1 are valid.
    int selectedGameServerIndex_ = 0;
    int networkInterfaceListIndex_ = 0;

    // From here on are cached values behind read-only properties. They start as false, empty or 0,
    // so the page has defined values before anything is loaded. Change them through `update()`; a
    // direct assignment emits nothing and leaves bindings showing the old value.
    bool appEnabled_ = false;
    bool hasRoute_ = false;
    bool canApplyRoutes_ = false;
    bool cdnAvailable_ = false;
    bool worldwideAvailable_ = false;
    bool continentAvailable_ = false;
    bool regionAvailable_ = false;
    bool ipv6RoutesAvailable_ = false;
    bool proxifyLauncherAvailable_ = false;
    bool fsAvailable_ = false;
    bool serverUnavailable_ = false;
    bool groupRegionsByContinent_ = false;
    bool routesConfigurable_ = false;
    bool supportsTcp_ = false;
    bool supportsUdp_ = false;
    bool supportsOverlay_ = false;
    QString appSessionTime_;
    QString fsName_;
    QString fsContinent_;
    QString userLocation_;
    QJsonArray availableFsRegions_;
    QJsonArray communityServers_;
    QJsonArray routes_;
    int lastEstimatedPing_ = 0;

    RouteTable interfaceRoutes_;
    // The C++ rows behind `displayedRoutes()`. QML reads `routes_` instead, so a change made only
    // here does not reach the page.
    std::vector<RouteViewEntry> displayed_;
    // Steady-clock nanoseconds of the last accepted routes-ping request; 0 before.
    std::int64_t lastPingRequest_ = 0;
};

}  // namespace corvane

// Lets the pointer travel in a `QVariant`. The macro has to stand outside any namespace and use
// the full name, which matches the spelling in the property declaration, as moc records type names
// as text.
Q_DECLARE_METATYPE(corvane::FsSelectionController*)

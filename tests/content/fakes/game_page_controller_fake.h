/*
 * Holds the choices and route settings that the pages write, and the app state that a test
 * prepares for them. Page writes run through the private write() template: log entry first, then,
 * only for a new value, the store and the signal. Properties bound straight to a member skip the
 * log, so a test can set up state without adding entries. The final-server rows live in the
 * embedded fsSelection_, which loadFinalServers() fills and setSelectedStaticFs() reads to derive
 * fsName and fsContinent. The end of loading is modelled by the fsInfoLoaded signal alone, which
 * carries no data.
 */
#pragma once
// GamePageController as the region selection page sees it: what the app
// offers (test knobs), the choice the page writes (each write recorded in
// order, with setSelectedStaticFs and the community ping requests), and the
// real final-server selection controller, which a test fills with an app's
// final servers from the harness's catalogue.

#include <QJsonArray>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "call_recorder.h"
#include "client/controllers/fs_selection_controller.h"

namespace corvane::harness {

// Whether a property is logged follows from its declaration: those with a WRITE setter are, those
// with MEMBER are not. The four with RESET go back to their default when QML assigns undefined;
// their resetters are neither slots nor invokable, so QML cannot call them by name.
class GamePageControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(int appId MEMBER appId_ NOTIFY appIdChanged)
    Q_PROPERTY(QObject* fsSelectionController READ fsSelectionController CONSTANT)
    // What the region page writes; every write and reset is recorded under
    // the property's name with the value written (no value for a reset).
    Q_PROPERTY(bool automaticFs READ automaticFs WRITE setAutomaticFs RESET resetAutomaticFs NOTIFY
                   automaticFsChanged)
    Q_PROPERTY(QString autoFsContinent READ autoFsContinent WRITE setAutoFsContinent RESET resetAutoFsContinent
                   NOTIFY autoFsContinentChanged)
    Q_PROPERTY(int autoFsRegion READ autoFsRegion WRITE setAutoFsRegion RESET resetAutoFsRegion NOTIFY
                   autoFsRegionChanged)
    Q_PROPERTY(quint32 communityServerId READ communityServerId WRITE setCommunityServerId RESET
                   resetCommunityServerId NOTIFY communityServerIdChanged)
    // Set by setSelectedStaticFs from the selection controller's rows.
    Q_PROPERTY(QString fsName READ fsName NOTIFY fsNameChanged)
    Q_PROPERTY(QString fsContinent READ fsContinent NOTIFY fsContinentChanged)
    // Test knobs: what the app offers.
    Q_PROPERTY(bool worldwideSelectionAvailable MEMBER worldwide_ NOTIFY worldwideSelectionAvailableChanged)
    Q_PROPERTY(bool continentSelectionAvailable MEMBER continent_ NOTIFY continentSelectionAvailableChanged)
    Q_PROPERTY(bool regionSelectionAvailable MEMBER region_ NOTIFY regionSelectionAvailableChanged)
    Q_PROPERTY(bool groupRegionsByContinent MEMBER groupByContinent_ NOTIFY groupRegionsByContinentChanged)
    Q_PROPERTY(QVariantList availableFsRegions MEMBER availableFsRegions_ NOTIFY availableFsRegionsChanged)
    Q_PROPERTY(QVariantList communityServers MEMBER communityServers_ NOTIFY communityServersChanged)
    // The continents isContinentAvailable answers true for.
    Q_PROPERTY(QStringList availableContinents MEMBER availableContinents_)
    // What getAppInfoById answers, by app id.
    Q_PROPERTY(QVariantMap appInfos MEMBER appInfos_)

    // The game page's view of the selected app. Written by the page: every
    // write recorded under the property's name with the value, announced
    // only on a change.
    Q_PROPERTY(bool overlayEnabled READ overlayEnabled WRITE setOverlayEnabled NOTIFY overlayEnabledChanged)
    Q_PROPERTY(bool proxifyLauncher READ proxifyLauncher WRITE setProxifyLauncher NOTIFY proxifyLauncherChanged)
    Q_PROPERTY(int numTcpRoutesForTcp READ numTcpRoutesForTcp WRITE setNumTcpRoutesForTcp NOTIFY numTcpRoutesForTcpChanged)
    Q_PROPERTY(int numUdpRoutesForTcp READ numUdpRoutesForTcp WRITE setNumUdpRoutesForTcp NOTIFY numUdpRoutesForTcpChanged)
    Q_PROPERTY(int numTcpRoutesForUdp READ numTcpRoutesForUdp WRITE setNumTcpRoutesForUdp NOTIFY numTcpRoutesForUdpChanged)
    Q_PROPERTY(int numUdpRoutesForUdp READ numUdpRoutesForUdp WRITE setNumUdpRoutesForUdp NOTIFY numUdpRoutesForUdpChanged)
    Q_PROPERTY(bool preferLocalRoutes READ preferLocalRoutes WRITE setPreferLocalRoutes NOTIFY preferLocalRoutesChanged)
    Q_PROPERTY(bool preferIPv6Routes READ preferIPv6Routes WRITE setPreferIPv6Routes NOTIFY preferIPv6RoutesChanged)
    Q_PROPERTY(bool downloadFromCorvaneCDN READ downloadFromCorvaneCDN WRITE setDownloadFromCorvaneCDN NOTIFY downloadFromCorvaneCDNChanged)
    Q_PROPERTY(bool useSpecificGameServer READ useSpecificGameServer WRITE setUseSpecificGameServer NOTIFY useSpecificGameServerChanged)
    Q_PROPERTY(int selectedGameServerIndex READ selectedGameServerIndex WRITE setSelectedGameServerIndex NOTIFY selectedGameServerIndexChanged)
    Q_PROPERTY(int networkInterfaceListIndex READ networkInterfaceListIndex WRITE setNetworkInterfaceListIndex NOTIFY
                   networkInterfaceListIndexChanged)
    // Test knobs: the app's state as the controller reports it.
    Q_PROPERTY(int lastEstimatedPing MEMBER lastEstimatedPing_ NOTIFY lastEstimatedPingChanged)
    Q_PROPERTY(QString userLocation MEMBER userLocation_ NOTIFY userLocationChanged)
    Q_PROPERTY(bool updateRoutesPingAnswer MEMBER updateRoutesPingAnswer_)
    Q_PROPERTY(bool appEnabled MEMBER appEnabled_ NOTIFY appEnabledChanged)
    Q_PROPERTY(bool hasRoute MEMBER hasRoute_ NOTIFY hasRouteChanged)
    Q_PROPERTY(QVariantList routes MEMBER routes_ NOTIFY routesChanged)
    Q_PROPERTY(bool canApplyRoutes MEMBER canApplyRoutes_ NOTIFY canApplyRoutesChanged)
    Q_PROPERTY(bool serverUnavailable MEMBER serverUnavailable_ NOTIFY serverUnavailableChanged)
    Q_PROPERTY(bool fsAvailable MEMBER fsAvailable_ NOTIFY fsAvailableChanged)
    Q_PROPERTY(bool supportsOverlay MEMBER supportsOverlay_ NOTIFY supportsOverlayChanged)
    Q_PROPERTY(QString appSessionTime MEMBER appSessionTime_ NOTIFY appSessionTimeChanged)
    Q_PROPERTY(bool proxifyLauncherAvailable MEMBER proxifyLauncherAvailable_ NOTIFY proxifyLauncherAvailableChanged)
    Q_PROPERTY(bool supportsTcp MEMBER supportsTcp_ NOTIFY supportsTcpChanged)
    Q_PROPERTY(bool supportsUdp MEMBER supportsUdp_ NOTIFY supportsUdpChanged)
    Q_PROPERTY(bool routesConfigurable MEMBER routesConfigurable_ NOTIFY routesConfigurableChanged)
    Q_PROPERTY(bool ipv6RoutesAvailable MEMBER ipv6RoutesAvailable_ NOTIFY ipv6RoutesAvailableChanged)
    Q_PROPERTY(bool downloadFromCorvaneCDNisAvailable MEMBER downloadFromCorvaneCDNisAvailable_ NOTIFY downloadFromCorvaneCDNisAvailableChanged)
    Q_PROPERTY(QStringList gameServers MEMBER gameServers_ NOTIFY gameServersChanged)
    Q_PROPERTY(bool applyRoutesAnswer MEMBER applyRoutesAnswer_ NOTIFY applyRoutesAnswerChanged)
    // The route count selectors' bounds, as the real controller fixes them.
    Q_PROPERTY(int minTcpRoutesForTcp MEMBER minTcpRoutesForTcp_ CONSTANT)
    Q_PROPERTY(int maxTcpRoutesForTcp MEMBER maxTcpRoutesForTcp_ CONSTANT)
    Q_PROPERTY(int minUdpRoutesForTcp MEMBER minUdpRoutesForTcp_ CONSTANT)
    Q_PROPERTY(int maxUdpRoutesForTcp MEMBER maxUdpRoutesForTcp_ CONSTANT)
    Q_PROPERTY(int minTcpRoutesForUdp MEMBER minTcpRoutesForUdp_ CONSTANT)
    Q_PROPERTY(int maxTcpRoutesForUdp MEMBER maxTcpRoutesForUdp_ CONSTANT)
    Q_PROPERTY(int minUdpRoutesForUdp MEMBER minUdpRoutesForUdp_ CONSTANT)
    Q_PROPERTY(int maxUdpRoutesForUdp MEMBER maxUdpRoutesForUdp_ CONSTANT)

public:
    explicit GamePageControllerFake(QObject* parent = nullptr);

    // Points into this object: the controller lives and dies with the fake, so callers must not
    // delete it or keep the pointer longer.
    QObject* fsSelectionController() { return &fsSelection_; }
    bool automaticFs() const { return automaticFs_; }
    void setAutomaticFs(bool value);
    // Stores true, so a reset while already automatic adds a log entry but sends no signal.
    void resetAutomaticFs();
    QString autoFsContinent() const { return autoFsContinent_; }
    void setAutoFsContinent(const QString& value);
    void resetAutoFsContinent();
    int autoFsRegion() const { return autoFsRegion_; }
    void setAutoFsRegion(int value);
    // Stores 0, just as setAutoFsRegion(0) does; only the log tells the two apart, by an empty
    // argument list against one holding 0.
    void resetAutoFsRegion();
    quint32 communityServerId() const { return communityServerId_; }
    void setCommunityServerId(quint32 value);
    void resetCommunityServerId();
    // Has no setter: the value comes from setSelectedStaticFs(), setFsNameForTest() or
    // resetChoice().
    QString fsName() const { return fsName_; }
    QString fsContinent() const { return fsContinent_; }

    // The stored settings keep their values, so a page's reaction to a reset has to come from
    // fsInfoLoaded. The entry is logged before the signal, so calls made by directly connected
    // slots follow it in the log.
    Q_INVOKABLE void resetSettings() {
        record(QStringLiteral("resetSettings"));
        emit fsInfoLoaded();
    }
    bool overlayEnabled() const { return overlayEnabled_; }
    // Setting the value it already has still adds a log entry, so a test can catch a redundant
    // write that the signal would not show. The other setters built on write() behave the same.
    void setOverlayEnabled(bool value) { write(QStringLiteral("overlayEnabled"), {value}, overlayEnabled_, value, &GamePageControllerFake::overlayEnabledChanged); }
    bool proxifyLauncher() const { return proxifyLauncher_; }
    void setProxifyLauncher(bool value) { write(QStringLiteral("proxifyLauncher"), {value}, proxifyLauncher_, value, &GamePageControllerFake::proxifyLauncherChanged); }
    int numTcpRoutesForTcp() const { return numTcpRoutesForTcp_; }
    // The four count setters do not clamp to the min and max properties: with a maximum of 4, a
    // written 9 is logged and stored as 9, so a test sees exactly what the page sent.
    void setNumTcpRoutesForTcp(int value) { write(QStringLiteral("numTcpRoutesForTcp"), {value}, numTcpRoutesForTcp_, value, &GamePageControllerFake::numTcpRoutesForTcpChanged); }
    int numUdpRoutesForTcp() const { return numUdpRoutesForTcp_; }
    void setNumUdpRoutesForTcp(int value) { write(QStringLiteral("numUdpRoutesForTcp"), {value}, numUdpRoutesForTcp_, value, &GamePageControllerFake::numUdpRoutesForTcpChanged); }
    int numTcpRoutesForUdp() const { return numTcpRoutesForUdp_; }
    void setNumTcpRoutesForUdp(int value) { write(QStringLiteral("numTcpRoutesForUdp"), {value}, numTcpRoutesForUdp_, value, &GamePageControllerFake::numTcpRoutesForUdpChanged); }
    int numUdpRoutesForUdp() const { return numUdpRoutesForUdp_; }
    void setNumUdpRoutesForUdp(int value) { write(QStringLiteral("numUdpRoutesForUdp"), {value}, numUdpRoutesForUdp_, value, &GamePageControllerFake::numUdpRoutesForUdpChanged); }
    bool preferLocalRoutes() const { return preferLocalRoutes_; }
    void setPreferLocalRoutes(bool value) { write(QStringLiteral("preferLocalRoutes"), {value}, preferLocalRoutes_, value, &GamePageControllerFake::preferLocalRoutesChanged); }
    bool preferIPv6Routes() const { return preferIPv6Routes_; }
    void setPreferIPv6Routes(bool value) { write(QStringLiteral("preferIPv6Routes"), {value}, preferIPv6Routes_, value, &GamePageControllerFake::preferIPv6RoutesChanged); }
    bool downloadFromCorvaneCDN() const { return downloadFromCorvaneCDN_; }
    void setDownloadFromCorvaneCDN(bool value) { write(QStringLiteral("downloadFromCorvaneCDN"), {value}, downloadFromCorvaneCDN_, value, &GamePageControllerFake::downloadFromCorvaneCDNChanged); }
    bool useSpecificGameServer() const { return useSpecificGameServer_; }
    void setUseSpecificGameServer(bool value) { write(QStringLiteral("useSpecificGameServer"), {value}, useSpecificGameServer_, value, &GamePageControllerFake::useSpecificGameServerChanged); }
    int selectedGameServerIndex() const { return selectedGameServerIndex_; }
    // The index is stored as given and is not tied to gameServers: replacing that list leaves the
    // index where it was, and a test that needs them to agree sets both.
    void setSelectedGameServerIndex(int value) { write(QStringLiteral("selectedGameServerIndex"), {value}, selectedGameServerIndex_, value, &GamePageControllerFake::selectedGameServerIndexChanged); }

    // The game page's operations, recorded; applyRoutes answers
    // `applyRoutesAnswer`, resetSettings reloads the app (fsInfoLoaded).
    Q_INVOKABLE bool applyRoutes() {
        // Applies nothing: hasRoute, appEnabled and routes stay as the test set them, whichever
        // answer is returned.
        record(QStringLiteral("applyRoutes"));
        return applyRoutesAnswer_;
    }
    int networkInterfaceListIndex() const { return networkInterfaceListIndex_; }
    void setNetworkInterfaceListIndex(int value) {
        write(QStringLiteral("networkInterfaceListIndex"), {value}, networkInterfaceListIndex_, value,
              &GamePageControllerFake::networkInterfaceListIndexChanged);
    }
    Q_INVOKABLE bool updateRoutesPing() {
        // Does not touch lastEstimatedPing; a test that wants a new ping to appear sets that
        // property itself.
        record(QStringLiteral("updateRoutesPing"));
        return updateRoutesPingAnswer_;
    }
    // Changes the continent alone, without a log entry; a later setSelectedStaticFs() or
    // resetChoice() can overwrite it.
    Q_INVOKABLE void setFsContinentForTest(const QString& continent) {
        if (fsContinent_ != continent) {
            fsContinent_ = continent;
            emit fsContinentChanged(continent);
        }
    }
    // Logs the request and leaves appEnabled as it is. The test plays the controller's part by
    // setting that property, and so can hold the page between request and result.
    Q_INVOKABLE void toggleApp(bool enabled) { record(QStringLiteral("toggleApp"), {enabled}); }
    Q_INVOKABLE void optimizeRoutes() { record(QStringLiteral("optimizeRoutes")); }
    // ipv6RoutesAvailable stays the same; the test sets it to give the outcome of the recheck.
    Q_INVOKABLE void recheckIPv6Availability() { record(QStringLiteral("recheckIPv6Availability")); }
    // Test knobs: a manual server's name as the controller would load it,
    // and the end of loading the app's final-server information.
    Q_INVOKABLE void setFsNameForTest(const QString& name) {
        if (fsName_ != name) {
            fsName_ = name;
            emit fsNameChanged(name);
        }
    }
    // Sends the same signal as resetSettings() but logs nothing, so the log shows only reloads
    // that came from a reset.
    Q_INVOKABLE void loadFsInfo() { emit fsInfoLoaded(); }
    Q_INVOKABLE QVariant getAppInfoById(int appId) {
        record(QStringLiteral("getAppInfoById"), {appId});
        // The map is keyed by text: app 42 is looked up under "42". An id with no entry gives an
        // invalid QVariant, which QML sees as undefined.
        return appInfos_.value(QString::number(appId));
    }
    // Leaves no log entry, so however often bindings ask, the call list stays the same. The match
    // is exact, upper and lower case included: with "EU" listed, "eu" answers false.
    Q_INVOKABLE bool isContinentAvailable(const QString& regionCode) const {
        return availableContinents_.contains(regionCode);
    }
    // Takes name and continent from the first loaded row with this id; an id not among the rows
    // empties both. The id itself is logged but not stored, and automaticFs is left alone.
    Q_INVOKABLE void setSelectedStaticFs(int fsId);
    // No reply follows by itself; the test sends each one through setCommunityServerPing().
    Q_INVOKABLE void updateCommunityServersPing() { record(QStringLiteral("updateCommunityServersPing")); }

    // Test knobs.
    // A ping reply for a community server: its `ping` changes as the
    // controller's replies change it.
    Q_INVOKABLE void setCommunityServerPing(quint32 serverId, int rtt);
    // Fills the selection controller with the final servers `ids` of the
    // catalogue's app `appId` (the catalogue must be loaded); its ping pass
    // starts as the game page's would.
    Q_INVOKABLE bool loadFinalServers(int appId, const QVariantList& ids);
    // Empties the selection controller and forgets its filters.
    Q_INVOKABLE void clearFinalServers();
    // The choices back to their start: automatic, no continent, region or
    // community server, no final server; nothing recorded.
    Q_INVOKABLE void resetChoice();

signals:
    void appIdChanged();
    // A signal handed to write() must carry one argument of the member's own type, by value, or
    // the template cannot settle on a single T.
    void automaticFsChanged(bool value);
    void autoFsContinentChanged(QString value);
    void autoFsRegionChanged(int value);
    void communityServerIdChanged(quint32 value);
    void fsNameChanged(QString value);
    void fsContinentChanged(QString value);
    // Carries no value: it belongs to a MEMBER property, and Qt's generated code emits it when
    // setting the property changes the member.
    void worldwideSelectionAvailableChanged();
    void continentSelectionAvailableChanged();
    void regionSelectionAvailableChanged();
    void groupRegionsByContinentChanged();
    void availableFsRegionsChanged();
    void communityServersChanged();
    // The only signal here that is no property's NOTIFY; a page has to connect to it explicitly.
    void fsInfoLoaded();
    void networkInterfaceListIndexChanged(int value);
    void lastEstimatedPingChanged();
    void userLocationChanged();
    void overlayEnabledChanged(bool value);
    void proxifyLauncherChanged(bool value);
    void numTcpRoutesForTcpChanged(int value);
    void numUdpRoutesForTcpChanged(int value);
    void numTcpRoutesForUdpChanged(int value);
    void numUdpRoutesForUdpChanged(int value);
    void preferLocalRoutesChanged(bool value);
    void preferIPv6RoutesChanged(bool value);
    void downloadFromCorvaneCDNChanged(bool value);
    void useSpecificGameServerChanged(bool value);
    void selectedGameServerIndexChanged(int value);
    void appEnabledChanged();
    void hasRouteChanged();
    void routesChanged();
    void canApplyRoutesChanged();
    void serverUnavailableChanged();
    void fsAvailableChanged();
    void supportsOverlayChanged();
    void appSessionTimeChanged();
    void proxifyLauncherAvailableChanged();
    void supportsTcpChanged();
    void supportsUdpChanged();
    void routesConfigurableChanged();
    void ipv6RoutesAvailableChanged();
    void downloadFromCorvaneCDNisAvailableChanged();
    void gameServersChanged();
    void applyRoutesAnswerChanged();

private:
    // Records the write (`args` empty for a reset), then stores and announces
    // a new value.
    template <typename T>
    void write(const QString& name, const QVariantList& args, T& member, const T& value,
               void (GamePageControllerFake::*notify)(T)) {
        // Comes before the comparison, so that a write of the current value is logged too: true
        // over true gives one entry and no signal.
        record(name, args);
        if (member != value) {
            // Stored before the signal, so a slot that reads the property gets the new value. If a
            // directly connected slot writes another property, that entry lands after this one.
            member = value;
            emit(this->*notify)(member);
        }
    }

    // Serves the appId property alone: loadFinalServers() and getAppInfoById() take their app id
    // as an argument and do not look here.
    int appId_ = -1;
    FsSelectionController fsSelection_;
    // The six choice fields from here to fsContinent_ start with the values that resetChoice()
    // restores, so a changed default has to be changed there, and in the field's resetter if it
    // has one.
    bool automaticFs_ = true;
    QString autoFsContinent_;
    int autoFsRegion_ = 0;
    quint32 communityServerId_ = 0;
    QString fsName_;
    QString fsContinent_;
    bool worldwide_ = false;
    bool continent_ = false;
    bool region_ = false;
    bool groupByContinent_ = false;
    QVariantList availableFsRegions_;
    // Entries are maps; setCommunityServerPing() finds one by its `id` and writes its `ping`.
    QVariantList communityServers_;
    QStringList availableContinents_;
    QVariantMap appInfos_;
    int networkInterfaceListIndex_ = 0;
    int lastEstimatedPing_ = 0;
    QString userLocation_;
    bool updateRoutesPingAnswer_ = true;
    bool overlayEnabled_ = false;
    bool proxifyLauncher_ = false;
    // The four counts start inside the bounds kept further down, for example 2 within 1 to 4 here
    // and 0 within 0 to 3 on the next line. resetChoice() does not restore them, so they carry
    // over between tests that share one fake.
    int numTcpRoutesForTcp_ = 2;
    int numUdpRoutesForTcp_ = 0;
    int numTcpRoutesForUdp_ = 0;
    int numUdpRoutesForUdp_ = 2;
    bool preferLocalRoutes_ = false;
    bool preferIPv6Routes_ = false;
    bool downloadFromCorvaneCDN_ = false;
    bool useSpecificGameServer_ = false;
    int selectedGameServerIndex_ = 0;
    bool appEnabled_ = false;
    bool hasRoute_ = false;
    QVariantList routes_;
    bool canApplyRoutes_ = false;
    bool serverUnavailable_ = false;
    bool fsAvailable_ = false;
    bool supportsOverlay_ = false;
    QString appSessionTime_;
    bool proxifyLauncherAvailable_ = false;
    bool supportsTcp_ = true;
    bool supportsUdp_ = true;
    bool routesConfigurable_ = true;
    bool ipv6RoutesAvailable_ = false;
    bool downloadFromCorvaneCDNisAvailable_ = false;
    QStringList gameServers_;
    bool applyRoutesAnswer_ = true;
    // Nothing in this class enforces these bounds; they are answers for the page. A count whose
    // two protocols agree runs from 1 to 4 and a mixed one from 0 to 3, so each range spans four
    // values.
    int minTcpRoutesForTcp_ = 1;
    int maxTcpRoutesForTcp_ = 4;
    int minUdpRoutesForTcp_ = 0;
    int maxUdpRoutesForTcp_ = 3;
    int minTcpRoutesForUdp_ = 0;
    int maxTcpRoutesForUdp_ = 3;
    int minUdpRoutesForUdp_ = 1;
    int maxUdpRoutesForUdp_ = 4;
};

}  // namespace corvane::harness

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
    // What applyRoutes answers.
    Q_PROPERTY(bool applyRoutesAnswer MEMBER applyRoutesAnswer_)

public:
    explicit GamePageControllerFake(QObject* parent = nullptr);

    QObject* fsSelectionController() { return &fsSelection_; }
    bool automaticFs() const { return automaticFs_; }
    void setAutomaticFs(bool value);
    void resetAutomaticFs();
    QString autoFsContinent() const { return autoFsContinent_; }
    void setAutoFsContinent(const QString& value);
    void resetAutoFsContinent();
    int autoFsRegion() const { return autoFsRegion_; }
    void setAutoFsRegion(int value);
    void resetAutoFsRegion();
    quint32 communityServerId() const { return communityServerId_; }
    void setCommunityServerId(quint32 value);
    void resetCommunityServerId();
    QString fsName() const { return fsName_; }
    QString fsContinent() const { return fsContinent_; }

    Q_INVOKABLE void resetSettings() { record(QStringLiteral("resetSettings")); }
    Q_INVOKABLE bool applyRoutes() {
        record(QStringLiteral("applyRoutes"));
        return applyRoutesAnswer_;
    }
    Q_INVOKABLE QVariant getAppInfoById(int appId) {
        record(QStringLiteral("getAppInfoById"), {appId});
        return appInfos_.value(QString::number(appId));
    }
    Q_INVOKABLE bool isContinentAvailable(const QString& regionCode) const {
        return availableContinents_.contains(regionCode);
    }
    Q_INVOKABLE void setSelectedStaticFs(int fsId);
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
    void automaticFsChanged(bool value);
    void autoFsContinentChanged(QString value);
    void autoFsRegionChanged(int value);
    void communityServerIdChanged(quint32 value);
    void fsNameChanged(QString value);
    void fsContinentChanged(QString value);
    void worldwideSelectionAvailableChanged();
    void continentSelectionAvailableChanged();
    void regionSelectionAvailableChanged();
    void groupRegionsByContinentChanged();
    void availableFsRegionsChanged();
    void communityServersChanged();

private:
    // Records the write (`args` empty for a reset), then stores and announces
    // a new value.
    template <typename T>
    void write(const QString& name, const QVariantList& args, T& member, const T& value,
               void (GamePageControllerFake::*notify)(T)) {
        record(name, args);
        if (member != value) {
            member = value;
            emit(this->*notify)(member);
        }
    }

    int appId_ = -1;
    FsSelectionController fsSelection_;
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
    QVariantList communityServers_;
    QStringList availableContinents_;
    QVariantMap appInfos_;
    bool applyRoutesAnswer_ = true;
};

}  // namespace corvane::harness

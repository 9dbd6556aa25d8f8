#pragma once
// The game and route controllers as the interface sees them.

#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>

#include "call_recorder.h"

namespace corvane::harness {

class FsSelectionControllerFake : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString serversFilter MEMBER serversFilter_ NOTIFY serversFilterChanged)

public:
    using QObject::QObject;

signals:
    void serversFilterChanged();

private:
    QString serversFilter_;
};

class GamePageControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(int appId MEMBER appId_ NOTIFY appIdChanged)
    Q_PROPERTY(QObject* fsSelectionController READ fsSelectionController CONSTANT)
    Q_PROPERTY(QVariantList availableFsRegions MEMBER availableFsRegions_ NOTIFY availableFsRegionsChanged)
    Q_PROPERTY(QVariant autoFsRegion MEMBER autoFsRegion_ NOTIFY autoFsRegionChanged)
    // Test knob: what getAppInfoById answers, by app id.
    Q_PROPERTY(QVariantMap appInfos MEMBER appInfos_)
    // Test knob: what applyRoutes answers.
    Q_PROPERTY(bool applyRoutesAnswer MEMBER applyRoutesAnswer_)

public:
    using CallRecorder::CallRecorder;

    QObject* fsSelectionController() { return &fsSelection_; }
    Q_INVOKABLE void resetSettings() { record(QStringLiteral("resetSettings")); }
    Q_INVOKABLE bool applyRoutes() {
        record(QStringLiteral("applyRoutes"));
        return applyRoutesAnswer_;
    }
    Q_INVOKABLE QVariant getAppInfoById(int appId) {
        record(QStringLiteral("getAppInfoById"), {appId});
        return appInfos_.value(QString::number(appId));
    }

signals:
    void appIdChanged();
    void availableFsRegionsChanged();
    void autoFsRegionChanged();

private:
    int appId_ = -1;
    FsSelectionControllerFake fsSelection_;
    QVariantList availableFsRegions_;
    QVariant autoFsRegion_;
    QVariantMap appInfos_;
    bool applyRoutesAnswer_ = true;
};

// The route measurement's signals, emitted by the test.
class NetworkMapControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(int progress MEMBER progress_ NOTIFY progressChanged)
    Q_PROPERTY(QString status MEMBER status_ NOTIFY statusChanged)

public:
    using CallRecorder::CallRecorder;

    Q_INVOKABLE bool startNetworkMap(bool quick, const QVariant& initialData) {
        record(QStringLiteral("startNetworkMap"), {quick, initialData});
        return true;
    }

signals:
    void progressChanged();
    void statusChanged();
    void continentDefined(int continent);
    void networkMapStarted();
    void networkMapCompleted(bool success);
    void rateLimitError();

private:
    int progress_ = 0;
    QString status_;
};

// Records each load request; the test decides when the icon "arrives" by
// calling `deliver`, which writes the source into every waiting item.
class AppIconsControllerFake : public CallRecorder {
    Q_OBJECT
    // Sources written at once, as for an icon already in the cache.
    Q_PROPERTY(QStringList cached MEMBER cached_)

public:
    using CallRecorder::CallRecorder;

    Q_INVOKABLE void load(const QString& source, QObject* icon);
    Q_INVOKABLE void deliver(const QString& source);

private:
    QStringList cached_;
    QList<QPair<QPointer<QObject>, QString>> waiting_;
};

}  // namespace corvane::harness

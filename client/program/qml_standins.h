#pragma once
// Do-nothing objects the program hands the QML engine under the names of
// controllers whose subsystems are not built yet, so that the main window
// and the dialogs it places find every name they read. Each answers with
// neutral values and changes nothing; the real controller replaces it by
// name in qml_engine_setup.cpp when it lands.
//
// Threads: GUI thread only.

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "client/controllers/async_controller.h"

namespace corvane {

// The region picker's filter of the game page, as the page area clears it.
class FsSelectionControllerStandin : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString serversFilter MEMBER servers_filter_ NOTIFY serversFilterChanged)

public:
    using QObject::QObject;

signals:
    void serversFilterChanged();

private:
    QString servers_filter_;
};

// Stand-in for the game page's controller: no app selected, no regions.
class GamePageControllerStandin : public QObject {
    Q_OBJECT
    Q_PROPERTY(int appId MEMBER app_id_ NOTIFY appIdChanged)
    Q_PROPERTY(QObject* fsSelectionController READ fsSelectionController CONSTANT)
    Q_PROPERTY(QVariantList availableFsRegions READ availableFsRegions CONSTANT)
    Q_PROPERTY(QVariant autoFsRegion READ autoFsRegion CONSTANT)

public:
    using QObject::QObject;

    QObject* fsSelectionController() { return &fs_selection_; }
    QVariantList availableFsRegions() const { return {}; }
    QVariant autoFsRegion() const { return {}; }

    // Nothing to reset while there are no route settings.
    Q_INVOKABLE void resetSettings() {}
    // No app is known: undefined for every id.
    Q_INVOKABLE QVariant getAppInfoById(int) const { return {}; }

signals:
    void appIdChanged();

private:
    int app_id_ = -1;
    FsSelectionControllerStandin fs_selection_;
};

// Stand-in for the performance-boost settings' controller: the dialogs'
// settings footer waits on it, and it has no settings of its own.
class FpsBoostControllerStandin : public AsyncController {
    Q_OBJECT

public:
    using AsyncController::AsyncController;
};

}  // namespace corvane

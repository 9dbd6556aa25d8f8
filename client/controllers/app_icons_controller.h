#pragma once
// Decides when an app-icon image item may receive its address. App icons
// ("image://appicon/<app id>") are served from the icon cache, which
// downloads them in the background; an item given the address before the
// file is there would fail to load. So the QML app-icon component hands its
// address here: it is set on the item at once when the icon is cached, or
// once the icon cache has fetched it. Other addresses pass straight through
// (only those neither local nor resources are logged); an empty one leaves
// the item's picture as it is.
// Items waiting for one icon share one fetch; an item destroyed while it
// waits is never touched.
//
// Published by the start-up code as the root-context object
// "AppIconsController", the name the module's app-icon component calls.
// Threads: GUI thread only.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace corvane {

class AppIconsController : public QObject {
    Q_OBJECT

public:
    explicit AppIconsController(QObject* parent = nullptr);

    // `icon` is the image item whose "source" receives the address.
    Q_INVOKABLE void load(const QString& source, QObject* icon);

private:
    struct IconRequest {
        QString source;
        QPointer<QObject> item;
        int app_id = 0;  // whose fetch the request waits for
    };

    void onIconLoaded(quint32 app_id, bool success);
    // Drops the item's wait for a fetch: the fetch sets nothing on it.
    void forget(QObject* icon);
    static void setIconSource(const QString& source, QObject* item);
    // The module's resources and local files.
    static bool isLocalAddress(const QString& source);

    // Keys are only compared, never dereferenced.
    QHash<QObject*, IconRequest> requests_;
    QHash<int, QList<QObject*>> pending_;
};

}  // namespace corvane

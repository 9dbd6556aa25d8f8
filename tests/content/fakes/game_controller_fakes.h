#pragma once
// The game and route controllers as the interface sees them (the game
// page's in game_page_controller_fake.h).

#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>

#include "call_recorder.h"
#include "game_page_controller_fake.h"

namespace corvane::harness {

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

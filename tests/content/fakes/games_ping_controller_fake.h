#pragma once
// GamesPingController as the network analyzer and the game ping flow read
// it: the stored history, the continents and custom regions of the games
// and whether a start is accepted are the test's; a started check is
// played by the test (`replayProgress`, `finish`), and `stop` ends a
// running one with the result the test prepared, as the real controller
// emits `finished` inside stop(). Every call is recorded (in `recorder`).

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include "client/controllers/games_ping_controller.h"
#include "multi_internet_controller_fake.h"

namespace corvane::harness {

class GamesPingControllerFake : public GamesPingController {
    Q_OBJECT
    Q_PROPERTY(QJsonArray history MEMBER history_)
    Q_PROPERTY(QObject* recorder READ recorder CONSTANT)
    // By app id (as text): continents and custom regions as the real
    // controller answers them.
    Q_PROPERTY(QJsonObject continents MEMBER continents_)
    Q_PROPERTY(QJsonObject customRegions MEMBER customRegions_)
    // Whether pingContinents and pingCustomRegions accept a start.
    Q_PROPERTY(bool acceptStart MEMBER acceptStart_)
    // What stop() of a running check emits.
    Q_PROPERTY(QJsonObject stopResult MEMBER stopResult_)
    Q_PROPERTY(bool running MEMBER running_)

public:
    GamesPingControllerFake() : GamesPingController(nullptr) {}

    QObject* recorder() { return &log_; }

    Q_INVOKABLE QJsonArray getHistory() {
        log_.record(QStringLiteral("getHistory"));
        return history_;
    }
    Q_INVOKABLE bool hasCustomRegions(int app_id) const {
        return !customRegions_.value(QString::number(app_id)).toArray().isEmpty();
    }
    Q_INVOKABLE QJsonArray getContinents(int app_id) {
        log_.record(QStringLiteral("getContinents"), {app_id});
        return continents_.value(QString::number(app_id)).toArray();
    }
    Q_INVOKABLE QJsonArray getCustomRegions(int app_id) const {
        return customRegions_.value(QString::number(app_id)).toArray();
    }
    Q_INVOKABLE bool pingContinents(int app_id, const QStringList& continents) {
        log_.record(QStringLiteral("pingContinents"), {app_id, continents});
        return begin();
    }
    Q_INVOKABLE bool pingCustomRegions(int app_id, const QList<int>& regions) {
        QVariantList ids;
        for (int id : regions) ids.append(id);
        log_.record(QStringLiteral("pingCustomRegions"), {app_id, ids});
        return begin();
    }
    Q_INVOKABLE void stop() {
        log_.record(QStringLiteral("stop"));
        if (running_) {
            running_ = false;
            emit finished(stopResult_);
        }
    }

    // Test controls: the course of a running check.
    Q_INVOKABLE void replayProgress(int value) { emit progressChanged(value); }
    Q_INVOKABLE void finish(const QJsonObject& result) {
        running_ = false;
        emit finished(result);
    }
    Q_INVOKABLE void reset() {
        history_ = {};
        continents_ = {};
        customRegions_ = {};
        stopResult_ = {};
        acceptStart_ = true;
        running_ = false;
        log_.clearCalls();
    }

private:
    bool begin() {
        if (!acceptStart_ || running_) {
            return false;
        }
        running_ = true;
        return true;
    }

    RecordedCalls log_;
    QJsonArray history_;
    QJsonObject continents_;
    QJsonObject customRegions_;
    QJsonObject stopResult_;
    bool acceptStart_ = true;
    bool running_ = false;
};

}  // namespace corvane::harness

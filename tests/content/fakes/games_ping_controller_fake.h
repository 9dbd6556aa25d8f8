#pragma once
// GamesPingController as the network analyzer reads it: the stored ping
// history is the test's; each read is recorded (in `recorder`).

#include <QJsonArray>

#include "client/controllers/games_ping_controller.h"
#include "multi_internet_controller_fake.h"

namespace corvane::harness {

class GamesPingControllerFake : public GamesPingController {
    Q_OBJECT
    Q_PROPERTY(QJsonArray history MEMBER history_)
    Q_PROPERTY(QObject* recorder READ recorder CONSTANT)

public:
    GamesPingControllerFake() : GamesPingController(nullptr) {}

    QObject* recorder() { return &log_; }

    Q_INVOKABLE QJsonArray getHistory() {
        log_.record(QStringLiteral("getHistory"));
        return history_;
    }

private:
    RecordedCalls log_;
    QJsonArray history_;
};

}  // namespace corvane::harness

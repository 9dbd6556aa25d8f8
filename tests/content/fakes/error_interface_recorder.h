#pragma once
// Stands in front of the real ErrorInterface for one component (see
// Harness.createInContext): it relays the bridge's user-message signals and
// records, then forwards, the component's calls back to the bridge, which
// has no observable effect without a signed-in user.

#include <QJsonObject>

#include "call_recorder.h"

namespace corvane::harness {

class ErrorInterfaceRecorder : public CallRecorder {
    Q_OBJECT

public:
    explicit ErrorInterfaceRecorder(QObject* parent = nullptr);

    Q_INVOKABLE void notifyUserMessageShown(qint64 msg_id);
    Q_INVOKABLE void dontShowUserMessageAnymore(qint64 msg_id);

signals:
    void userMessageAdded(qint64 msg_id, QJsonObject msg);
    void userMessageUpdated(qint64 msg_id, QJsonObject msg);
    void userMessageRemoved(qint64 msg_id);
};

}  // namespace corvane::harness

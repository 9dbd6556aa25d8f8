#pragma once
// DiagnosticsController as the network analyzer page reads it: the chosen
// cloud region's probe address, empty until set. Writing the same value
// changes nothing, as in the real controller.

#include <QString>

#include "call_recorder.h"

namespace corvane::harness {

class DiagnosticsControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(QString awsEndpoint READ awsEndpoint WRITE setAwsEndpoint NOTIFY awsEndpointChanged)

public:
    using CallRecorder::CallRecorder;

    QString awsEndpoint() const { return awsEndpoint_; }
    void setAwsEndpoint(const QString& value) {
        record(QStringLiteral("setAwsEndpoint"), {value});
        if (value == awsEndpoint_) {
            return;
        }
        awsEndpoint_ = value;
        emit awsEndpointChanged();
    }

signals:
    void awsEndpointChanged();

private:
    QString awsEndpoint_;
};

}  // namespace corvane::harness

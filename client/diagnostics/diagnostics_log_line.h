#pragma once
// One line of the real-time monitor's log: when it was made (local time,
// "dd/MM/yyyy  hh:mm:ss"), the host of the server that reported it (empty
// for the monitor's own lines) and the message. A line never changes.
//
// Threads: GUI thread.

#include <QObject>
#include <QString>

namespace corvane {

class DiagnosticsLogLine : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString time READ time NOTIFY timeChanged)
    Q_PROPERTY(QString server READ server NOTIFY serverChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
public:
    DiagnosticsLogLine(const QString& message, const QString& server, QObject* parent = nullptr);

    const QString& time() const { return time_; }
    const QString& server() const { return server_; }
    const QString& message() const { return message_; }

signals:
    void timeChanged(QString value);
    void serverChanged(QString value);
    void messageChanged(QString value);

private:
    void setTime(const QString& value);
    void setServer(const QString& value);
    void setMessage(const QString& value);

    QString time_;
    QString server_;
    QString message_;
};

}  // namespace corvane

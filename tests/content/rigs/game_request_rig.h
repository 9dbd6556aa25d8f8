#pragma once
// The game-request page's back end in the QML tests: the harness
// application's real GameRequestController (the module's singleton), its
// dialogs recorded, the
// flows that packet diversion intercepts reported from a thread of the
// rig's own, and a private folder for the archives it writes.
//
// Threads: GUI thread; reportFlows() runs its reporter thread to its end.

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

namespace corvane {
class GameRequestController;
}

namespace corvane::harness {

class GameRequestRig : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString folder READ folder CONSTANT)
    // "<title>: <text>" of each dialog the controller asked for.
    Q_PROPERTY(QStringList errors READ errors NOTIFY errorsChanged)

public:
    explicit GameRequestRig(GameRequestController* controller, QObject* parent = nullptr);
    ~GameRequestRig() override;

    GameRequestController* controller() const { return controller_; }
    QString folder() const { return dir_.path(); }
    QStringList errors() const { return errors_; }

    // Reports, from a thread of its own, each flow's packets as the
    // diversion thread does: {process, pid, localPort, remotePort, out, in}
    // (UDP, 192.0.2.10 to 198.51.100.20). The packets reach the table
    // through the event loop.
    Q_INVOKABLE void reportFlows(const QVariantList& flows);
    // Switches recording off (emptying the table) and forgets the filter and
    // the dialogs.
    Q_INVOKABLE void reset();
    Q_INVOKABLE qint64 fileSize(const QString& path) const;
    // The process's default locale (empty: the system's), as the user's
    // settings would give it.
    Q_INVOKABLE void setDefaultLocale(const QString& name);

signals:
    void errorsChanged();

private:
    QTemporaryDir dir_;
    GameRequestController* controller_ = nullptr;
    QStringList errors_;
};

}  // namespace corvane::harness

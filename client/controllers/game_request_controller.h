#pragma once
// The game-request page's back end: switches the recording of network flows
// on and off, offers the recorded flows as a filterable table, and writes
// the request archive (the ticked flows' report and their processes' icons
// in a password-protected zip).
//
// Threads: GUI thread. The diversion thread's packet signals reach the
// table through queued connections.

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>

#include <functional>
#include <memory>

class QJSEngine;
class QQmlEngine;
class QSortFilterProxyModel;

namespace corvane {

class CorvaneApp;
class DivertThreadService;
class GameRequestModel;

class GameRequestController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter RESET resetFilter NOTIFY filterChanged)
    Q_PROPERTY(QObject* model READ model CONSTANT)
    Q_PROPERTY(QObject* sourceModel READ sourceModel CONSTANT)

public:
    // What the controller needs of the application: the dialog for
    // failures the user should see, and the running diversion thread.
    struct Environment {
        std::function<void(const QString& title, const QString& text)> show_error;
        std::function<std::shared_ptr<DivertThreadService>()> divert_thread;
    };

    GameRequestController(Environment env, QObject* parent = nullptr);
    // Wired to the application object: its error dialog, its diversion
    // thread and the announcement of each new one.
    static GameRequestController* forApplication(CorvaneApp* app, QObject* parent = nullptr);

    // The instance QML gets (QmlSingletons).
    static GameRequestController* create(QQmlEngine*, QJSEngine*);

    bool enabled() const;
    QString filter() const;
    QObject* model() const;
    QObject* sourceModel() const;
    GameRequestModel* requests() const { return source_; }

    Q_INVOKABLE bool saveZip(const QString& save_path, const QString& official_application_name,
                             const QString& unofficial_server_name);
    Q_INVOKABLE void loadMockedData();

    // The report's HTML text for the checked rows, dated `now`.
    QString buildReport(const QDateTime& now, const QString& official_application_name,
                        const QString& unofficial_server_name) const;

signals:
    void enabledChanged(bool value);
    void filterChanged(QString value);

public slots:
    void setEnabled(bool val);
    void resetEnabled();
    void setFilter(const QString& val);
    void resetFilter();
    // Wires a diversion thread that is about to start to the table.
    void attachDiversionThread(std::shared_ptr<corvane::DivertThreadService> thread);

private:
    void showError(const QString& title, const QString& text) const;

    Environment env_;
    GameRequestModel* source_ = nullptr;
    QSortFilterProxyModel* filter_ = nullptr;
};

}  // namespace corvane

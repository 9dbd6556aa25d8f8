#pragma once
// The bridge through which the back end shows dialogs, notifications, toasts
// and service messages in QML. Dialogs are serialised: one on screen, at most
// five waiting. One instance per process, GUI thread only.

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <deque>

namespace corvane {

// What the requester of one dialog hears back. It deletes itself on the
// event-loop pass after it reported `dismissed`.
class DialogCallback : public QObject {
    Q_OBJECT
public:
    explicit DialogCallback(QObject* parent);

signals:
    void shown();
    void dismissed();
    void leftButtonClicked();
    void rightButtonClicked();
};

class ErrorInterface : public QObject {
    Q_OBJECT
public:
    static ErrorInterface* instance();

    static constexpr std::size_t kMaxQueuedDialogs = 5;

    DialogCallback* showDialog(const QString& title, const QString& message, int severity,
                               const QString& buttonLeftText = {}, const QString& buttonRightText = {},
                               bool leftButtonActive = false);
    static QString severityName(int severity);

    Q_INVOKABLE void dismissed();
    Q_INVOKABLE void leftButtonClicked();
    Q_INVOKABLE void rightButtonClicked();
    // Forwarded to the login's user-messages receiver; ignored without one.
    Q_INVOKABLE void notifyUserMessageShown(qint64 msg_id);
    Q_INVOKABLE void dontShowUserMessageAnymore(qint64 msg_id);

signals:
    void displayDialog(QString title, QString message, QString severity, QString buttonLeftText,
                       QString buttonRightText, bool leftButtonActive);
    void displayNotification(QString title, QString message, QString severity);
    void displayCsat(QString connection_id, QString app_name, QString app_id);
    void displayFsRemoved(int app_id, QString app_name, QString app_categ, QString fs_name, QString fs_country_code);
    void displayCustomServerRemoved(int app_id, QString app_name, QString app_categ, QString cs_name);
    void displayToast(QString title, QString message, QString severity);
    void displaySnackbar(QString title, QString message, QString severity);
    void displayAsiaAutomaticFSDialog();
    void userMessageAdded(qint64 msg_id, QJsonObject msg);
    void userMessageUpdated(qint64 msg_id, QJsonObject msg);
    void userMessageRemoved(qint64 msg_id);
    void reuseDetected();

private:
    struct DialogRequest {
        QString title;
        QString message;
        int severity;
        QString buttonLeftText;
        QString buttonRightText;
        bool leftButtonActive;
        DialogCallback* callback;
    };

    ErrorInterface() = default;
    void show(const DialogRequest& request);

    DialogCallback* current_ = nullptr;
    std::deque<DialogRequest> queue_;
};

}  // namespace corvane

#include "client/app/error_interface.h"

#include <QTimer>

#include <utility>

#include <boost/format.hpp>

#include "client/app/corvane_app.h"
#include "client/log/log.h"

namespace corvane {

DialogCallback::DialogCallback(QObject* parent) : QObject(parent) {
    connect(this, &DialogCallback::dismissed, this, &QObject::deleteLater, Qt::DirectConnection);
}

ErrorInterface* ErrorInterface::instance() {
    static ErrorInterface* const errors = new ErrorInterface;
    return errors;
}

QString ErrorInterface::severityName(int severity) {
    switch (severity) {
    case 0: return QStringLiteral("success");
    case 1: return QStringLiteral("info");
    case 2: return QStringLiteral("warning");
    case 3: return QStringLiteral("error");
    default: return {};
    }
}

DialogCallback* ErrorInterface::showDialog(const QString& title, const QString& message, int severity,
                                           const QString& buttonLeftText, const QString& buttonRightText,
                                           bool leftButtonActive) {
    auto* callback = new DialogCallback(this);
    DialogRequest request{title, message, severity, buttonLeftText, buttonRightText, leftButtonActive, callback};
    if (current_ == nullptr) {
        show(request);
    } else if (queue_.size() < kMaxQueuedDialogs) {
        queue_.push_back(std::move(request));
    } else {
        if (Log::enabled()) {
            Log::error(boost::format("Max number of queued dialogs reached, discarding %1% - %2%") %
                       title.toStdString() % message.toStdString());
        }
        QTimer::singleShot(0, this, [callback] { emit callback->dismissed(); });
    }
    return callback;
}

void ErrorInterface::show(const DialogRequest& request) {
    emit displayDialog(request.title, request.message, severityName(request.severity), request.buttonLeftText,
                       request.buttonRightText, request.leftButtonActive);
    emit request.callback->shown();
    current_ = request.callback;
}

void ErrorInterface::dismissed() {
    if (auto* done = std::exchange(current_, nullptr)) {
        emit done->dismissed();
    }
    if (!queue_.empty()) {
        const auto next = queue_.front();
        queue_.pop_front();
        show(next);
    }
}

void ErrorInterface::leftButtonClicked() {
    if (current_ != nullptr) emit current_->leftButtonClicked();
}

void ErrorInterface::rightButtonClicked() {
    if (current_ != nullptr) emit current_->rightButtonClicked();
}

void ErrorInterface::notifyUserMessageShown(qint64 msg_id) {
    auto* app = CorvaneApp::instance();
    if (auto* receiver = app != nullptr ? app->userMessagesReceiver() : nullptr) {
        receiver->mark_shown(msg_id);
    }
}

void ErrorInterface::dontShowUserMessageAnymore(qint64 msg_id) {
    auto* app = CorvaneApp::instance();
    if (auto* receiver = app != nullptr ? app->userMessagesReceiver() : nullptr) {
        receiver->mark_seen(msg_id);
    }
}

}  // namespace corvane

#include "client/app/error_interface.h"

#include <QTimer>

#include <boost/format.hpp>

#include "client/app/log.h"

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
        QTimer::singleShot(0, this, [callback] {
            emit callback->dismissed();
            callback->deleteLater();
        });
    }
    return callback;
}

void ErrorInterface::show(const DialogRequest& request) {
    current_ = request.callback;
    emit displayDialog(request.title, request.message, severityName(request.severity), request.buttonLeftText,
                       request.buttonRightText, request.leftButtonActive);
    emit request.callback->shown();
}

void ErrorInterface::dismissed() {
    if (current_ == nullptr) {
        return;
    }
    auto* done = current_;
    current_ = nullptr;
    emit done->dismissed();
    done->deleteLater();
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

void ErrorInterface::notifyUserMessageShown(qint64) {}

void ErrorInterface::dontShowUserMessageAnymore(qint64) {}

/*
 * Turns one question into accepted, rejected and dismissed signals. question() only fills in the
 * texts; show() passes them to the global dialog bridge and ties the callback it gets back to this
 * object. Receivers therefore connect between the two calls.
 */
#include "client/models/message_dialog.h"

#include "client/app/error_interface.h"
#include "client/log/log.h"

namespace corvane {

namespace {
constexpr int kInfoSeverity = 1;
}

MessageDialog::MessageDialog(QObject* parent) : QuestionDialog(parent) {
    // deleteLater only posts the deletion, so although this connection is made first, receivers of
    // dismissed that run after it still find the object alive.
    connect(this, &MessageDialog::dismissed, this, &QObject::deleteLater, Qt::DirectConnection);
}

MessageDialog* MessageDialog::question(const QString& title, const QString& text, const QString& detail) {
    auto* dialog = new MessageDialog;
    dialog->title_ = title;
    dialog->message_ = text + QStringLiteral("\n\n") + detail;
    dialog->leftButtonText_ = tr("Yes");
    dialog->rightButtonText_ = tr("No");
    Log::info("Question: [" + title.toStdString() + "] " + text.toStdString());
    return dialog;
}

void MessageDialog::show() {
    if (shown_) {
        return;
    }
    DialogCallback* callback = ErrorInterface::instance()->showDialog(title_, message_, kInfoSeverity, leftButtonText_,
                                                                      rightButtonText_, leftButtonActive_);
    if (callback == nullptr) {
        return;
    }
    shown_ = true;
    connect(callback, &DialogCallback::leftButtonClicked, this, [this] {
        accepted_ = true;
        emit accepted();
    });
    connect(callback, &DialogCallback::rightButtonClicked, this, [this] {
        rejected_ = true;
        emit rejected();
    });
    connect(callback, &DialogCallback::dismissed, this, [this] {
        // The flags tell a bare close from an answer: after Yes only dismissed follows, while a
        // close with neither flag set counts as No.
        if (!accepted_ && !rejected_) {
            rejected_ = true;
            emit rejected();
        }
        emit dismissed();
    });
}

}  // namespace corvane

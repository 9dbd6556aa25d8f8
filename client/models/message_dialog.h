#pragma once
// A yes/no question to the user through the application's global dialog
// (the ErrorInterface bridge), for back-end code that knows nothing of QML.
// A normal answer gives accepted() or rejected(), then dismissed(); a close
// without an answer, or a dialog the bridge could not queue, gives
// rejected() then dismissed(). The object deletes itself once dismissed.
//
// Threads: GUI thread only.

#include <QString>

#include "client/app/app_services.h"

namespace corvane {

class MessageDialog : public QuestionDialog {
    Q_OBJECT
public:
    explicit MessageDialog(QObject* parent = nullptr);

    // A new dialog, not shown yet and without a parent.
    static MessageDialog* question(const QString& title, const QString& text, const QString& detail);
    // Once.
    void show() override;

    QString title() const { return title_; }
    QString message() const { return message_; }

private:
    bool shown_ = false;
    bool accepted_ = false;
    bool rejected_ = false;
    QString title_;
    QString message_;
    QString leftButtonText_;
    QString rightButtonText_;
    bool leftButtonActive_ = true;
};

}  // namespace corvane

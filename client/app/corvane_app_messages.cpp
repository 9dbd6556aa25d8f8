// The application object's three ways of telling the user something.

#include <QThread>

#include <boost/format.hpp>

#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/log/log.h"

namespace corvane {

// Every message goes to the log when logging is on and then to the ErrorInterface singleton, as a
// dialog for errors and infos or as a signal for notifications. An error raised off the GUI thread
// is queued, and showError then returns null, so a caller that wants the DialogCallback must test
// it first.
DialogCallback* CorvaneApp::showError(const QString& title, const QString& text) {
    if (Log::enabled()) {
        Log::error(boost::format("Error: %1% - %2%") % title.toStdString() % text.toStdString());
    }
    // Other threads report errors too; the dialog bridge lives on the GUI thread.
    if (QThread::currentThread() != thread()) {
        // The strings are captured by value, because the posted call can run after the caller's
        // references are gone.
        postToMainThread(this, [title, text] { ErrorInterface::instance()->showDialog(title, text, 3); });
        return nullptr;
    }
    return ErrorInterface::instance()->showDialog(title, text, 3);
}

DialogCallback* CorvaneApp::showInfo(const QString& title, const QString& text) {
    if (Log::enabled()) {
        Log::info(boost::format("Info: %1% - %2%") % title.toStdString() % text.toStdString());
    }
    // There is no thread switch here: the dialog is requested on the calling thread.
    return ErrorInterface::instance()->showDialog(title, text, 1);
}

void CorvaneApp::showNotification(const QString& title, const QString& text, int severity) {
    const QString severity_name = ErrorInterface::severityName(severity);
    if (Log::enabled()) {
        Log::info(boost::format("Notification [%1%]: %2% - %3%") % severity_name.toStdString() % title.toStdString() %
                  text.toStdString());
    }
    emit ErrorInterface::instance()->displayNotification(title, text, severity_name);
}

}  // namespace corvane

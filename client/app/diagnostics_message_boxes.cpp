#include <QCoreApplication>
#include <QFutureWatcher>
#include <QMessageBox>

#include "client/app/corvane_app.h"
#include "client/app/diagnostics.h"

namespace corvane {

namespace {

class MessageBoxUi final : public Diagnostics::Ui {
public:
    void wait_for_connect(const QFuture<void>& task) override {
        QMessageBox box(QMessageBox::Information, QCoreApplication::translate("corvane::Diagnostics", "Connecting..."),
                        QCoreApplication::translate("corvane::Diagnostics", "Connecting to the diagnostics server..."), QMessageBox::Cancel);
        QFutureWatcher<void> watcher;
        // Delivered through the box's own event loop, so it cannot come early.
        QObject::connect(&watcher, &QFutureWatcher<void>::finished, &box, &QMessageBox::close);
        watcher.setFuture(task);
        box.exec();
    }

    void show_connect_error(const QString& text) override {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("corvane::Diagnostics", "Diagnostics connection error"), text);
        box.exec();
    }

    void show_send_error(const QString& text) override {
        // Called on the send thread; the box belongs on the GUI thread.
        if (auto* app = CorvaneApp::instance()) {
            CorvaneApp::postToMainThread(app, [text] {
                QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("corvane::Diagnostics", "Diagnostics server error"), text);
                box.exec();
            });
        }
    }
};

}  // namespace

std::unique_ptr<Diagnostics::Ui> Diagnostics::message_box_ui() {
    return std::make_unique<MessageBoxUi>();
}

}  // namespace corvane

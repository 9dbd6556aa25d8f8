#include "client/program/startup_failure.h"

#include <QApplication>
#include <QByteArray>
#include <QMessageBox>
#include <QString>

#include <memory>

#include <sys/stat.h>

namespace corvane {

namespace {

bool headless(const QByteArray& platform) {
    return platform.startsWith("offscreen") || platform.startsWith("minimal");
}

}  // namespace

std::string storage_advice(const std::string& file, const std::string& folder, bool read_only) {
    struct stat info {};
    if (read_only) {
        return "Corvane keeps its settings in `" + file +
               "`. Make that file (and its folder) writable for you, or move the file aside (rename it) to start "
               "afresh with new settings; Corvane leaves it as it is.";
    }
    if (::stat(file.c_str(), &info) == 0) {
        return "Corvane keeps its settings in `" + file +
               "`. Move that file aside (rename it) to start afresh with new settings; Corvane leaves it as it is.";
    }
    return data_folder_advice(folder);
}

std::string data_folder_advice(const std::string& folder) {
    return "Corvane keeps its settings in the folder `" + folder +
           "`. Make it a folder you can write to, or move it aside to start afresh.";
}

bool startup_display_available() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        return !headless(QGuiApplication::platformName().toLatin1());
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (headless(platform)) {
        return false;
    }
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

void show_startup_failure(const std::string& text, const std::string& advice) {
    if (!startup_display_available()) {
        return;
    }
    std::unique_ptr<QApplication> own;
    if (QCoreApplication::instance() == nullptr) {
        // A display that cannot be reached falls back to a headless platform
        // instead of ending the process, and then nothing is shown.
        const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", (chosen.isEmpty() ? QByteArray("xcb") : chosen) + ";offscreen");
        static int argc = 1;
        static char name[] = "Corvane";
        static char* argv[] = {name, nullptr};
        own = std::make_unique<QApplication>(argc, argv);
        if (chosen.isEmpty()) {
            qunsetenv("QT_QPA_PLATFORM");
        } else {
            qputenv("QT_QPA_PLATFORM", chosen);
        }
        if (headless(QGuiApplication::platformName().toLatin1())) {
            return;
        }
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return;  // widgets need a QApplication
    }
    QString message = QString::fromStdString(text);
    if (!advice.empty()) {
        message += QStringLiteral("\n\n") + QString::fromStdString(advice);
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Corvane"), message, QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace corvane

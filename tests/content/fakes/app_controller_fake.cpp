/*
 * Stands in for the application controller in QML tests: calls are recorded, state changes are
 * signalled, and the language switch really swaps translators. Refused language writes and
 * failures of watched stores meet in one counter.
 */
#include "app_controller_fake.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include "client/core/disk_storage.h"
#include "client/core/ui_fonts.h"

namespace corvane::harness {

AppControllerFake::AppControllerFake(QQmlEngine* engine) : CallRecorder(engine), engine_(engine) {}

void AppControllerFake::watchStore(DiskStorage* store) {
    connect(store, &DiskStorage::settingNotSaved, this, &AppControllerFake::count_write_failure);
}

void AppControllerFake::count_write_failure() {
    ++settingWriteFailures_;
    emit settingWriteFailed();
}

void AppControllerFake::setApplicationLanguage(const QString& code) {
    record(QStringLiteral("setApplicationLanguage"), {code});
    auto translator = std::make_unique<QTranslator>();
    // On failure the old translator, code and texts all stay and no change signal is sent; only
    // the recorded call shows the attempt.
    if (unloadableLanguages_.contains(code) || !translator->load(QStringLiteral("corvane_") + code, QStringLiteral(":/translations"))) {
        qInfo("System translation initialization error for locate: %s", qPrintable(code));
        return;
    }
    // The new translator goes in before the old one comes out, so there is no moment without any.
    QCoreApplication::installTranslator(translator.get());
    if (translator_ != nullptr) {
        QCoreApplication::removeTranslator(translator_.get());
    }
    translator_ = std::move(translator);
    apply_ui_language_fonts(code);
    // Set before the engine re-translates, so bindings evaluated then already read the new code.
    language_ = code;
    engine_->retranslate();
    // A refused write does not undo the switch; it is only counted.
    if (languageWriteRefused_) {
        count_write_failure();
    }
    emit applicationLanguageChanged(code);
}

void AppControllerFake::resetApplicationLanguage() {
    if (language_ != QLatin1String("en_US")) {
        setApplicationLanguage(QStringLiteral("en_US"));
    }
}

void AppControllerFake::setApplicationWindowSize(int value) {
    record(QStringLiteral("setApplicationWindowSize"), {value});
    windowSize_ = value;
    emit applicationWindowSizeChanged(value);
}

void AppControllerFake::resizeWindow(int xOff, int yOff, bool xMove, bool yMove) {
    record(QStringLiteral("resizeWindow"), {xOff, yOff, xMove, yMove});
    if (resizeTarget_ == nullptr) {
        return;
    }
    const QRect frame = resizeTarget_->geometry();
    // The offset always comes off the size. With x 100, width 800 and xOff 10, xMove gives x 110
    // and width 790, keeping the right edge; without it x stays 100.
    resizeTarget_->setGeometry(xMove ? frame.x() + xOff : frame.x(), yMove ? frame.y() + yOff : frame.y(),
                               frame.width() - xOff, frame.height() - yOff);
}

bool AppControllerFake::startProxy() {
    record(QStringLiteral("startProxy"));
    if (startProxyAnswer_ && !proxyRunning_) {
        proxyRunning_ = true;
        emit proxyRunningChanged();
    }
    return startProxyAnswer_;
}

void AppControllerFake::stopProxy() {
    record(QStringLiteral("stopProxy"));
    if (proxyRunning_) {
        proxyRunning_ = false;
        emit proxyRunningChanged();
    }
}

void AppControllerFake::resetApplicationWindowSize() {
    if (windowSize_ != -1) {
        setApplicationWindowSize(-1);
    }
}

}  // namespace corvane::harness

#pragma once
// Calls back whenever the application's translators change, so that an
// object holding texts made with tr() can make them again: QML bindings
// follow a language switch by themselves, texts a model or a controller
// made in C++ do not. Watches the application object's LanguageChange
// event, which installing or removing a translator sends.
//
// Threads: GUI thread only; the callback runs there.

#include <QObject>

#include <functional>

namespace corvane {

class LanguageWatch final : public QObject {
    Q_OBJECT

public:
    // `owner` becomes the parent; nothing is watched without an application.
    LanguageWatch(QObject* owner, std::function<void()> changed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> changed_;
};

}  // namespace corvane

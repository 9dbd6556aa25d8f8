#pragma once
// Relays requests to cover the main window with a blurred working screen
// (status text and progress) from the back end to QML. One instance per
// process, GUI thread only.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace corvane {

class BlurInterface : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static BlurInterface* instance();
    // The instance QML gets (QmlSingletons).
    static BlurInterface* create(QQmlEngine*, QJSEngine*);

signals:
    // The one-argument form reaches every handler with an empty progress text.
    void displayBlur(QString initialStatusText, QString initialStatusProgress = QString());
    void hideBlur();
    void updateProgress(QString newStatusProgress, bool isFinished);

protected:
    BlurInterface() = default;
};

}  // namespace corvane

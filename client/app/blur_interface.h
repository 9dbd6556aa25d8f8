#pragma once
// Relays requests to cover the main window with a blurred working screen
// (status text and progress) from the back end to QML. One instance per
// process, GUI thread only.

#include <QObject>
#include <QString>

namespace corvane {

class BlurInterface : public QObject {
    Q_OBJECT
public:
    static BlurInterface* instance();

signals:
    // The one-argument form reaches every handler with an empty progress text.
    void displayBlur(QString initialStatusText, QString initialStatusProgress = QString());
    void hideBlur();
    void updateProgress(QString newStatusProgress, bool isFinished);

private:
    BlurInterface() = default;
};

}  // namespace corvane

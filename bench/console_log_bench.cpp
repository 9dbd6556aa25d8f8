// The in-app log window under a long session: 20,000 lines, each appended
// through the application controller's signal as the program does. Prints
// the mean time per line of the first and the last 1,000 lines and their
// ratio (goal: the last thousand cost at most 1.5 times the first).
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise; an argument sets
// another number of lines.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

Q_IMPORT_QML_PLUGIN(corvanePlugin)

namespace {

// The one member of AppController the window listens to.
class LineSource : public QObject {
    Q_OBJECT
signals:
    void newLogLine(const QString& line);
};

constexpr int kWindow = 1000;

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    // The number of lines may be given, for a quicker look.
    const int kLines = argc > 1 ? std::max(2 * kWindow, std::atoi(argv[1])) : 20000;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    LineSource source;
    engine.rootContext()->setContextProperty(QStringLiteral("AppController"), &source);

    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/corvane/content/ConsoleLog.qml")));
    std::unique_ptr<QObject> window(component.create());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }

    double first_ms = 0;
    double last_ms = 0;
    QElapsedTimer timer;
    for (int i = 0; i < kLines; ++i) {
        const QString line = QStringLiteral("<font color='%1'>[%2] connection %3 routed through relay %4</font>")
                                 .arg(i % 7 == 0 ? QStringLiteral("orange") : QString())
                                 .arg(i % 7 == 0 ? QStringLiteral("warning") : QStringLiteral("info"))
                                 .arg(i)
                                 .arg(i % 31);
        timer.start();
        emit source.newLogLine(line);
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (i < kWindow) {
            first_ms += ms;
        } else if (i >= kLines - kWindow) {
            last_ms += ms;
        }
        if (i % 500 == 0) {
            QCoreApplication::processEvents();
        }
    }
    const double first = first_ms / kWindow;
    const double last = last_ms / kWindow;
    std::printf("lines: %d, kept: %d\n", kLines, window->property("maxLines").toInt());
    std::printf("first %d lines: %.4f ms per line\n", kWindow, first);
    std::printf("last %d lines:  %.4f ms per line\n", kWindow, last);
    std::printf("ratio last/first: %.2f; goal: at most 1.50: %s\n", last / first, last <= 1.5 * first ? "PASS" : "MISS");
    return 0;
}

#include "console_log_bench.moc"

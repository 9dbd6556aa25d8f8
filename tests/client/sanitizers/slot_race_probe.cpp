// A data race between a worker thread and a slot, on purpose: the thread run
// must report it. The worker writes the counter after it handed the call to
// the GUI thread, so nothing orders that write with the slot's; a
// suppression or an annotation that hid it would hide every such race of
// ours.
//
// Built three times: without a definition the worker hands the call over as
// a signal queued to a slot; with CORVANE_PROBE_POSTED through
// CorvaneApp::postToMainThread, whose hand-over is told to the sanitizer;
// with CORVANE_PROBE_ORDERED through the same, writing only before the post,
// which must give no report (the hand-over orders it).
#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <thread>

#if defined(CORVANE_PROBE_POSTED) || defined(CORVANE_PROBE_ORDERED)
#include "client/app/corvane_app.h"
#endif

namespace {

int counter = 0;

class Receiver : public QObject {
    Q_OBJECT
public slots:
    void bump() {
        ++counter;
        QCoreApplication::quit();
    }
};

class Sender : public QObject {
    Q_OBJECT
signals:
    void ready();
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Receiver receiver;
    Sender sender;
    QObject::connect(&sender, &Sender::ready, &receiver, &Receiver::bump, Qt::QueuedConnection);
    std::thread worker([&] {
#if defined(CORVANE_PROBE_ORDERED)
        counter = 100;  // before the hand-over: ordered
        corvane::CorvaneApp::postToMainThread(&receiver, [&receiver] { receiver.bump(); });
#elif defined(CORVANE_PROBE_POSTED)
        corvane::CorvaneApp::postToMainThread(&receiver, [&receiver] { receiver.bump(); });
        counter = 100;  // the race: after the hand-over
#else
        emit sender.ready();
        counter = 100;  // the race: after the hand-over
#endif
    });
    // Without a report the run ends here: the race cases fail on the output.
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    const int status = app.exec();
    worker.join();
    std::printf("no report, counter %d\n", counter);
    return status == 0 && counter == 101 ? 0 : 1;
}

#include "slot_race_probe.moc"

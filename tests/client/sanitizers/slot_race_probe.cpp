// A data race between a worker thread and a slot, on purpose: the thread run
// must report it. The worker writes the counter after it handed the call to
// the GUI thread, so nothing orders that write with the slot's; a
// suppression or an annotation that hid it would hide every such race of
// ours.
//
// Built once per hand-over (CORVANE_PROBE_HANDOVER): a signal queued to a
// slot by Qt (1), CorvaneApp::postToMainThread (2), post_queued (3) and a
// signal connected with connect_handoff (4), each told to the sanitizer but
// the first. With CORVANE_PROBE_ORDERED the worker writes only before the
// hand-over, which must give no report (the hand-over orders it), but for
// Qt's own queued signal, which orders nothing the sanitizer sees.
#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <thread>

#if CORVANE_PROBE_HANDOVER == 2
#include "client/app/corvane_app.h"
#endif
#include "client/core/thread_handoff.h"

namespace {

int counter = 0;
bool bumped = false;  // the GUI thread's own

class Receiver : public QObject {
    Q_OBJECT
public slots:
    void bump() {
        ++counter;
        bumped = true;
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
#if CORVANE_PROBE_HANDOVER == 4
    corvane::connect_handoff(&sender, &Sender::ready, &receiver, &Receiver::bump);
#else
    QObject::connect(&sender, &Sender::ready, &receiver, &Receiver::bump, Qt::QueuedConnection);
#endif
    // The GUI thread takes the posted calls only once the worker has handed
    // over (a relaxed flag, which orders nothing), and without waiting in the
    // event loop first: a wake-up read there, which the sanitizer sees as an
    // edge from the wake-up write of every post, would order the write by
    // itself. So only the hand-over under test can order it.
    std::atomic<bool> handed_over{false};
    std::thread worker([&] {
#ifdef CORVANE_PROBE_ORDERED
        counter = 100;  // before the hand-over: ordered
#endif
#if CORVANE_PROBE_HANDOVER == 2
        corvane::CorvaneApp::postToMainThread(&receiver, [&receiver] { receiver.bump(); });
#elif CORVANE_PROBE_HANDOVER == 3
        corvane::post_queued(&receiver, [&receiver] { receiver.bump(); });
#else
        emit sender.ready();
#endif
        handed_over.store(true, std::memory_order_relaxed);
#ifndef CORVANE_PROBE_ORDERED
        counter = 100;  // the race: after the hand-over
#endif
    });
    while (!handed_over.load(std::memory_order_relaxed)) {
        std::this_thread::yield();
    }
    QCoreApplication::sendPostedEvents();
    // Without a report the run ends here: the race cases fail on the output.
    // (postToMainThread's call still needs the loop: it starts a timer.)
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    const int status = bumped ? 0 : app.exec();
    worker.join();
    std::printf("no report, counter %d\n", counter);
    return status == 0 && counter == 101 ? 0 : 1;
}

#include "slot_race_probe.moc"

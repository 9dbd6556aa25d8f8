// The annotated hand-overs keep the meaning of the Qt calls they stand for:
// a queued call runs on the receiver's thread, in order with Qt's own queued
// calls, and never after its receiver went; a handed-over signal reaches the
// slot at once on the receiver's thread and queued from any other.

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>
#include <thread>
#include <vector>

#include "client/core/thread_handoff.h"

using namespace corvane;

namespace {

class Emitter : public QObject {
    Q_OBJECT
signals:
    void value(int number);
};

class Slot : public QObject {
    Q_OBJECT
public:
    void take(int number) {
        ++taken;
        numbers.push_back(number);
        threads.push_back(QThread::currentThread());
    }
    std::vector<int> numbers;
    std::vector<QThread*> threads;
    static inline int taken = 0;
};

}  // namespace

class ThreadHandoffTest : public QObject {
    Q_OBJECT

private slots:
    // From a worker: later, on the receiver's thread, between the Qt queued
    // calls posted before and after it.
    void queuedCallRunsOnTheReceiversThreadInOrder() {
        Slot receiver;
        std::thread worker([&] {
            QMetaObject::invokeMethod(&receiver, [&] { receiver.take(1); }, Qt::QueuedConnection);
            QVERIFY(post_queued(&receiver, [&] { receiver.take(2); }));
            QMetaObject::invokeMethod(&receiver, [&] { receiver.take(3); }, Qt::QueuedConnection);
        });
        worker.join();
        QVERIFY(receiver.numbers.empty());
        QTRY_COMPARE(receiver.numbers.size(), 3u);
        QCOMPARE(receiver.numbers, (std::vector<int>{1, 2, 3}));
        QCOMPARE(receiver.threads[1], QThread::currentThread());
    }

    // A receiver that goes first drops the call unrun, and what it captured
    // is released; no receiver at all refuses the post.
    void aGoneReceiverDropsTheCall() {
        auto receiver = std::make_unique<QObject>();
        auto captured = std::make_shared<int>(0);
        std::weak_ptr<int> watch = captured;
        bool ran = false;
        std::thread worker([&, captured = std::move(captured)]() mutable {
            post_queued(receiver.get(), [&ran, captured = std::move(captured)] { ran = true; });
        });
        worker.join();
        receiver.reset();
        QCoreApplication::processEvents();
        QVERIFY(!ran);
        QVERIFY(watch.expired());
        QVERIFY(!post_queued(nullptr, [] {}));
    }

    // A signal handed over: at once when emitted on the receiver's thread,
    // queued from a worker, and not at all once the receiver went.
    void handedOverSignalRunsLikeAnAutoConnection() {
        Emitter emitter;
        auto receiver = std::make_unique<Slot>();
        connect_handoff(&emitter, &Emitter::value, receiver.get(), &Slot::take);
        emit emitter.value(1);
        QCOMPARE(receiver->numbers, std::vector<int>{1});
        std::thread worker([&] { emit emitter.value(2); });
        worker.join();
        QCOMPARE(receiver->numbers, std::vector<int>{1});
        QTRY_COMPARE(receiver->numbers.size(), 2u);
        QCOMPARE(receiver->numbers[1], 2);
        QCOMPARE(receiver->threads[1], QThread::currentThread());

        const int before = Slot::taken;
        std::thread late([&] { emit emitter.value(3); });
        late.join();
        receiver.reset();
        QCoreApplication::processEvents();
        QCOMPARE(Slot::taken, before);
    }
};

QTEST_MAIN(ThreadHandoffTest)
#include "thread_handoff_test.moc"

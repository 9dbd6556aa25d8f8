#pragma once
// Hand-overs between our threads that pass through Qt's event queue or
// thread pool, told to ThreadSanitizer. Qt is built without it, so the
// mutex that orders a posted call after its post is invisible to it: the
// posting side marks the hand-over with CORVANE_HANDOFF_RELEASE(key) once
// everything the call reads is written, and the call marks it with
// CORVANE_HANDOFF_ACQUIRE(key) first thing, with the same key: an address
// both sides know without reading what the poster wrote (a static, not a
// capture of the call, whose read would itself be unordered). What the
// poster writes after the release stays unordered, and is reported.
//
// Outside a ThreadSanitizer build both are empty.
//
// post_queued is the hand-over for a call queued to a QObject's thread, and
// connect_handoff the one for a signal emitted on another thread.

#if defined(__SANITIZE_THREAD__)
#define CORVANE_HANDOFF_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define CORVANE_HANDOFF_TSAN 1
#endif
#endif

#ifdef CORVANE_HANDOFF_TSAN
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#define CORVANE_HANDOFF_RELEASE(key) __tsan_release(const_cast<void*>(static_cast<const volatile void*>(key)))
#define CORVANE_HANDOFF_ACQUIRE(key) __tsan_acquire(const_cast<void*>(static_cast<const volatile void*>(key)))
#else
#define CORVANE_HANDOFF_RELEASE(key) static_cast<void>(key)
#define CORVANE_HANDOFF_ACQUIRE(key) static_cast<void>(key)
#endif

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <functional>
#include <utility>

namespace corvane {

namespace handoff_detail {

// The call as Qt's queued call object holds it. Each object releases on its
// own address once its callable is in place, and acquires on it before it
// runs the callable or destroys it: the last move is the one into Qt's call
// object, so everything the poster wrote before it is ordered before the
// call, and before the drop when the receiver goes first. The key is `this`,
// which the receiving side knows without reading anything the poster wrote.
template <typename F>
class QueuedCall {
public:
    explicit QueuedCall(F&& function) : function_(std::move(function)) { CORVANE_HANDOFF_RELEASE(this); }
    QueuedCall(QueuedCall&& other) : function_(std::move(other.function_)) { CORVANE_HANDOFF_RELEASE(this); }
    QueuedCall(const QueuedCall&) = delete;
    QueuedCall& operator=(const QueuedCall&) = delete;
    QueuedCall& operator=(QueuedCall&&) = delete;
    ~QueuedCall() { CORVANE_HANDOFF_ACQUIRE(this); }

    void operator()() {
        CORVANE_HANDOFF_ACQUIRE(this);
        function_();
    }

private:
    F function_;
};

}  // namespace handoff_detail

// QMetaObject::invokeMethod(receiver, function, Qt::QueuedConnection), with
// the hand-over told to ThreadSanitizer: the call runs later on the
// receiver's thread, in order with the other calls queued there, and is
// dropped (destroyed unrun) when the receiver goes first. Any thread.
template <typename F>
bool post_queued(QObject* receiver, F function) {
    return QMetaObject::invokeMethod(receiver, handoff_detail::QueuedCall<F>(std::move(function)),
                                     Qt::QueuedConnection);
}

// connect(sender, signal, receiver, slot) for a sender that emits on other
// threads too, with the hand-over told to ThreadSanitizer (a signal queued by
// Qt copies its arguments inside the emit, past any release of ours). Emitted
// on the receiver's thread, the slot runs at once, as with
// Qt::AutoConnection; from another thread it is queued through post_queued
// to the sender, which outlives its own emits, and runs if the receiver is
// still there. The sender and the receiver live on one thread. slot is a
// member function of Receiver (a signal too) or takes Receiver* first.
template <typename Sender, typename Base, typename... Args, typename Receiver, typename Slot>
QMetaObject::Connection connect_handoff(Sender* sender, void (Base::*signal)(Args...), Receiver* receiver,
                                        Slot slot) {
    Q_ASSERT(sender->thread() == receiver->thread());
    return QObject::connect(
        sender, signal, receiver,
        [sender, guard = QPointer<Receiver>(receiver), slot](Args... args) {
            if (QThread::currentThread() == sender->thread()) {
                std::invoke(slot, guard.data(), args...);
                return;
            }
            post_queued(sender, [guard, slot, args...] {
                if (guard != nullptr) {
                    std::invoke(slot, guard.data(), args...);
                }
            });
        },
        Qt::DirectConnection);
}

}  // namespace corvane

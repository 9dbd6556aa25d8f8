// Fuzz target of the user messages' reply (JSON from the web service, at
// most the fetch's cap): each input is read as a first fetch and then again
// as the next one, so that kept, updated and dropped messages all run.
// Nothing may crash or leak; every message added is one with a whole,
// non-negative id, held afterwards unless the same fetch removed it again
// (an expired one).

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "client/services/user_messages_receiver.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The expiry timers want an event dispatcher.
    static int argc = 1;
    static char name[] = "user_messages_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    if (static_cast<qint64>(size) > corvane::UserMessagesReceiver::kReplyLimit) {
        return 0;
    }
    corvane::UserMessagesReceiver::Timings timings;
    timings.now_ticks = [] { return qint64(1800000000) * 10000000; };
    corvane::UserMessagesReceiver::set_timings(timings);

    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    corvane::UserMessagesReceiver receiver(nullptr);
    for (int round = 0; round < 2; ++round) {
        QSet<qint64> added;
        QSet<qint64> removed;
        QObject::connect(&receiver, &corvane::UserMessagesService::messageAdded, &receiver,
                         [&added](qint64 id, const QJsonObject&) {
                             require(id >= 0);
                             added.insert(id);
                         });
        QObject::connect(&receiver, &corvane::UserMessagesService::messageRemoved, &receiver,
                         [&removed](qint64 id) { removed.insert(id); });
        receiver.process_reply(body);
        for (qint64 id : added) {
            require(receiver.holds(id) || removed.contains(id));
        }
        QObject::disconnect(&receiver, nullptr, &receiver, nullptr);
    }
    return 0;
}

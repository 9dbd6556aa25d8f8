#include "client/core/pinger.h"

namespace corvane {

Pinger::Pinger(QObject* parent) : QObject(parent) {
    // So that failed() also travels over queued connections.
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
}

}  // namespace corvane

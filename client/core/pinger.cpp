#include "client/app/pinger.h"

Pinger::Pinger(QObject* parent) : QObject(parent) {
    // So that failed() also travels over queued connections.
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
}

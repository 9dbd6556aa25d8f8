/*
 * Relays the ErrorInterface singleton's signals to a component and passes the component's calls
 * back, recording each one first.
 */
#include "error_interface_recorder.h"

#include "client/app/error_interface.h"

namespace corvane::harness {

ErrorInterfaceRecorder::ErrorInterfaceRecorder(QObject* parent) : CallRecorder(parent) {
    ErrorInterface* bridge = ErrorInterface::instance();
    // Signal-to-signal connections re-emit with the same arguments. Qt drops them when this
    // receiver is destroyed, so the singleton may outlive the recorder.
    connect(bridge, &ErrorInterface::userMessageAdded, this, &ErrorInterfaceRecorder::userMessageAdded);
    connect(bridge, &ErrorInterface::userMessageUpdated, this, &ErrorInterfaceRecorder::userMessageUpdated);
    connect(bridge, &ErrorInterface::userMessageRemoved, this, &ErrorInterfaceRecorder::userMessageRemoved);
}

void ErrorInterfaceRecorder::notifyUserMessageShown(qint64 msg_id) {
    // Recorded first, so the entry exists before the bridge reacts.
    record(QStringLiteral("notifyUserMessageShown"), {msg_id});
    ErrorInterface::instance()->notifyUserMessageShown(msg_id);
}

void ErrorInterfaceRecorder::dontShowUserMessageAnymore(qint64 msg_id) {
    record(QStringLiteral("dontShowUserMessageAnymore"), {msg_id});
    ErrorInterface::instance()->dontShowUserMessageAnymore(msg_id);
}

}  // namespace corvane::harness

/*
 * Changes an adapter's multi internet flag and then signals it, so receivers already read the new
 * value.
 */
#include "client/core/network_interface.h"

namespace corvane {

NetworkInterface::NetworkInterface(QObject* parent) : QObject(parent) {}

void NetworkInterface::setUseInMultiInternet(bool value) {
    if (value == useInMultiInternet) {
        return;
    }
    useInMultiInternet = value;
    emit useInMultiInternetChanged(value);
}

}  // namespace corvane

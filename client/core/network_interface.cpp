#include "client/app/network_interface.h"

NetworkInterface::NetworkInterface(QObject* parent) : QObject(parent) {}

void NetworkInterface::setUseInMultiInternet(bool value) {
    if (value == useInMultiInternet) {
        return;
    }
    useInMultiInternet = value;
    emit useInMultiInternetChanged(value);
}

/*
 * Answers the multi-internet calls from members the test sets. The controller calls go into log_
 * before they do anything else; a change of the switch or of list_ is then announced twice,
 * through the fake's own notify signal and through the inherited one. The game page's interfaces
 * live in a separate item model, which publish() and reset() leave alone.
 */
#include "multi_internet_controller_fake.h"

#include <QJsonObject>
#include <QStandardItemModel>

namespace corvane::harness {

namespace {

// The game page's interface list: one column, the name under role 257
// (`connectionName`) as the real model names it.
QStandardItemModel* makeGamePageInterfaces() {
    auto* model = new QStandardItemModel;
    model->setItemRoleNames({{257, QByteArrayLiteral("connectionName")}});
    return model;
}

}  // namespace

MultiInternetControllerFake::MultiInternetControllerFake()
    : MultiInternetController(nullptr, nullptr, makeGamePageInterfaces()) {
    // The model had to exist before the base constructor ran, so it was created without a parent;
    // adopting it here ties its lifetime to the fake.
    gamePageNetworkInterfacesModel()->setParent(this);
}

void MultiInternetControllerFake::setGamePageInterfaces(const QStringList& names) {
    auto* model = static_cast<QStandardItemModel*>(gamePageNetworkInterfacesModel());
    model->clear();
    for (const QString& name : names) {
        auto* item = new QStandardItem;
        item->setData(name, 257);
        model->appendRow(item);
    }
}

void MultiInternetControllerFake::switchOn(bool value) {
    log_.record(QStringLiteral("enableMultiInternet"), {value});
    // A repeated value is recorded but not announced: switching on twice gives two calls and one
    // pair of signals.
    if (on_ == value) {
        return;
    }
    on_ = value;
    emit switchChanged();
    emit enableMultiInternetChanged(value);
}

void MultiInternetControllerFake::enableNetworkInterface(QString hardware_address, bool enable) {
    log_.record(QStringLiteral("enableNetworkInterface"), {hardware_address, enable});
    for (qsizetype i = 0; i < list_.size(); ++i) {
        QJsonObject entry = list_.at(i).toObject();
        if (entry.value(QStringLiteral("macAddress")).toString() == hardware_address) {
            entry.insert(QStringLiteral("enabled"), enable);
            // The loop edits a copy of the entry, so it has to be written back. The search goes on
            // after a match, so entries sharing the address all change; an unknown address changes
            // none, yet the list is still announced.
            list_.replace(i, entry);
        }
    }
    announceList();
}

bool MultiInternetControllerFake::setNetworkInterfacesPriorities(QVariantMap priorities) {
    log_.record(QStringLiteral("setNetworkInterfacesPriorities"), {priorities});
    if (prioritiesAccepted_) {
        emit ipAddressRenewNeededChanged(renewalNeededOnSave_);
    }
    return prioritiesAccepted_;
}

void MultiInternetControllerFake::renewIpAddresses() {
    log_.record(QStringLiteral("renewIpAddresses"));
}

void MultiInternetControllerFake::restartInterfacesDiscovery() {
    log_.record(QStringLiteral("restartInterfacesDiscovery"));
}

void MultiInternetControllerFake::stopInterfacesDiscovery() {
    log_.record(QStringLiteral("stopInterfacesDiscovery"));
}

void MultiInternetControllerFake::publish(const QJsonArray& list) {
    list_ = list;
    announceList();
}

void MultiInternetControllerFake::announceList() {
    emit listChanged();
    emit networkInterfacesModelChanged(list_);
}

void MultiInternetControllerFake::reset() {
    // The members are set directly, so going back to the start emits neither the switch nor the
    // list signals.
    on_ = false;
    list_ = {};
    prioritiesAccepted_ = true;
    renewalNeededOnSave_ = false;
    log_.clearCalls();
}

}  // namespace corvane::harness

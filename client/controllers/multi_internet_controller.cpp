#include "client/controllers/multi_internet_controller.h"

#include <QJsonObject>
#include <QtConcurrent/QtConcurrentRun>

#include <sys/socket.h>

#include <algorithm>
#include <vector>

#include "client/app/corvane_app.h"
#include "client/core/qml_singletons.h"
#include "client/core/thread_handoff.h"
#include "client/log/log.h"
#include "client/network/network_interfaces_model.h"
#include "client/network/network_model_tools.h"
#include "client/platform/base/last_error.h"
#include "client/platform/model/command_runner.h"
#include "client/platform/model/ip_interface_table.h"

namespace corvane {
namespace {

// IPv6 with "%" and the scope id as a number when it has one (Asio would
// print the interface's name).
QString address_text(const boost::asio::ip::address& address) {
    if (!address.is_v6() || address.to_v6().scope_id() == 0) {
        return QString::fromStdString(address.to_string());
    }
    const auto v6 = address.to_v6();
    return QString::fromStdString(boost::asio::ip::address_v6(v6.to_bytes(), 0).to_string()) + QLatin1Char('%') +
           QString::number(v6.scope_id());
}

}  // namespace

MultiInternetController* MultiInternetController::forApplication(CorvaneApp* app) {
    return new MultiInternetController(
        app, app != nullptr ? qobject_cast<NetworkInterfacesModel*>(app->networkInterfacesModel()) : nullptr,
        app != nullptr ? app->gamePageNetworkInterfacesModel() : nullptr);
}

MultiInternetController::MultiInternetController(CorvaneApp* app, NetworkInterfacesModel* model, QObject* gamePageModel,
                                                 std::shared_ptr<CommandRunner> runner)
    : app_(app), interfacesModel_(model), gamePageModel_(gamePageModel), runner_(std::move(runner)) {
    register_network_model_tools();
    if (interfacesModel_ != nullptr) {
        connect(interfacesModel_, &NetworkInterfacesModel::interfaceFound, this,
                [](std::shared_ptr<NetworkInterface> iface) {
                    if (Log::enabled()) {
                        Log::debug(boost::format("Multi-internet interface found: %1% (%2%), enabled=%3%") %
                                   iface->macAddress.toStdString() % iface->name.toStdString() %
                                   (iface->useInMultiInternet ? "1" : "0"));
                    }
                });
        connect(interfacesModel_, &NetworkInterfacesService::finished, this, [this] {
            refreshNetworkInterfacesModel();
            emit finished();
        });
    }
    if (app_ != nullptr) {
        connect(app_, &CorvaneApp::enableMultiInternetChanged, this, &MultiInternetController::enableMultiInternetChanged);
    }
}

MultiInternetController* MultiInternetController::create(QQmlEngine*, QJSEngine*) {
    return QmlSingletons::take<MultiInternetController>();
}

bool MultiInternetController::enableMultiInternet() const {
    return app_ != nullptr && app_->isMultiInternetEnabled();
}

void MultiInternetController::setEnableMultiInternet(bool val) {
    if (app_ != nullptr) {
        app_->setMultiInternetEnabled(val);
    }
}

void MultiInternetController::resetEnableMultiInternet() {
    if (enableMultiInternet()) {
        setProperty("enableMultiInternet", false);
    }
}

void MultiInternetController::setIpAddressRenewNeeded(bool value) {
    if (ipAddressRenewNeeded_ == value) {
        return;
    }
    ipAddressRenewNeeded_ = value;
    emit ipAddressRenewNeededChanged(value);
}

void MultiInternetController::enableNetworkInterface(QString hardware_address, bool enable) {
    if (interfacesModel_ != nullptr) {
        interfacesModel_->setInterfaceEnabled(hardware_address, enable);
    }
    refreshNetworkInterfacesModel();
}

void MultiInternetController::restartInterfacesDiscovery() {
    if (interfacesModel_ != nullptr) {
        interfacesModel_->stopDiscovery();
        interfacesModel_->startDiscovery(false, false);
    }
}

void MultiInternetController::stopInterfacesDiscovery() {
    if (interfacesModel_ != nullptr) {
        interfacesModel_->stopDiscovery();
    }
}

QStringList MultiInternetController::getEnabledInterfaces() {
    if (!enableMultiInternet() || interfacesModel_ == nullptr) {
        return {};
    }
    return interfacesModel_->enabledInterfaceNames();
}

std::map<int, std::uint32_t> MultiInternetController::readInterfaceMetrics() {
    std::map<int, std::uint32_t> metrics;
    std::vector<IpInterfaceRow> rows;
    if (const auto code = IpInterfaceTable::instance().table(AF_INET, rows)) {
        set_last_error(code);
        if (Log::enabled()) {
            Log::error(boost::format("Getting interfaces metrics failed: %1%") % last_error());
        }
        return metrics;
    }
    for (const auto& row : rows) {
        metrics.emplace(static_cast<int>(row.InterfaceIndex), row.Metric);
    }
    return metrics;
}

void MultiInternetController::refreshNetworkInterfacesModel() {
    const auto metrics = readInterfaceMetrics();
    struct Entry {
        std::size_t position;
        std::int32_t index;
        std::int32_t metric;
    };
    std::vector<Entry> entries;
    const auto& list = interfacesModel_ != nullptr ? interfacesModel_->interfaces()
                                                   : std::vector<std::shared_ptr<NetworkInterface>>{};
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto found = metrics.find(list[i]->index);
        entries.push_back({i, list[i]->index,
                           static_cast<std::int32_t>(found != metrics.end() ? found->second
                                                                           : IpInterfaceTable::kAutomaticMetric)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.metric != b.metric ? a.metric < b.metric : a.index < b.index;
    });
    QJsonArray array;
    int priority = 0;
    for (const auto& entry : entries) {
        const auto& iface = list[entry.position];
        QString ipv4, ipv6;
        for (const auto& a : iface->addresses) {
            if (a.address.is_v4() && ipv4.isEmpty()) {
                ipv4 = address_text(a.address);
            } else if (a.address.is_v6() && ipv6.isEmpty()) {
                ipv6 = address_text(a.address);
            }
        }
        array.append(QJsonObject{{"index", iface->index},
                                 {"name", iface->name},
                                 {"device", iface->device},
                                 {"macAddress", iface->macAddress},
                                 {"enabled", iface->useInMultiInternet},
                                 {"publicIPv4", iface->publicIPv4},
                                 {"publicIPv6", iface->publicIPv6},
                                 {"isp", iface->isp},
                                 {"metric", entry.metric},
                                 {"priority", ++priority},
                                 {"ipv4", ipv4},
                                 {"ipv6", ipv6}});
    }
    networkInterfacesModel_ = array;
    emit networkInterfacesModelChanged(networkInterfacesModel_);
}

bool MultiInternetController::setInterfaceMetric(int family, std::uint32_t index, std::uint32_t metric) {
    auto& table = IpInterfaceTable::instance();
    IpInterfaceRow row;
    row.Family = family;
    row.InterfaceIndex = index;
    if (table.entry(row) != 0) {
        return true;  // no entry for this family
    }
    row.UseAutomaticMetric = false;
    row.Metric = metric;
    if (family == AF_INET) {
        row.SitePrefixLength = 0;
    }
    const auto code = table.set_entry(row);
    if (code == 0) {
        return true;
    }
    if (Log::enabled()) {
        Log::error(boost::format("Setting interface #%1% (#%2%) metric to %3% failed: %4%") % index %
                   (family == AF_INET ? "IPv4" : "IPv6") % metric % code);
    }
    return false;
}

bool MultiInternetController::setNetworkInterfacesPriorities(QVariantMap priorities) {
    const auto& list = interfacesModel_ != nullptr ? interfacesModel_->interfaces()
                                                   : std::vector<std::shared_ptr<NetworkInterface>>{};
    std::vector<int> ranks(list.size(), 0);
    for (auto it = priorities.constBegin(); it != priorities.constEnd(); ++it) {
        bool ok = false;
        const int value = it.value().toInt(&ok);
        if (!ok || value <= 0) {
            if (Log::enabled()) {
                Log::error(boost::format("Invalid interface priority for %1%: %2%") % it.key().toStdString() %
                           it.value().toString().toStdString());
            }
            return false;
        }
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&](const auto& iface) { return iface->macAddress == it.key(); });
        if (found == list.end()) {
            if (Log::enabled()) {
                Log::error(boost::format("Interface with mac address %1% not found") % it.key().toStdString());
            }
            return false;
        }
        ranks[static_cast<std::size_t>(found - list.begin())] = value;
    }
    if (std::find(ranks.begin(), ranks.end(), 0) != ranks.end()) {
        Log::error("Not all the interfaces priorities have been specified");
        return false;
    }
    int top = -1;
    if (!networkInterfacesModel_.isEmpty()) {
        const QJsonValue index = networkInterfacesModel_.first().toObject().value("index");
        top = index.isDouble() ? index.toInt() : -1;
    }
    bool renew = false;
    bool written = true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& iface = list[i];
        const auto metric = static_cast<std::uint32_t>(ranks[i] + 9);
        if (ranks[i] == 1 && iface->index != top) {
            renew = true;
        }
        if (Log::enabled()) {
            Log::debug(boost::format("Set interface %1% (#%2%) metric to %3%") % iface->name.toStdString() %
                       iface->index % metric);
        }
        const auto index = static_cast<std::uint32_t>(iface->index);
        if (!setInterfaceMetric(AF_INET, index, metric) || !setInterfaceMetric(AF_INET6, index, metric)) {
            written = false;
            break;
        }
    }
    if (written) {
        ipAddressRenewNeeded_ = renew;
        emit ipAddressRenewNeededChanged(renew);
    }
    refreshNetworkInterfacesModel();
    return written;
}

void MultiInternetController::renewIpAddresses() {
    if (renewInProgress_) {
        return;
    }
    Log::debug("Renewing IP addresses");
    renewInProgress_ = true;
    const auto runner = runner_ ? runner_ : CommandRunner::current();
    // The task posts its end itself: a continuation attached with then()
    // may run twice when the task ends while it is being attached (Qt 6.4).
    renewal_ = QtConcurrent::run([this, runner] {
        // Each run is bounded, so a hanging tool cannot keep the renewal open.
        runner->run({"ipconfig", {"/release"}}, kRenewTimeLimit);
        runner->run({"ipconfig", {"/renew"}}, kRenewTimeLimit);
        post_queued(this, [this] {
            renewInProgress_ = false;
            ipAddressRenewNeeded_ = false;
            emit ipAddressRenewNeededChanged(false);
        });
    });
}

}  // namespace corvane

// The apps registry's notices turned into messages for the user, and two
// checks of the machine's settings: the system configuration sent to the
// diagnostics link, and the switch-off of peer-to-peer update delivery.

#include <QJsonObject>

#include <boost/format.hpp>

#include <exception>

#include "client/app/corvane_app.h"
#include "client/app/diagnostics.h"
#include "client/app/error_interface.h"
#include "client/apps/app.h"
#include "client/core/disk_storage.h"
#include "client/log/log.h"

namespace corvane {

// The registry's signals, connected in startNetworkMap, end here: its errors become a showError
// dialog, while removed regions, removed servers and the Asia case are passed on as ErrorInterface
// signals with the app's details. The two settings checks work through the services' Windows
// settings object instead. One only reads and reports, the other may change the system after
// telling the user.
void CorvaneApp::onAppsRegistryError(const QString& text) {
    showError(QStringLiteral("Apps registry error"), text);
}

void CorvaneApp::onAppRegionNotFound(App* app, const std::string& fsName, const std::string& fsCountryCode) {
    if (Log::enabled()) {
        Log::info(boost::format("Region '%1%' removed for app #%2%") % fsName % app->id.value);
    }
    // The signal carries plain Qt types, so the id is narrowed to int and the strings are
    // converted from UTF-8.
    emit ErrorInterface::instance()->displayFsRemoved(static_cast<int>(app->id.value), app->name, app->category,
                                                      QString::fromStdString(fsName),
                                                      QString::fromStdString(fsCountryCode));
}

void CorvaneApp::onAppCommunityServerNotFound(App* app, const std::string& serverName) {
    if (Log::enabled()) {
        Log::info(boost::format("Community server '%1%' removed for app #%2%") % serverName % app->id.value);
    }
    emit ErrorInterface::instance()->displayCustomServerRemoved(static_cast<int>(app->id.value), app->name, app->category,
                                                                QString::fromStdString(serverName));
}

void CorvaneApp::onAsiaAutomaticFsContinent() {
    Log::info("Detected at least one app configured in automatic FS mode with Asia continent");
    emit ErrorInterface::instance()->displayAsiaAutomaticFSDialog();
}

void CorvaneApp::reportSystemConfig() {
    auto& windows = services_->windowsSettings();
    QJsonObject config;
    // Without storage the value is reported as false, the same as a stored false.
    config.insert(QStringLiteral("high_udp_ports"), storage_ != nullptr && storage_->high_udp_ports.value().toBool());
    // The settings object answers whether this is disabled, so the answer is inverted here and for
    // ntfs_last_access. In the report true means switched on for all the entries: disabled
    // counters are sent as false.
    config.insert(QStringLiteral("win_perf_counters"), !windows.performance_counters_disabled());
    config.insert(QStringLiteral("ntfs_last_access"), !windows.ntfs_last_access_disabled());
    config.insert(QStringLiteral("win_update_delivery_optimiz"), windows.delivery_optimization_enabled());
    Diagnostics::send("config", config);
}

void CorvaneApp::checkDeliveryOptimization() {
    // runAppsLoading calls this as its last step. A standard exception from reading or changing
    // the setting is logged and goes no further, so it cannot break the start.
    try {
        auto& windows = services_->windowsSettings();
        // The version is tested first, so on older systems the delivery setting is not even
        // queried.
        if (windows.is_windows10_or_later() && windows.delivery_optimization_enabled()) {
            // The message is requested before the change, so if disabling throws, the user has
            // already been told of it.
            showInfo(QStringLiteral("Windows Update Settings"),
                     QStringLiteral("Delivery Optimization for Windows Updates using Peer-to-Peer mechanism may break "
                                    "a game connection. This mechanism will be disabled. Only Microsoft's servers will "
                                    "be used instead."));
            windows.disable_delivery_optimization();
        }
    } catch (const std::exception& e) {
        Log::error(std::string("Cannot disable Windows Update Delivery Optimization: ") + e.what());
    }
}

}  // namespace corvane

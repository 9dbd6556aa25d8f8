/*
 * Discovery runs in two halves around a single-shot timer. Screening builds one candidate record
 * per network interface and starts a lookup for each usable local address; while the timer runs,
 * lookup signals mark the addresses that connect. At the timeout, candidates with at least one
 * marked address become the new list, which is compared with the previous one to decide on the
 * hand-over and the pings. Toggling an interface later changes the same records, then hands over,
 * stores and possibly pings in that order. The application object's parts are reached through
 * replaceable functions in the environment.
 */
#include "client/network/network_interfaces_model.h"

#include <QNetworkInterface>

#include <linux/if_addr.h>
#include <sys/socket.h>

#include <cstring>

#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/core/disk_storage.h"
#include "client/core/make_shared_qobject.h"
#include "client/log/log.h"
#include "client/network/address_conversion.h"
#include "client/platform/net/adapter_addresses.h"
#include "client/platform/wmi/wmi_client.h"
#include "libcorvane/api/errors.h"
#include "libcorvane/api/export.h"

// The core library's export (declared with its network map, whose header
// brings the web-service protocol along).
namespace libcorvane {
CORVANE_API Error set_multi_internet_interfaces(std::vector<std::shared_ptr<NetworkInterface>> interfaces);
}  // namespace libcorvane

namespace corvane {
namespace {

namespace ip = boost::asio::ip;

constexpr int kReasonInterfacesChanged = 4;
constexpr int kReasonInterfaceToggled = 5;

// The message arrives ready made, so a caller's formatting runs even with logging off and just the
// write is skipped. Places that want to avoid that cost test Log::enabled() themselves.
template <typename Format>
void debug(Format&& format) {
    if (Log::enabled()) {
        Log::debug(format);
    }
}

void default_hand_over(NetworkInterfacesModel::CoreInterfaces interfaces) {
    auto* app = CorvaneApp::instance();
    const auto base = app != nullptr ? app->clientBase() : nullptr;
    if (!base) {
        Log::error("Multi-internet: cannot copy interfaces, client base undefined");
        return;
    }
    NetworkInterfacesModel::hand_over_to(*base, std::move(interfaces));
}

}  // namespace

NetworkInterfacesModel::NetworkInterfacesModel(QObject* parent) : NetworkInterfacesModel(parent, Environment{}) {}

// Fills just the members the caller left empty. The defaults ask for the application object at
// each call, not here, so the model can be built before that object exists. An empty lookup_server
// stays empty, because screen() tests for it.
NetworkInterfacesModel::NetworkInterfacesModel(QObject* parent, Environment environment)
    : NetworkInterfacesService(parent), env_(std::move(environment)) {
    // Queued connections need the argument type registered at run time; without this,
    // interfaceFound could not carry its record through one.
    qRegisterMetaType<std::shared_ptr<NetworkInterface>>();
    if (!env_.divert_driver) {
        env_.divert_driver = [] {
            auto* app = CorvaneApp::instance();
            return app != nullptr ? app->divertDriver() : std::optional<DivertDriver>();
        };
    }
    if (!env_.read_stored_set) {
        // Without an application object or storage the text is empty, which startDiscovery() reads
        // as no interface switched on.
        env_.read_stored_set = [] {
            auto* app = CorvaneApp::instance();
            return app != nullptr && app->storage() != nullptr
                       ? app->storage()->multi_internet_mac_addrs.value().toString()
                       : QString();
        };
    }
    if (!env_.write_stored_set) {
        env_.write_stored_set = [](const QString& text) {
            auto* app = CorvaneApp::instance();
            if (app != nullptr && app->storage() != nullptr) {
                app->storage()->multi_internet_mac_addrs.set_value(text);
            }
        };
    }
    if (!env_.hand_over) {
        env_.hand_over = default_hand_over;
    }
    if (!env_.network_map_controller) {
        env_.network_map_controller = []() -> NetworkMapControllerService* {
            auto* app = CorvaneApp::instance();
            return app != nullptr ? app->services().networkMapController() : nullptr;
        };
    }
    if (!env_.adapter_name) {
        env_.adapter_name = &NetworkInterfacesModel::wmi_adapter_name;
    }
}

// An error from the core library ends in the log and is not passed back to the caller.
void NetworkInterfacesModel::hand_over_to(ClientBase& base, CoreInterfaces interfaces) {
    // The closure must be mutable so that it can move the captured vector on; in a const closure
    // std::move would fall back to a copy. The count is logged first because the vector is given
    // away in the call.
    base.post_and_wait([interfaces = std::move(interfaces)]() mutable {
        if (Log::enabled()) {
            Log::debug(boost::format("Use %1% interfaces for multi-internet") % interfaces.size());
        }
        const libcorvane::Error error = libcorvane::set_multi_internet_interfaces(std::move(interfaces));
        if (error && Log::enabled()) {
            Log::error(std::string("Cannot set Multi-Internet interfaces: ") + error.message());
        }
    });
}

QString NetworkInterfacesModel::wmi_adapter_name(int index) {
    WmiClient wmi(L"ROOT\\CIMV2");
    return QString::fromStdWString(wmi.query_string(
        "SELECT Name FROM Win32_NetworkAdapter WHERE InterfaceIndex=" + std::to_string(index), L"Name"));
}

// The result holds QHostAddress texts, so screen() has to compare with toString() as well. When
// the adapters cannot be read the set is empty, and screening then treats no address as temporary.
QSet<QString> NetworkInterfacesModel::collect_random_ipv6_addresses() {
    QSet<QString> found;
    std::vector<AdapterAddresses> adapters;
    if (const auto code = read_adapter_addresses(AF_INET6, adapters)) {
        if (Log::enabled()) {
            Log::error(boost::format("Could not determine random IPv6 addresses: %1%") % code);
        }
        return found;
    }
    for (const auto& adapter : adapters) {
        for (const auto& address : adapter.unicast) {
            // The family test is needed because Linux gives this flag bit a different meaning on
            // IPv4, where it marks a secondary address.
            if (address.family == AF_INET6 && (address.flags & IFA_F_TEMPORARY) != 0) {
                found.insert(QHostAddress(address.bytes.data()).toString());
            }
        }
    }
    return found;
}

// A single-shot timer stops before it emits its timeout, so this is already false while
// completeDiscovery() runs.
bool NetworkInterfacesModel::isDiscoveryRunning() const { return window_ && window_->isActive(); }

// Returns false only when the driver rules discovery out. A call during a run returns true, but
// its arguments are ignored and the active run keeps its own.
bool NetworkInterfacesModel::startDiscovery(bool omitRoutePing, bool enableAllFound) {
    const auto driver = env_.divert_driver();
    if (driver && *driver == DivertDriver::winpkf) {
        debug("Multi-internet discovery is disabled for Legacy NDIS driver");
        return false;
    }
    if (isDiscoveryRunning()) {
        debug("Multi-internet discovery is already in progress");
        return true;
    }
    omitRoutePing_ = omitRoutePing;
    auto run = std::make_shared<Run>();
    // The run keeps its own copy because completeDiscovery() clears the member before it decides
    // about the pings.
    run->omitRoutePing = omitRoutePing;
    // The old list moves into the run for the later comparison. Until the run completes the list
    // is empty, so findByHardwareAddress() finds nothing and setInterfaceEnabled() returns false.
    run->previous = std::move(list_);
    list_.clear();
    // Empty parts must be skipped: an empty stored text would otherwise give one empty entry,
    // which matches an interface that has no hardware address.
    const QStringList stored = env_.read_stored_set().split(QLatin1Char(','), Qt::SkipEmptyParts);
    debug("Multi-internet discovery started");
    enableAllFound_ = enableAllFound;
    const QSet<QString> temporary = collect_random_ipv6_addresses();
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        screen(interface, stored, temporary, *run);
    }
    if (!window_) {
        window_ = new QTimer(this);
        window_->setSingleShot(true);
    }
    // This run's completion alone: an earlier run's step is unbound first.
    disconnect(windowConnection_);
    // The closure owns the run, and the run owns the candidates, which the lookup slots hold only
    // weakly. Disconnecting therefore also releases an abandoned run, and lookups that answer
    // afterwards find their record expired.
    windowConnection_ = connect(window_, &QTimer::timeout, this, [this, run] {
        disconnect(windowConnection_);
        completeDiscovery(run);
    });
    window_->start(env_.window);
    return true;
}

// Builds one record and starts its lookups without waiting for them. The record joins the
// candidates even when no address was usable; with no address marked as connected,
// addReachableInterface() drops it later.
void NetworkInterfacesModel::screen(const QNetworkInterface& interface, const QStringList& stored,
                                    const QSet<QString>& temporary, Run& run) {
    const int index = interface.index();
    auto record = make_shared_qobject<NetworkInterface>();
    const bool listed = stored.contains(interface.hardwareAddress());
    if (interface.humanReadableName().contains(QLatin1String("bluetooth"), Qt::CaseInsensitive)) {
        return;
    }
    debug(boost::format("Multi-internet: checking network interface: #%1% | %2% | %3% | %4% | %5% | %6%") % index %
          interface.name().toStdString() % interface.hardwareAddress().toStdString() %
          interface.humanReadableName().toStdString() % static_cast<int>(interface.flags()) % (listed ? "1" : "0"));
    // Qt reports index 0 when it does not know the index. The record's id, the adapter name query
    // and the comparison between runs all depend on it.
    if (index == 0) {
        Log::warning("... skip network interface because index is not defined");
        return;
    }
    for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
        const QHostAddress address = entry.ip();
        const auto protocol = address.protocol();
        if (address.isLoopback() || (protocol != QAbstractSocket::IPv4Protocol &&
                                     protocol != QAbstractSocket::IPv6Protocol)) {
            continue;
        }
        if (address.isLinkLocal()) {
            debug(boost::format("Ignore link-local IP address %1% for network interface #%2%") %
                  address.toString().toStdString() % index);
            continue;
        }
        // A temporary address is replaced over time, so an interface must not be handed over on
        // the strength of one.
        if (protocol == QAbstractSocket::IPv6Protocol && temporary.contains(address.toString())) {
            debug(boost::format("Ignore temporary IPv6 address %1% for network interface #%2%") %
                  address.toString().toStdString() % index);
            continue;
        }
        ip::address converted;
        std::string error;
        if (!to_asio_address(address, converted, Log::enabled() ? &error : nullptr)) {
            if (Log::enabled()) {
                Log::error(boost::format("Cannot convert QHostAddress '%1%' to Boost.ASIO-address: %2%") %
                           address.toString().toStdString() % error);
            }
            continue;
        }
        // The identity is filled in once, with the first usable address. An interface with one
        // link-local and two usable addresses passes here once and ends with two entries.
        if (record->addresses.empty()) {
            record->id = index;
            record->index = index;
            record->macAddress = interface.hardwareAddress();
            record->name = interface.humanReadableName();
            record->setUseInMultiInternet(listed);
        }
        record->addresses.push_back({converted, false});
        debug(boost::format("Found IP for network interface #%1%: %2%") % index % converted.to_string());

        IpInfo* lookup = env_.lookup_server ? IpInfo::create(this, address, env_.lookup_server(address))
                                            : IpInfo::create(this, address);
        // The address stays in the record without Internet access, so it neither gets the
        // interface listed nor is handed over.
        if (lookup == nullptr) {
            continue;
        }
        // A weak reference keeps a slow lookup from holding on to a record whose run has been
        // dropped.
        const std::weak_ptr<NetworkInterface> weak = record;
        connect(lookup, &IpInfo::connected, this, [weak, converted] {
            const auto iface = weak.lock();
            if (!iface) {
                return;
            }
            // The entry is searched by value because later push_back calls may have moved the
            // vector's elements since this slot was connected.
            for (auto& a : iface->addresses) {
                if (a.address == converted) {
                    debug(boost::format("Network interface #%1% has access to Internet via %2%") % iface->index %
                          converted.to_string());
                    a.hasInternetAccess = true;
                    break;
                }
            }
        });
        // The lookup's family selects the field, so an IPv4 and an IPv6 result can both be kept.
        // The provider text is shared: with two successful lookups, the one that finishes last
        // sets it.
        connect(lookup, &IpInfo::finished, this, [weak, lookup](bool success) {
            if (const auto iface = weak.lock(); iface && success) {
                (lookup->ipv6 ? iface->publicIPv6 : iface->publicIPv4) = lookup->ip;
                iface->isp = lookup->isp;
            }
            lookup->deleteLater();
        });
        // Ends lookups still under way when the run completes. A lookup may get deleteLater() from
        // both slots; Qt deletes the object once.
        connect(this, &NetworkInterfacesService::finished, lookup, &QObject::deleteLater);
    }
    run.candidates.push_back(record);
}

// The device text and the switch are set before the record is listed and announced, so listeners
// of interfaceFound see them in place.
void NetworkInterfacesModel::addReachableInterface(const std::shared_ptr<NetworkInterface>& record) {
    const bool reaches = std::any_of(record->addresses.begin(), record->addresses.end(),
                                     [](const InterfaceAddress& a) { return a.hasInternetAccess; });
    if (!reaches) {
        return;
    }
    // A failed name query costs only the device text; the interface is still listed.
    try {
        record->device = env_.adapter_name(record->index);
    } catch (const std::exception& e) {
        if (Log::enabled()) {
            Log::error(boost::format("Cannot fill description for network interface #%1%: %2%") % record->index %
                       e.what());
        }
    }
    if (enableAllFound_) {
        record->setUseInMultiInternet(true);
    }
    list_.push_back(record);
    emit interfaceFound(record);
}

// The order matters: the list must be complete before it is stored, compared and handed over, and
// the hand-over is done before finished tells the listeners.
void NetworkInterfacesModel::completeDiscovery(std::shared_ptr<Run> run) {
    for (const auto& record : run->candidates) {
        addReachableInterface(record);
    }
    // An ordinary run leaves the stored text alone, so a stored interface that was not found this
    // time can still be switched on by a later run.
    if (enableAllFound_) {
        env_.write_stored_set(enabledHardwareAddresses());
    }
    // Compares position by position, and the size test comes first so that both lists have an
    // element i. With interface 2 on and 3 off before, and both on now, the sizes match, i = 0 is
    // equal and i = 1 sets changed. The same interfaces in another order also count as a change.
    bool changed = run->previous.size() != list_.size();
    for (std::size_t i = 0; !changed && i < list_.size(); ++i) {
        changed = run->previous[i]->index != list_[i]->index ||
                  run->previous[i]->useInMultiInternet != list_[i]->useInMultiInternet;
    }
    if (enableAllFound_ || omitRoutePing_ || changed) {
        copy_enabled_interfaces_into_client_base();
    }
    // Cleared before the signal, since stopDiscovery() refuses while it is set and a slot of
    // finished may call it.
    omitRoutePing_ = false;
    debug("Multi-internet discovery finished");
    emit finished();
    auto* controller = networkMapController();
    if (controller == nullptr) {
        Log::error("Network map controller is not defined.");
    } else {
        // Each listed record is marked whichever branch follows, including those switched off, so
        // switching one on later does not schedule another ping.
        for (const auto& record : list_) {
            record->routesPinged = true;
        }
        if (run->omitRoutePing) {
            debug("Omit pinging routes after discover, because it must be done later.");
        } else if (changed) {
            controller->schedule_ping_for_explicit_optimization(kReasonInterfacesChanged, {}, 1);
        } else {
            debug("Multi-internet interfaces not changed, avoid pinging routes");
        }
    }
    // Lets go of the unreachable candidates and the old list now, without waiting for the last
    // holder of the run.
    run->candidates.clear();
    run->previous.clear();
}

// Each switched-on record gives at most one address per family: a later reachable address
// overwrites an earlier one, so of two reachable IPv4 addresses the second is handed over. An
// empty result is handed over too, which reset() relies on.
void NetworkInterfacesModel::copy_enabled_interfaces_into_client_base() {
    CoreInterfaces handed;
    for (const auto& record : list_) {
        if (!record->useInMultiInternet) {
            continue;
        }
        auto core = std::make_shared<libcorvane::NetworkInterface>();
        core->id = libcorvane::NetworkInterfaceID{static_cast<std::uint32_t>(record->id)};
        for (const auto& a : record->addresses) {
            if (!a.hasInternetAccess) {
                continue;
            }
            if (a.address.is_v4()) {
                const auto bytes = a.address.to_v4().to_bytes();
                // to_bytes() gives network byte order, and the plain copy keeps it.
                std::memcpy(&core->ipv4, bytes.data(), 4);
            } else {
                core->ipv6 = a.address.to_v6().to_bytes();
                core->ipv6_scope = a.address.to_v6().scope_id();
            }
        }
        if (!core->has_ipv4() && !core->has_ipv6()) {
            continue;
        }
        handed.push_back(std::move(core));
    }
    env_.hand_over(std::move(handed));
}

// Refuses while a run that leaves its pings for later is pending. Otherwise it returns true, even
// with nothing to stop.
bool NetworkInterfacesModel::stopDiscovery() {
    if (omitRoutePing_) {
        return false;
    }
    if (window_) {
        disconnect(windowConnection_);
        window_->stop();
        // Deletion is deferred because the call may come from within the timer's own timeout,
        // through a slot of finished. Clearing the pointer makes the next run create a new timer.
        window_->deleteLater();
        window_ = nullptr;
    }
    return true;
}

// The list is emptied first so that the hand-over passes on an empty set. The stored text is not
// touched, so the user's choices apply again at the next discovery.
void NetworkInterfacesModel::reset() {
    stopDiscovery();
    list_.clear();
    copy_enabled_interfaces_into_client_base();
}

std::shared_ptr<NetworkInterface> NetworkInterfacesModel::findByHardwareAddress(const QString& hardwareAddress) const {
    for (const auto& record : list_) {
        if (record->macAddress == hardwareAddress) {
            return record;
        }
    }
    return nullptr;
}

QStringList NetworkInterfacesModel::enabledInterfaceNames() const {
    QStringList names;
    for (const auto& record : list_) {
        if (record->useInMultiInternet) {
            names << record->name;
        }
    }
    return names;
}

// Writes the comma-separated form that startDiscovery() splits again. Switched-on records with
// addresses A, none and B give "A,B".
QString NetworkInterfacesModel::enabledHardwareAddresses() const {
    QStringList addresses;
    for (const auto& record : list_) {
        if (record->useInMultiInternet && !record->macAddress.isEmpty()) {
            addresses << record->macAddress;
        }
    }
    return addresses.join(QLatin1Char(','));
}

NetworkMapControllerService* NetworkInterfacesModel::networkMapController() const {
    return env_.network_map_controller();
}

// False means that nothing was scheduled; the callers then leave their "pinged" flags unset, so a
// later toggle tries again.
bool NetworkInterfacesModel::requestPing(int reason) {
    auto* controller = networkMapController();
    if (controller == nullptr) {
        Log::error("Network map controller is not defined.");
        return false;
    }
    controller->schedule_ping_for_explicit_optimization(reason, {}, 1);
    return true;
}

// False means an unknown address or a ping that could not be requested. In the second case the
// switch, the hand-over and the stored text have already changed and stay so.
bool NetworkInterfacesModel::setInterfaceEnabled(const QString& hardwareAddress, bool enable) {
    const auto record = findByHardwareAddress(hardwareAddress);
    if (!record) {
        return false;
    }
    if (record->useInMultiInternet == enable) {
        return true;
    }
    debug(boost::format("Multi-internet interface changed: %1%, enabled=%2%") % hardwareAddress.toStdString() %
          (enable ? "1" : "0"));
    // The flag comes first, because both the hand-over and the stored text are built from the
    // records' flags.
    record->setUseInMultiInternet(enable);
    copy_enabled_interfaces_into_client_base();
    env_.write_stored_set(enabledHardwareAddresses());
    if (enable) {
        if (record->routesPinged) {
            return true;
        }
        if (!requestPing(kReasonInterfaceToggled)) {
            return false;
        }
        record->routesPinged = true;
        return true;
    }
    // Switching off pings only when the last interface goes off, and once in the model's lifetime.
    // With A and B on, A off does nothing more, B off pings, and a later round of on and off does
    // not ping for this reason again.
    const bool some_on = std::any_of(list_.begin(), list_.end(),
                                     [](const auto& r) { return r->useInMultiInternet; });
    if (some_on || allOffPinged_) {
        return true;
    }
    if (!requestPing(kReasonInterfaceToggled)) {
        return false;
    }
    allOffPinged_ = true;
    return true;
}

}  // namespace corvane

#include "client/platform/model/ip_interface_table.h"

#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <string>

namespace corvane {
namespace {

// The machine's interfaces that have a row for the family.
std::vector<std::uint32_t> indexes(int family) {
    std::vector<std::uint32_t> found;
    auto add = [&found](std::uint32_t index) {
        if (index > 0 && std::find(found.begin(), found.end(), index) == found.end()) {
            found.push_back(index);
        }
    };
    if (family == AF_INET) {
        if (struct if_nameindex* names = ::if_nameindex()) {
            for (auto* n = names; n->if_index != 0; ++n) {
                add(n->if_index);
            }
            ::if_freenameindex(names);
        }
        return found;
    }
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) == 0) {
        for (auto* a = list; a != nullptr; a = a->ifa_next) {
            if (a->ifa_addr != nullptr && a->ifa_addr->sa_family == AF_INET6) {
                add(::if_nametoindex(a->ifa_name));
            }
        }
        ::freeifaddrs(list);
    }
    return found;
}

QString file_path() {
    return QString::fromStdString((SystemModel::root() / "ip_interfaces.json").string());
}

}  // namespace

IpInterfaceTable& IpInterfaceTable::instance() {
    static IpInterfaceTable table;
    return table;
}

void IpInterfaceTable::load() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    QFile file(file_path());
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    for (const auto& value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject o = value.toObject();
        IpInterfaceRow row;
        row.Family = o.value("family").toInt();
        row.InterfaceIndex = static_cast<std::uint32_t>(o.value("index").toInteger());
        row.UseAutomaticMetric = o.value("automatic").toBool(true);
        row.Metric = static_cast<std::uint32_t>(o.value("metric").toInteger());
        row.SitePrefixLength = static_cast<std::uint8_t>(o.value("site_prefix_length").toInt());
        written_.push_back(row);
    }
}

void IpInterfaceTable::save() {
    QJsonArray rows;
    for (const auto& row : written_) {
        rows.append(QJsonObject{{"family", row.Family},
                                {"index", static_cast<qint64>(row.InterfaceIndex)},
                                {"automatic", row.UseAutomaticMetric},
                                {"metric", static_cast<qint64>(row.Metric)},
                                {"site_prefix_length", row.SitePrefixLength}});
    }
    QFile file(file_path());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(QJsonDocument(rows).toJson());
    }
}

std::uint32_t IpInterfaceTable::table(int family, std::vector<IpInterfaceRow>& rows) {
    std::lock_guard lock(mutex_);
    if (fail_table) {
        return *fail_table;
    }
    load();
    rows.clear();
    for (const auto index : indexes(family)) {
        IpInterfaceRow row;
        row.Family = family;
        row.InterfaceIndex = index;
        row.Metric = kAutomaticMetric;
        for (const auto& w : written_) {
            if (w.Family == family && w.InterfaceIndex == index) {
                row = w;
            }
        }
        rows.push_back(row);
    }
    return 0;
}

std::uint32_t IpInterfaceTable::entry(IpInterfaceRow& row) {
    std::vector<IpInterfaceRow> rows;
    if (const auto code = table(row.Family, rows)) {
        return code;
    }
    for (const auto& r : rows) {
        if (r.InterfaceIndex == row.InterfaceIndex) {
            row = r;
            return 0;
        }
    }
    return kErrorNotFound;
}

std::uint32_t IpInterfaceTable::set_entry(const IpInterfaceRow& row) {
    IpInterfaceRow existing = row;
    if (const auto code = entry(existing)) {
        return code;
    }
    std::lock_guard lock(mutex_);
    if (refuse_writes_for.count(row.InterfaceIndex) != 0) {
        return 5;  // access denied
    }
    written_.erase(std::remove_if(written_.begin(), written_.end(),
                                  [&](const IpInterfaceRow& w) {
                                      return w.Family == row.Family && w.InterfaceIndex == row.InterfaceIndex;
                                  }),
                   written_.end());
    written_.push_back(row);
    save();
    SystemModel::journal().record("SetIpInterfaceEntry #" + std::to_string(row.InterfaceIndex) + " " +
                                  (row.Family == AF_INET ? "IPv4" : "IPv6") + " metric " +
                                  (row.UseAutomaticMetric ? std::string("automatic") : std::to_string(row.Metric)));
    return 0;
}

void IpInterfaceTable::clear() {
    std::lock_guard lock(mutex_);
    written_.clear();
    loaded_ = true;
    fail_table.reset();
    refuse_writes_for.clear();
}

}  // namespace corvane

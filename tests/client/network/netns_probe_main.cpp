// A probe the namespace tests run under `ip netns exec`, which gives the
// program the namespace's own /sys and /etc/hosts as a process of the
// client would see them:
//   netns_probe <model folder> adapter <interface name>
//     prints "<index> <adapter name>" as discovery names the adapter;
//   netns_probe <model folder> adapters [<times>]
//     prints a line "<InterfaceIndex> <NetConnectionID> <ProductName>
//     <Speed or -> <PhysicalAdapter>" for each network adapter of the WMI model;
//     asked <times> times, each answer is followed by a line "--";
//   netns_probe <model folder> gateway <host> <port> yes|no
//     prints "found <address>" or "failed <error>" of one gateway probe.
// Exit code 2 on bad arguments.

#include <QCoreApplication>
#include <QNetworkInterface>

#include <algorithm>
#include <cstdio>
#include <string>

#include "client/network/gateway_finder.h"
#include "client/network/network_interfaces_model.h"
#include "client/platform/model/system_model.h"
#include "client/platform/wmi/wmi_client.h"

using namespace corvane;

namespace {

int print(const QString& text) {
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        return 2;
    }
    SystemModel::set_root(args[1].toStdString());
    SystemModel::set_sys_root("/sys");
    if (args[2] == "adapter" && args.size() == 4) {
        const int index = QNetworkInterface::interfaceIndexFromName(args[3]);
        try {
            return print(QString::number(index) + ' ' + NetworkInterfacesModel::wmi_adapter_name(index));
        } catch (const std::exception& e) {
            return print(QString::number(index) + " error " + QString::fromUtf8(e.what()));
        }
    }
    if (args[2] == "adapters" && (args.size() == 3 || args.size() == 4)) {
        const int times = args.size() == 4 ? args[3].toInt() : 0;
        try {
            WmiClient wmi(L"ROOT\\CIMV2");
            for (int i = 0; i < std::max(times, 1); ++i) {
                for (const auto& row : wmi.query(
                         {L"InterfaceIndex", L"NetConnectionID", L"ProductName", L"Speed", L"PhysicalAdapter"},
                         L"Win32_NetworkAdapter")) {
                    QStringList fields;
                    for (const auto& field : row) {
                        fields << (field.empty() ? QStringLiteral("-") : QString::fromStdWString(field));
                    }
                    print(fields.join(' '));
                }
                if (times > 0) print(QStringLiteral("--"));
            }
            return 0;
        } catch (const std::exception& e) {
            return print("error " + QString::fromUtf8(e.what()));
        }
    }
    if (args[2] == "gateway" && args.size() == 6) {
        GatewayFinder finder;
        QString outcome;
        QObject::connect(&finder, &GatewayFinder::found, [&](const QString& a) {
            outcome = "found " + a;
            app.quit();
        });
        QObject::connect(&finder, &GatewayFinder::failed, [&](const QString& e) {
            outcome = "failed " + e;
            app.quit();
        });
        finder.find_default(args[3], static_cast<std::uint16_t>(args[4].toUInt()),
                            args[5] == "yes" ? GatewayFinder::yes : GatewayFinder::no);
        app.exec();
        return print(outcome);
    }
    return 2;
}
